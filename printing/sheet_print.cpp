// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/sheet_print.h"

#include "printing/code_line.h"
#include "printing/illustration.h"
#include "printing/pictures.h"
#include "printing/problem_drawing.h"
#include "printing/sheet_layout.h"

namespace hissan {
namespace {

// A square of W / 11 in the top-left corner, above the name band.
void drawIllustration(AppState& state, DrawingSurface& surface, const SheetMetrics& m) {
  // The digits drawn next show it again if one has no picture of its own.
  state.image = print03Click(*state.problems.random);
  const std::int32_t M = m.margin;
  const std::int32_t side = m.pageWidth / 11;
  surface.stretchPicture(state.image, {M, M / 2, M + side, M / 2 + side});
}

// The label and the opening bracket at a quarter of the width, the closing
// bracket near the right edge; the pupil writes between the brackets.
void drawNameBox(DrawingSurface& surface, const SheetMetrics& m) {
  const std::int32_t W = m.pageWidth;
  const std::int32_t M = m.margin;
  const std::int32_t Dh = m.digitHeight;
  const std::int32_t Dw = m.digitWidth;
  const std::int32_t labelRight = W / 4 + 3 * Dh;
  surface.stretchPicture(kNameLabelPicture, {W / 4, M, labelRight, M + Dh});
  surface.stretchPicture(kNameOpenPicture, {labelRight, M, labelRight + Dw / 3, M + Dh});
  const std::int32_t closeLeft = W - 2 * M - Dw;
  surface.stretchPicture(kNameClosePicture, {closeLeft, M, closeLeft + Dw / 3, M + Dh});
}

void drawSheet(AppState& state, DrawingSurface& surface, const SheetMetrics& m, const SheetOptions& options,
               std::int32_t sheet) {
  if (options.illustration) drawIllustration(state, surface, m);
  if (options.name) drawNameBox(surface, m);
  // Columns outer, rows inner: only decides what is drawn first.
  for (std::int32_t c = 1; c <= m.columns; ++c) {
    for (std::int32_t r = 1; r <= m.rows; ++r) {
      const std::int32_t k = drawProblemCell(state, surface, m, options.guides, sheet, c, r);
      if (!options.answers) continue;
      surface.setFont(kAnswerFont, m.answerFontHeight);
      const PixelPoint at = answerOrigin(m, c, r);
      surface.textOut(at.x, at.y, answerText(state.problems.slot(k)));
    }
  }
}

}  // namespace

std::string answerText(const DivisionProblem& problem) {
  std::string text = std::to_string(problem.quotient);
  if (problem.remainder != 0) text += "･･･" + std::to_string(problem.remainder);
  return text;
}

void printSheet(AppState& state, Printer& printer, const SheetOptions& options, const std::string& title,
                std::int32_t sheet, std::int32_t sheets, const std::string& codeLine) {
  const CodeLineBand band = codeLineBand(codeLine, printer.pageHeight(), printer.resolution());
  const SheetMetrics metrics = computeSheetMetrics(state, printer.pageWidth(), band.layoutHeight, options.answers);
  printDocument(printer, DocumentTitle{title, sheet, sheets}, [&] {
    drawSheet(state, printer.canvas(), metrics, options, sheet);
    drawCodeLine(printer.canvas(), band, metrics.margin, codeLineText(codeLine, sheet, sheets));
  });
}

}  // namespace hissan
