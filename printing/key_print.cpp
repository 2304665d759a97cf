// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/key_print.h"

#include <algorithm>

#include "printing/code_line.h"
#include "printing/digit_drawing.h"
#include "printing/problem_drawing.h"
#include "printing/sheet_layout.h"

namespace hissan {
namespace {

// A row of the working: its digits right-aligned on the units column (the
// columns are one digit step apart, as the digits of a number are).
PictureSlot drawRowNumber(DrawingSurface& surface, DigitSize size, const KeyCellGeometry& g, std::int32_t value,
                          std::int32_t unitsColumn, std::int32_t row, PictureSlot shown) {
  const std::int32_t count = digitCount(value, 10);
  return drawDigitsFrom(surface, size, value, count, g.columnLeft(unitsColumn - count + 1), g.rowTop(row), shown);
}

// The bar under each product: 2 pixels above the next row, as the bar over
// the dividend is above its row, from an eighth of a step left of its first
// column (where the sheet's guide line runs) to where the top bar ends.
void drawWorkingBars(DrawingSurface& surface, const KeyCellGeometry& g, const Working& w) {
  const std::int32_t kh = g.step;
  const std::int32_t right = g.bracketX + w.columns * kh + kh / 3;
  for (std::size_t i = 0; i < w.rows.size(); ++i) {
    if (w.rows[i].kind != RowKind::Product) continue;
    const std::int32_t y = g.rowTop(3 + static_cast<std::int32_t>(i)) - 2;
    surface.moveTo(g.columnLeft(w.rows[i].barFrom) - kh / 8, y);
    surface.lineTo(right, y);
  }
}

// Each guess struck out on its own: the digit in small type and a diagonal
// stroke through it (key_layout.h).
void drawTriedGuesses(DrawingSurface& surface, const KeyCellGeometry& g, const Working& w) {
  const std::vector<StruckGuess> guesses = struckGuesses(g, w);
  if (guesses.empty()) return;
  surface.setFont(kKeyFont, g.guessHeight);
  for (const StruckGuess& guess : guesses) surface.textOut(guess.x, guess.y, std::to_string(guess.digit));
  surface.setPen(PenStyle::Solid, guessStroke(g, guesses.front()).width);
  for (const StruckGuess& guess : guesses) {
    const GuessStroke stroke = guessStroke(g, guess);
    surface.moveTo(stroke.from.x, stroke.from.y);
    surface.lineTo(stroke.to.x, stroke.to.y);
  }
}

void drawKeyPage(AppState& state, Printer& printer, const KeyLayout& layout, const std::vector<KeyCell>& cells,
                 const std::string& heading, std::int32_t page) {
  DrawingSurface& surface = printer.canvas();
  surface.setFont(kKeyFont, layout.headingHeight);
  surface.textOut(layout.left, layout.headingTop, heading);
  for (const KeyCell& cell : cells) {
    if (keyPageOf(layout, cell.row) == page) drawKeyCell(state, surface, layout, cell);
  }
}

}  // namespace

std::string keyHeading(const std::string& subject, std::int32_t sheet, std::int32_t sheets, const KeyLayout& layout,
                       std::int32_t page) {
  std::string heading = "解答　";
  if (!subject.empty()) heading += "（" + subject + "）　";
  heading += std::to_string(sheet) + "/" + std::to_string(sheets);
  if (layout.pages > 1) {
    const std::int32_t first = (page - 1) * layout.rowsPerPage + 1;
    const std::int32_t last = std::min(layout.rows, page * layout.rowsPerPage);
    heading += "　" + std::to_string(first) + "〜" + std::to_string(last) + "行目";
  }
  return heading;
}

void drawKeyCell(AppState& state, DrawingSurface& surface, const KeyLayout& layout, const KeyCell& cell) {
  const KeyCellGeometry g = keyCellGeometry(layout, cell.column, cell.row);
  const std::int32_t kh = layout.digitHeight;
  const DigitSize size{layout.digitWidth, kh};
  surface.setFont(kKeyFont, layout.labelHeight);
  surface.textOut(g.origin.x, g.origin.y, cell.label);

  const Working& w = cell.working;
  PictureSlot& shown = state.image;
  for (const QuotientDigit& q : w.quotient)
    shown = drawDigit(surface, DigitCell{q.digit, g.columnLeft(q.column), g.rowTop(0), size}, shown);
  shown = drawDivisorDigits(surface, size, cell.problem.divisor, g.bracketX - kh, g.rowTop(1), shown);
  shown = drawDividendDigits(surface, size, cell.problem.dividend, g.dividendLeft, g.rowTop(1), shown);
  for (std::size_t i = 0; i < w.rows.size(); ++i) {
    shown = drawRowNumber(surface, size, g, w.rows[i].value, w.rows[i].unitsColumn, 2 + static_cast<std::int32_t>(i),
                          shown);
  }
  // Lines after the digits and guesses: the opaque pictures and text boxes
  // would cover them.
  drawTriedGuesses(surface, g, w);
  drawBracketAndBar(surface, kh, g.bracketX, g.rowTop(2), cell.problem.dividend);
  drawWorkingBars(surface, g, w);
}

void printKeySheet(AppState& state, Printer& printer, bool answerStrip, const KeyRun& run, std::int32_t sheet,
                   std::int32_t sheets) {
  // The sheet's grid on the page the sheet was laid out on.
  const CodeLineBand band = codeLineBand(run.codeLine, printer.pageHeight(), printer.resolution());
  const SheetMetrics metrics = computeSheetMetrics(state, printer.pageWidth(), band.layoutHeight, answerStrip);
  const std::vector<KeyCell> cells = keyCells(state, metrics, sheet, run.guesses);
  const std::int32_t spreadDigit =
      computeSheetMetrics(state.problems, kSpreadKeyLargest, printer.pageWidth(), band.layoutHeight, answerStrip)
          .digitHeight;
  const KeyLayout layout = layoutKey(metrics, cells, printer.resolution(), spreadDigit);
  for (std::int32_t page = 1; page <= layout.pages; ++page) {
    if (sheet > 1 || page > 1) printer.newPage();
    drawKeyPage(state, printer, layout, cells, keyHeading(run.subject, sheet, sheets, layout, page), page);
    drawCodeLine(printer.canvas(), band, layout.left, codeLineText(run.codeLine, sheet, sheets));
  }
}

}  // namespace hissan
