// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sizes of one sheet and where its cells and answers sit. A pure
// calculation on integers (signed 32-bit, division truncated toward zero);
// the order of multiplications and divisions below is what gives the sheets
// their look, so keep it when editing.

#include <cstdint>

#include "printing/app_state.h"
#include "printing/grid.h"

namespace hissan {

// A page side beyond this is not a printer's page; it would also overflow
// the 32-bit arithmetic of the layout.
inline constexpr std::int32_t kMaxPageSide = 1'000'000;

struct PixelPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct SheetMetrics {
  std::int32_t pageWidth = 0;         // W
  std::int32_t pageHeight = 0;        // H
  std::int32_t margin = 0;            // M = H / 30
  std::int32_t workRows = 0;          // A, 4..14
  std::int32_t widthDigits = 0;       // B, widest problem in digit cells
  std::int32_t answerChars = 0;       // C, longest answer's character budget
  std::int32_t divisorDigits = 0;     // Dd, digits of the widest divisor, 1..4
  std::int32_t dividendDigits = 0;    // digits of the widest dividend, 1..8, every one drawn
  std::int32_t rowPitch = 0;          // P
  std::int32_t answerShrink = 0;      // K = R - 6 above 6 rows, else 0
  std::int32_t columnWidth = 0;       // CW
  std::int32_t digitHeight = 0;       // Dh, also the step between digits
  std::int32_t digitWidth = 0;        // Dw = Dh * 100 / 140
  std::int32_t answerFontHeight = 0;  // Fa
  std::int32_t answerRowPitch = 0;    // Dh - (Dh / 12) * K
  std::int32_t gridLeft = 0;          // L = max(M, (Dd - 2) * Dh)
  std::int32_t rows = 0;              // R the sheet was laid out for
  std::int32_t columns = 0;           // columns the sheet was laid out for

  friend bool operator==(const SheetMetrics&, const SheetMetrics&) = default;
};

// Neighbouring problems of a row stand at least 14/15 of a digit picture's
// width apart: from the end of one problem's bar (or its last digit picture,
// if further right) to the next problem's first digit picture. It is the
// least room a column gives when its width alone sets the digit size.
inline constexpr std::int32_t kProblemGapFifteenths = 14;

// Room between neighbours of a row with the widest dividend of the sheet
// followed by its widest divisor, in pixels, at digit height Dh.
std::int32_t widestNeighbourGap(const SheetMetrics& metrics, std::int32_t digitHeight);

// Digits of v, counting 1 for anything below 10 and at most `most`.
std::int32_t digitCount(std::int32_t v, std::int32_t most);

// Slots 1..n of the table that hold the current set (problemCount, kept
// within the table).
std::int32_t usableProblemCount(const ProblemState& problems);

// Lays out one sheet for a printable page of width x height device pixels.
// Clamps rowsPerSheet and columnsPerSheet in `state` to the grid of grid.h
// (so the row-pitch search always ends and the problem numbers stay in range).
// Throws PrintError for a page
// side outside 1..kMaxPageSide.
SheetMetrics computeSheetMetrics(AppState& state, std::int32_t pageWidth, std::int32_t pageHeight,
                                 bool answerStrip);
// The same for a set and a grid of one's own (clamped to the grid of grid.h),
// e.g. to know the size another grid would give the same set.
SheetMetrics computeSheetMetrics(const ProblemState& problems, Grid grid, std::int32_t pageWidth,
                                 std::int32_t pageHeight, bool answerStrip);

// Top-left corner of the cell of column c, row r (both from 1).
PixelPoint cellOrigin(const SheetMetrics& metrics, std::int32_t column, std::int32_t row);
// Top-left corner of the answer text of column c, row r (both from 1).
PixelPoint answerOrigin(const SheetMetrics& metrics, std::int32_t column, std::int32_t row);

}  // namespace hissan
