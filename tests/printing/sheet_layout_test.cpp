// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/sheet_layout.h"

#include <gtest/gtest.h>

#include "printing_test_support.h"

namespace hissan {
namespace {

using testing::divide;
using testing::kPageHeight;
using testing::kPageWidth;

TEST(DigitCount, CountsAndCaps) {
  struct Case {
    std::int32_t value, most, expected;
  };
  const Case cases[] = {{0, 4, 1},        {9, 4, 1},        {10, 4, 2},           {99, 4, 2},
                        {100, 4, 3},      {9999, 4, 4},     {10000, 4, 4},        {999999, 6, 6},
                        {1000000, 6, 6},  {1000000, 7, 7},  {99999999, 8, 8},     {-5, 4, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(digitCount(c.value, c.most), c.expected) << c.value << " capped at " << c.most;
  }
}

// The scan: A from the largest quotient, B from the widest problem, C from
// the longest answer, Dd from the widest divisor.
TEST(ComputeSheetMetrics, ScansTheProblemSet) {
  struct Case {
    const char* what;
    std::vector<DivisionProblem> set;
    std::int32_t A, B, C, Dd;
  };
  const Case cases[] = {
      {"empty set", {}, 4, 3, 7, 1},
      {"quotient below 10", {divide(80, 9)}, 4, 4, 7, 1},
      {"two-digit quotient", {divide(95, 7)}, 6, 4, 7, 1},
      {"4-digit divisor, 6-digit dividend", {divide(123456, 1234)}, 8, 11, 9, 4},
      {"6-digit quotient", {divide(999999, 3)}, 14, 8, 11, 1},
      {"7-digit quotient counts 6", {divide(9999998, 2)}, 14, 8, 11, 1},
      {"largest of each over the set", {divide(95, 7), divide(4567, 123), divide(1000, 10)}, 8, 8, 8, 3},
  };
  for (const Case& c : cases) {
    auto state = testing::makeState();
    testing::setProblems(*state, c.set);
    state->rowsPerSheet = 4;
    state->columnsPerSheet = 5;
    const SheetMetrics m = computeSheetMetrics(*state, kPageWidth, kPageHeight, false);
    EXPECT_EQ(m.workRows, c.A) << c.what;
    EXPECT_EQ(m.widthDigits, c.B) << c.what;
    EXPECT_EQ(m.answerChars, c.C) << c.what;
    EXPECT_EQ(m.divisorDigits, c.Dd) << c.what;
  }
}

TEST(ComputeSheetMetrics, ScansOnlyTheCurrentSet) {
  auto state = testing::makeState();
  testing::setProblems(*state, {divide(95, 7), divide(9999998, 2)});
  state->problems.problemCount = 1;  // slot 2 is left over from an earlier set
  state->rowsPerSheet = 4;
  state->columnsPerSheet = 5;
  const SheetMetrics m = computeSheetMetrics(*state, kPageWidth, kPageHeight, false);
  EXPECT_EQ(m.workRows, 6);
  EXPECT_EQ(m.widthDigits, 4);
}

// The worked examples on a 4800 x 6800 page with 5 columns and a set of
// 1-digit divisors, 2-digit dividends and quotients, 1-digit remainders.
TEST(ComputeSheetMetrics, WorkedExamples) {
  struct Case {
    std::int32_t rows;
    bool answers;
    std::int32_t P, K, Dh, Dw, Fa;
  };
  const Case cases[] = {
      {4, false, 1527, 0, 218, 155, 106},
      {4, true, 1301, 0, 185, 132, 106},
      {12, true, 477, 6, 68, 48, 38},
      {1, false, 6104, 0, 223, 159, 106},
  };
  for (const Case& c : cases) {
    auto state = testing::makeState();
    testing::setProblems(*state, testing::twoDigitSet());
    state->rowsPerSheet = c.rows;
    state->columnsPerSheet = 5;
    const SheetMetrics m = computeSheetMetrics(*state, kPageWidth, kPageHeight, c.answers);
    SCOPED_TRACE(::testing::Message() << c.rows << " rows, answers " << c.answers);
    EXPECT_EQ(m.margin, 226);
    EXPECT_EQ(m.columnWidth, 892);
    EXPECT_EQ(m.workRows, 6);
    EXPECT_EQ(m.widthDigits, 4);
    EXPECT_EQ(m.answerChars, 7);
    EXPECT_EQ(m.rowPitch, c.P);
    EXPECT_EQ(m.answerShrink, c.K);
    EXPECT_EQ(m.digitHeight, c.Dh);
    EXPECT_EQ(m.digitWidth, c.Dw);
    EXPECT_EQ(m.answerFontHeight, c.Fa);
    EXPECT_EQ(m.answerRowPitch, c.Dh - (c.Dh / 12) * c.K);
    EXPECT_EQ(m.gridLeft, 226);
  }
}

// With many columns the width check, not the row pitch, sets the digit size.
TEST(ComputeSheetMetrics, WidthLimitedDigitsWithFifteenColumns) {
  auto state = testing::makeState();
  testing::setProblems(*state, {divide(123456, 1234)});
  state->rowsPerSheet = 4;
  state->columnsPerSheet = 15;
  const SheetMetrics m = computeSheetMetrics(*state, kPageWidth, kPageHeight, false);
  EXPECT_EQ(m.rowPitch, 1527);
  EXPECT_EQ(m.columnWidth, 297);
  EXPECT_EQ(m.digitHeight, 27);
  // (4 - 2) * 27 is well inside the margin: the grid keeps its place.
  EXPECT_EQ(m.gridLeft, 226);
}

TEST(PageGeometry, CellAndAnswerOrigins) {
  auto state = testing::makeState();
  testing::setProblems(*state, testing::twoDigitSet());
  state->rowsPerSheet = 4;
  state->columnsPerSheet = 5;
  const SheetMetrics off = computeSheetMetrics(*state, kPageWidth, kPageHeight, false);
  EXPECT_EQ(cellOrigin(off, 1, 1), (PixelPoint{226, 678}));
  EXPECT_EQ(cellOrigin(off, 3, 2), (PixelPoint{2 * 892 + 226, 1527 + 678}));

  const SheetMetrics on = computeSheetMetrics(*state, kPageWidth, kPageHeight, true);
  const std::int32_t lineY[] = {6067, 6252, 6437, 6622, 6807};  // row 5: where the strip ends
  for (std::int32_t r = 1; r <= 5; ++r) EXPECT_EQ(answerOrigin(on, 1, r).y, lineY[r - 1]) << "row " << r;
  const std::int32_t columnX[] = {332, 1075, 1818, 2561, 3304};
  for (std::int32_t c = 1; c <= 5; ++c) EXPECT_EQ(answerOrigin(on, c, 1).x, columnX[c - 1]) << "column " << c;
}

// A 4-digit divisor reaches 2 digit steps left of its cell; when that is
// more than the margin, the grid moves right so nothing is cut off. The
// answer strip stays where it was.
TEST(PageGeometry, GridLeftMakesRoomForWideDivisors) {
  struct Case {
    DivisionProblem problem;
    std::int32_t gridLeft;
  };
  // One column, 4 rows, answers off, 3-digit quotients: Dh = 1527 / 9 = 169.
  const Case cases[] = {
      {divide(123456, 1234), 2 * 169},  // 338 > M
      {divide(12345, 123), 226},        // 169 < M
      {divide(1234, 12), 226},
  };
  for (const Case& c : cases) {
    auto state = testing::makeState();
    testing::setProblems(*state, {c.problem});
    state->rowsPerSheet = 4;
    state->columnsPerSheet = 1;
    const SheetMetrics m = computeSheetMetrics(*state, kPageWidth, kPageHeight, false);
    ASSERT_EQ(m.digitHeight, 169);
    EXPECT_EQ(m.gridLeft, c.gridLeft) << "divisor " << c.problem.divisor;
    EXPECT_EQ(cellOrigin(m, 1, 1).x, c.gridLeft);
    EXPECT_EQ(answerOrigin(m, 1, 1).x, m.margin + m.answerFontHeight);
  }
}

// Grids outside what the window allows are clamped and written back, so the
// search ends and cells, numbers and answers agree with the layout.
TEST(ComputeSheetMetrics, ClampsTheGrid) {
  struct Case {
    std::int32_t rows, columns, rowsAfter, columnsAfter;
  };
  const Case cases[] = {{0, 0, 1, 1}, {-3, -7, 1, 1}, {13, 16, 12, 15}, {1000, 5, 12, 5}, {12, 15, 12, 15}};
  for (const Case& c : cases) {
    for (const bool answers : {false, true}) {
      auto state = testing::makeState();
      testing::setProblems(*state, testing::twoDigitSet());
      state->rowsPerSheet = c.rows;
      state->columnsPerSheet = c.columns;
      const SheetMetrics m = computeSheetMetrics(*state, kPageWidth, kPageHeight, answers);
      EXPECT_EQ(state->rowsPerSheet, c.rowsAfter) << c.rows;
      EXPECT_EQ(state->columnsPerSheet, c.columnsAfter) << c.columns;
      EXPECT_EQ(m.rows, c.rowsAfter);
      EXPECT_EQ(m.columns, c.columnsAfter);
    }
  }
}

TEST(ComputeSheetMetrics, RefusesUnusablePages) {
  const std::pair<std::int32_t, std::int32_t> pages[] = {{0, 6800}, {4800, 0}, {-1, 6800}, {4800, kMaxPageSide + 1}};
  for (const auto& [w, h] : pages) {
    auto state = testing::makeState();
    state->rowsPerSheet = 4;
    state->columnsPerSheet = 5;
    EXPECT_THROW(computeSheetMetrics(*state, w, h, false), PrintError) << w << " x " << h;
  }
}

// The fit must end on every grid and on pages from tiny to very large.
TEST(ComputeSheetMetrics, FitEndsNearThePageBottom) {
  for (const std::int32_t height : {1, 50, 3300, 6800, 200000}) {
    for (std::int32_t rows = 1; rows <= 12; ++rows) {
      auto state = testing::makeState();
      testing::setProblems(*state, {divide(9999998, 2)});
      state->rowsPerSheet = rows;
      state->columnsPerSheet = 3;
      const SheetMetrics m = computeSheetMetrics(*state, 4800, height, false);
      // Answers off: the grid bottom is within 19 pixels, give or take the
      // last pass's step of R.
      const std::int32_t bottom = m.rowPitch * rows + 3 * m.margin;
      EXPECT_LT(std::abs(height - bottom), 20 + rows) << rows << " rows, height " << height;
      computeSheetMetrics(*state, 4800, height, true);
    }
  }
}

}  // namespace
}  // namespace hissan
