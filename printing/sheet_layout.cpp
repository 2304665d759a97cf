// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/sheet_layout.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace hissan {
namespace {

void checkPage(std::int32_t width, std::int32_t height) {
  const auto usable = [](std::int32_t side) { return side >= 1 && side <= kMaxPageSide; };
  if (!usable(width) || !usable(height)) {
    throw PrintError("the printer reports an unusable page size (" + std::to_string(width) + " x " +
                     std::to_string(height) + " pixels)");
  }
}

// A: two rows per quotient digit plus the quotient and dividend rows.
std::int32_t workRowsFor(std::int32_t quotient) {
  if (quotient > 99999) return 14;
  if (quotient > 9999) return 12;
  if (quotient > 999) return 10;
  if (quotient > 99) return 8;
  if (quotient > 9) return 6;
  return 4;
}

// Widths and heights the largest problems of the set need.
void scanProblems(const ProblemState& problems, SheetMetrics& m) {
  m.workRows = 4;
  m.widthDigits = 3;
  m.answerChars = 7;
  m.divisorDigits = 1;
  m.dividendDigits = 1;
  const std::int32_t count = usableProblemCount(problems);
  for (std::int32_t k = 1; k <= count; ++k) {
    const DivisionProblem& p = problems.slot(k);
    const std::int32_t divisorDigits = digitCount(p.divisor, 4);
    m.workRows = std::max(m.workRows, workRowsFor(p.quotient));
    m.widthDigits = std::max(m.widthDigits, divisorDigits + digitCount(p.dividend, 6) + 1);
    m.answerChars = std::max(m.answerChars, digitCount(p.quotient, 6) + digitCount(p.remainder, 6) + 4);
    m.divisorDigits = std::max(m.divisorDigits, divisorDigits);
    m.dividendDigits = std::max(m.dividendDigits, digitCount(p.dividend, 8));
  }
}

std::int32_t startingRowPitch(std::int32_t H, std::int32_t M, std::int32_t R, bool answerStrip) {
  if (R >= 7) return answerStrip ? (H - 2 * M) / (R + 2) : (H - 2 * M) / (R + 1);
  if (R >= 5) return answerStrip ? ((H - M) / (R + 2)) * 12 / 11 : (H - M) / (R + 1);
  return answerStrip ? (H / (R + 2)) * 11 / 9 : H / (R + 1);
}

// Bottom of the last problem row, or of the answer strip (the answer line of
// a row R + 1, with the digit height this pitch gives before the width check).
std::int32_t sheetBottom(const SheetMetrics& m, std::int32_t P, bool answerStrip) {
  const std::int32_t R = m.rows;
  const std::int32_t M = m.margin;
  if (!answerStrip) return P * R + 3 * M;
  const std::int32_t K = m.answerShrink;
  const std::int32_t d = P / (m.workRows + 1);
  return (d - (d / 12) * K) * (R + 1) + P * R + 3 * M - (d / 4) * K;
}

// Moves P a pixel per pass until the bottom lands within 19 pixels of the
// page bottom. The last pass's step stands even though it met the test.
std::int32_t fitRowPitch(const SheetMetrics& m, std::int32_t P, bool answerStrip) {
  const std::int32_t H = m.pageHeight;
  for (;;) {
    const std::int32_t T = sheetBottom(m, P, answerStrip);
    if (T + 5 < H) ++P;
    if (T - 5 > H) --P;
    if (std::abs(H - T) < 20) return P;
  }
}

std::int32_t answerFontHeight(const SheetMetrics& m) {
  const std::int32_t CW = m.columnWidth;
  const std::int32_t Dh = m.digitHeight;
  std::int32_t Fa = (CW / 3 + CW / 2) / m.answerChars;
  if (Fa > Dh) Fa = Dh;
  if (Dh - (Dh / 12) * m.answerShrink < Fa) Fa = Dh - (Dh / 12) * m.answerShrink;
  if (Fa < 2) Fa = 2;
  return Fa;
}

}  // namespace

std::int32_t digitCount(std::int32_t v, std::int32_t most) {
  std::int32_t count = 1;
  std::int32_t largest = 9;  // largest value of `count` digits
  while (count < most && v > largest) {
    ++count;
    largest = largest * 10 + 9;
  }
  return count;
}

std::int32_t widestNeighbourGap(const SheetMetrics& m, std::int32_t Dh) {
  const std::int32_t Dw = Dh * 100 / 140;
  const std::int32_t n = m.dividendDigits;
  // From the bracket of one cell: its bar's end or its last picture's end;
  // the next cell's bracket is a column further, its divisor Dd steps left.
  const std::int32_t right = std::max(n * Dh + Dh / 3, Dh / 2 + (n - 1) * Dh + Dw);
  const std::int32_t nextLeft = m.columnWidth - m.divisorDigits * Dh;
  return nextLeft - right;
}

std::int32_t usableProblemCount(const ProblemState& problems) {
  return std::clamp(problems.problemCount, 0, kProblemSlots);
}

SheetMetrics computeSheetMetrics(AppState& state, std::int32_t pageWidth, std::int32_t pageHeight,
                                 bool answerStrip) {
  checkPage(pageWidth, pageHeight);
  state.rowsPerSheet = kRowRange.clamp(state.rowsPerSheet);
  state.columnsPerSheet = kColumnRange.clamp(state.columnsPerSheet);
  return computeSheetMetrics(state.problems, {state.rowsPerSheet, state.columnsPerSheet}, pageWidth, pageHeight,
                             answerStrip);
}

SheetMetrics computeSheetMetrics(const ProblemState& problems, Grid grid, std::int32_t pageWidth,
                                 std::int32_t pageHeight, bool answerStrip) {
  checkPage(pageWidth, pageHeight);
  SheetMetrics m;
  m.pageWidth = pageWidth;
  m.pageHeight = pageHeight;
  m.rows = kRowRange.clamp(grid.rows);
  m.columns = kColumnRange.clamp(grid.columns);
  m.margin = pageHeight / 30;
  scanProblems(problems, m);
  m.answerShrink = m.rows > 6 ? m.rows - 6 : 0;
  m.rowPitch = fitRowPitch(m, startingRowPitch(pageHeight, m.margin, m.rows, answerStrip), answerStrip);

  const std::int32_t M = m.margin;
  m.columnWidth = (pageWidth - M - M / 2) / m.columns;
  m.digitHeight = m.rowPitch / (m.workRows + 1);
  while (m.digitHeight * m.widthDigits > m.columnWidth) --m.digitHeight;
  // widthDigits counts at most six dividend digits; a seven-digit dividend
  // beside a wide divisor would run into its neighbour.
  while (m.digitHeight > 1 && 15 * widestNeighbourGap(m, m.digitHeight) <
                                  kProblemGapFifteenths * (m.digitHeight * 100 / 140)) {
    --m.digitHeight;
  }
  m.answerFontHeight = answerFontHeight(m);
  m.digitWidth = m.digitHeight * 100 / 140;
  m.answerRowPitch = m.digitHeight - (m.digitHeight / 12) * m.answerShrink;
  // A divisor of 3 or 4 digits reaches 1 or 2 digit steps left of its cell;
  // start the grid far enough right that it stays on the page.
  m.gridLeft = std::max(M, (m.divisorDigits - 2) * m.digitHeight);

  return m;
}

PixelPoint cellOrigin(const SheetMetrics& m, std::int32_t column, std::int32_t row) {
  return {(column - 1) * m.columnWidth + m.gridLeft, (row - 1) * m.rowPitch + 3 * m.margin};
}

PixelPoint answerOrigin(const SheetMetrics& m, std::int32_t column, std::int32_t row) {
  const std::int32_t CW = m.columnWidth;
  const std::int32_t Dh = m.digitHeight;
  const std::int32_t K = m.answerShrink;
  return {(CW / 3 + CW / 2) * (column - 1) + m.margin + m.answerFontHeight,
          (Dh - (Dh / 12) * K) * row + m.rowPitch * m.rows + 3 * m.margin - (Dh / 4) * K};
}

}  // namespace hissan
