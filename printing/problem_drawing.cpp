// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/problem_drawing.h"

#include "printing/digit_drawing.h"

namespace hissan {

// A curve like a closing parenthesis from the bottom of the digit row to
// 2 pixels above its top, bulging right by Dh / 8; then the bar over the
// dividend, from where the curve ends to past the dividend's last digit.
void drawBracketAndBar(DrawingSurface& surface, std::int32_t Dh, std::int32_t bx, std::int32_t by,
                       std::int32_t dividend) {
  surface.setPen(PenStyle::Solid, 3);
  surface.moveTo(bx, by);
  surface.lineTo(bx + Dh / 10, by - Dh / 4);
  surface.lineTo(bx + Dh / 8, by - Dh / 2);
  surface.lineTo(bx + Dh / 10, by - Dh + Dh / 4);
  surface.lineTo(bx, by - Dh - 2);
  const std::int32_t n = digitCount(dividend, 8);
  surface.lineTo(bx + n * Dh + Dh / 3, by - Dh - 2);
}

namespace {

// One dotted line left of every dividend digit and one after the last,
// each of 11 dashes from the top of the cell down.
void drawGuideLines(DrawingSurface& surface, const SheetMetrics& m, PixelPoint origin, std::int32_t dividend) {
  const std::int32_t Dh = m.digitHeight;
  surface.setPen(PenStyle::Dotted, 2);
  const std::int32_t gx = origin.x + 2 * Dh + Dh / 2 - Dh / 8;
  const std::int32_t seg = (m.workRows * Dh) / 20;
  const std::int32_t lines = digitCount(dividend, 8) + 1;
  for (std::int32_t j = 0; j < lines; ++j) {
    const std::int32_t x = gx + j * Dh;
    for (std::int32_t i = 1; i <= kGuideDashes; ++i) {
      surface.moveTo(x, origin.y + seg * (2 * i - 2));
      surface.lineTo(x, origin.y + seg * (2 * i - 1));
    }
  }
}

}  // namespace

std::int32_t problemNumber(const AppState& state, std::int32_t sheet, std::int32_t column, std::int32_t row) {
  const std::int64_t rows = state.rowsPerSheet;
  const std::int64_t columns = state.columnsPerSheet;
  // 64-bit so that a long run cannot overflow before the wrap brings it back.
  const std::int64_t k = rows * columns * (sheet - 1) + (row - 1) * columns + column;
  const std::int64_t count = usableProblemCount(state.problems);
  if (count == 0 || k < 1) return 1;
  return static_cast<std::int32_t>((k - 1) % count + 1);
}

std::int32_t drawProblemCell(AppState& state, DrawingSurface& surface, const SheetMetrics& metrics, bool guides,
                             std::int32_t sheet, std::int32_t column, std::int32_t row) {
  const std::int32_t k = problemNumber(state, sheet, column, row);
  const DivisionProblem problem = state.problems.slot(k);
  const PixelPoint origin = cellOrigin(metrics, column, row);
  const std::int32_t Dh = metrics.digitHeight;

  const DigitSize size{metrics.digitWidth, Dh};
  state.image = drawDivisorDigits(surface, size, problem.divisor, origin.x + Dh, origin.y + Dh, state.image);
  state.image =
      drawDividendDigits(surface, size, problem.dividend, origin.x + 2 * Dh + Dh / 2, origin.y + Dh, state.image);
  drawBracketAndBar(surface, Dh, origin.x + 2 * Dh, origin.y + 2 * Dh, problem.dividend);
  if (guides) drawGuideLines(surface, metrics, origin, problem.dividend);
  return k;
}

}  // namespace hissan
