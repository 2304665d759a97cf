// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/key_layout.h"

#include <algorithm>

#include "printing/problem_drawing.h"

namespace hissan {
namespace {

// Half-width units of a UTF-8 text: 1 for ASCII, 2 for anything else.
std::int32_t widthUnits(const std::string& text) {
  std::int32_t units = 0;
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x80) units += 1;
    else if ((byte & 0xC0) != 0x80) units += 2;  // the lead byte of a longer character
  }
  return units;
}

// The width of the key's digits of height kh, as on the sheet. The layout
// is fitted at trial heights with it, so that what is fitted is what is drawn.
std::int32_t digitWidthOf(std::int32_t kh) { return kh * 100 / 140; }

// The label's gap below it, before the working starts.
std::int32_t labelBand(std::int32_t labelHeight) { return labelHeight + labelHeight / 4; }

// Room kept free right of a working and below it, so that neighbouring
// cells never touch.
std::int32_t rightGap(std::int32_t kh) { return kh / 2; }
std::int32_t bottomGap(std::int32_t kh) { return kh / 2; }

bool everyCellFits(const KeyLayout& layout, const std::vector<KeyCell>& cells) {
  for (const KeyCell& cell : cells) {
    const KeyExtent e = keyCellExtent(layout, cell);
    if (e.left < 0) return false;
    if (e.right + rightGap(layout.digitHeight) > layout.columnWidth) return false;
    if (e.bottom + bottomGap(layout.digitHeight) > layout.rowPitch) return false;
  }
  return true;
}

// The largest digit height up to `most` at which every cell fits (1 when
// none does); the extents grow with the digit height, so a bisection finds it.
std::int32_t largestFitting(KeyLayout layout, const std::vector<KeyCell>& cells, std::int32_t most) {
  std::int32_t lo = 1, hi = std::max(1, most);
  while (lo < hi) {
    layout.digitHeight = lo + (hi - lo + 1) / 2;
    if (everyCellFits(layout, cells)) lo = layout.digitHeight;
    else hi = layout.digitHeight - 1;
  }
  return lo;
}

// The largest label height at which every label fits its column.
std::int32_t largestLabel(const std::vector<KeyCell>& cells, std::int32_t columnWidth) {
  std::int32_t units = 1;
  for (const KeyCell& cell : cells) units = std::max(units, widthUnits(cell.label));
  return std::max(1, (columnWidth - columnWidth / 20) * 2 / units);
}

// The sheet's key with this many sheet rows on a page, `pitch` apart, its
// digits no taller than `most`.
KeyLayout sized(KeyLayout layout, const std::vector<KeyCell>& cells, std::int32_t rowsPerPage, std::int32_t pitch,
                std::int32_t most) {
  layout.rowsPerPage = rowsPerPage;
  layout.pages = (layout.rows + rowsPerPage - 1) / rowsPerPage;
  layout.rowPitch = pitch;
  layout.labelHeight = std::min(largestLabel(cells, layout.columnWidth), most * 3 / 4);
  layout.digitHeight = largestFitting(layout, cells, most);
  // Labels no taller than three quarters of the digits; smaller labels
  // leave more room for the digits.
  if (layout.labelHeight > layout.digitHeight * 3 / 4) {
    layout.labelHeight = std::max(1, layout.digitHeight * 3 / 4);
    layout.digitHeight = largestFitting(layout, cells, most);
  }
  layout.digitWidth = digitWidthOf(layout.digitHeight);
  return layout;
}

}  // namespace

std::int32_t keySmallestDigit(std::int32_t resolution) {
  return (kKeySmallestDigitMicrons * std::max(1, resolution) + 25399) / 25400;
}

std::int32_t keySmallestGuess(std::int32_t resolution) {
  return (kKeySmallestGuessMicrons * std::max(1, resolution) + 25399) / 25400;
}

std::string keyLabel(const DivisionProblem& p) {
  std::string label = std::to_string(p.dividend) + "÷" + std::to_string(p.divisor) + "＝" + std::to_string(p.quotient);
  if (p.remainder != 0) label += "あまり" + std::to_string(p.remainder);
  return label;
}

std::int32_t estimatedTextWidth(const std::string& text, std::int32_t height) {
  return (widthUnits(text) * height + 1) / 2;
}

std::vector<KeyCell> keyCells(const AppState& state, const SheetMetrics& sheet, std::int32_t sheetNumber,
                              bool guesses) {
  std::vector<KeyCell> cells;
  for (std::int32_t r = 1; r <= sheet.rows; ++r) {
    for (std::int32_t c = 1; c <= sheet.columns; ++c) {
      const std::int32_t slot = problemNumber(state, sheetNumber, c, r);
      const DivisionProblem& p = state.problems.slot(slot);
      if (p.divisor < 1) continue;
      cells.push_back({slot, c, r, p, workOut(p, guesses), keyLabel(p)});
    }
  }
  return cells;
}

KeyLayout layoutKey(const SheetMetrics& sheet, const std::vector<KeyCell>& cells, std::int32_t resolution,
                    std::int32_t spreadDigit) {
  KeyLayout base;
  for (const KeyCell& cell : cells) {
    base.divisorDigits = std::max(base.divisorDigits, digitCount(cell.problem.divisor, 4));
    for (const QuotientDigit& q : cell.working.quotient) {
      base.mostGuesses = std::max(base.mostGuesses, static_cast<std::int32_t>(q.tried.size()));
    }
  }
  base.guesses = base.mostGuesses > 0;
  base.smallestDigit = keySmallestDigit(resolution);
  base.smallestGuess = keySmallestGuess(resolution);
  base.rows = std::max(1, sheet.rows);
  base.columnWidth = sheet.columnWidth;
  base.left = sheet.margin;
  base.top = 3 * sheet.margin;
  base.headingHeight = std::max(1, sheet.margin / 2);
  base.headingTop = sheet.margin;

  const std::int32_t most = sheet.digitHeight;
  const KeyLayout onePage = sized(base, cells, base.rows, sheet.rowPitch, most);
  // A split key spreads its band of rows over the page below the heading.
  const std::int32_t height = sheet.pageHeight - base.top;
  const KeyLayout rowPerPage = sized(base, cells, 1, height, most);
  // More pages only where they make the digits bigger, and no more of them
  // than it takes to reach 3 mm (or the most more pages can give) at the
  // sheet's size; then their digits take the room those pages give.
  const std::int32_t goal = std::min(base.smallestDigit, rowPerPage.digitHeight);
  if (onePage.digitHeight >= goal) return onePage;
  const std::int32_t spread = std::max(most, spreadDigit);
  std::int32_t tried = base.rows;
  for (std::int32_t pages = 2; pages < base.rows; ++pages) {
    const std::int32_t rowsPerPage = (base.rows + pages - 1) / pages;
    if (rowsPerPage == tried) continue;
    tried = rowsPerPage;
    const KeyLayout split = sized(base, cells, rowsPerPage, height / rowsPerPage, most);
    if (split.digitHeight >= goal) return sized(base, cells, rowsPerPage, height / rowsPerPage, spread);
  }
  return sized(base, cells, 1, height, spread);
}

std::int32_t keyPageOf(const KeyLayout& layout, std::int32_t sheetRow) {
  return (sheetRow - 1) / layout.rowsPerPage + 1;
}

KeyCellGeometry keyCellGeometry(const KeyLayout& layout, std::int32_t column, std::int32_t sheetRow) {
  const std::int32_t kh = layout.digitHeight;
  KeyCellGeometry g;
  const std::int32_t pageRow = (sheetRow - 1) % layout.rowsPerPage;
  g.origin = {layout.left + (column - 1) * layout.columnWidth, layout.top + pageRow * layout.rowPitch};
  g.step = kh;
  g.bracketX = g.origin.x + layout.divisorDigits * kh;
  g.dividendLeft = g.bracketX + kh / 2;
  g.digitWidth = digitWidthOf(kh);
  g.guessTop = g.origin.y + labelBand(layout.labelHeight);
  g.quotientTop = g.guessTop;
  if (layout.guesses) {
    // No wider than the digit it stands over, so that the stacks over
    // neighbouring digits keep apart where the key's digits are small.
    g.guessHeight = std::min(std::max(kh * 11 / 20, layout.smallestGuess), 2 * g.digitWidth);
    g.guessWidth = estimatedTextWidth("9", g.guessHeight);
    // A gap between neighbours' boxes, so that two struck guesses never read
    // as one number; a text's opaque box as tall as its font must not cover
    // the guess above either.
    g.guessPitch = g.guessHeight * 7 / 10;
    g.guessRowPitch = g.guessHeight + g.guessHeight / 8;
    g.guessRows = g.sideBySide(layout.mostGuesses) ? 1 : layout.mostGuesses;
    g.quotientTop += (g.guessRows - 1) * g.guessRowPitch + g.guessHeight + g.guessHeight / 8;
  }
  return g;
}

std::vector<StruckGuess> struckGuesses(const KeyCellGeometry& g, const Working& w) {
  std::vector<StruckGuess> guesses;
  const std::int32_t lastRow = g.guessTop + (g.guessRows - 1) * g.guessRowPitch;
  for (const QuotientDigit& q : w.quotient) {
    const auto n = static_cast<std::int32_t>(q.tried.size());
    const std::int32_t left = g.columnLeft(q.column);
    for (std::int32_t k = 0; k < n; ++k) {
      const std::int32_t digit = q.tried[static_cast<std::size_t>(k)];
      if (g.sideBySide(n)) {
        // In one row next to the digit, the last ending where its picture ends.
        guesses.push_back({left + g.digitWidth - g.guessWidth - (n - 1 - k) * g.guessPitch, lastRow, digit});
      } else {
        // Stacked over the digit's middle, the last nearest the digit.
        guesses.push_back({left + (g.digitWidth - g.guessWidth) / 2, lastRow - (n - 1 - k) * g.guessRowPitch, digit});
      }
    }
  }
  return guesses;
}

GuessStroke guessStroke(const KeyCellGeometry& g, const StruckGuess& guess) {
  const std::int32_t h = g.guessHeight;
  // The digit's ink stands in about the middle three fifths of the box:
  // the stroke runs past it at both ends, a little in from the box's sides,
  // falling to the right, the way no digit's stroke runs (those of 4 and 7
  // rise), and a little bolder than the digit's own strokes.
  return {{guess.x + h / 20, guess.y + h / 10}, {guess.x + g.guessWidth - h / 20, guess.y + h * 9 / 10},
          std::max(3, h / 16)};
}

KeyExtent keyCellExtent(const KeyLayout& layout, const KeyCell& cell) {
  const KeyCellGeometry g = keyCellGeometry(layout, cell.column, cell.row);
  const std::int32_t kh = layout.digitHeight;
  // The bar over the dividend reaches furthest right, a third of a step
  // past its last column (as on the sheet); the guesses end before that.
  const std::int32_t right = g.bracketX + cell.working.columns * kh + kh / 3;
  // Guesses wider than their digit reach past its left edge.
  std::int32_t left = g.origin.x;
  for (const StruckGuess& guess : struckGuesses(g, cell.working)) left = std::min(left, guess.x);
  return {left - g.origin.x, right - g.origin.x, g.rowTop(cell.working.height()) - g.origin.y};
}

}  // namespace hissan
