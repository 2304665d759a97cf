// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/problem_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/recording.h"
#include "printing_test_support.h"

namespace hissan {
namespace {

using testing::divide;

// Layout of the first worked example: M = 226, CW = 892, P = 1527,
// Dh = 218, Dw = 155, A = 6 (4 rows, 5 columns, answers off).
struct WorkedSheet {
  std::unique_ptr<AppState> state = testing::makeState();
  SheetMetrics metrics;
  RecordingPrinter printer{testing::kPageWidth, testing::kPageHeight};

  explicit WorkedSheet(const std::vector<DivisionProblem>& set) {
    testing::setProblems(*state, set);
    state->rowsPerSheet = 4;
    state->columnsPerSheet = 5;
    metrics = computeSheetMetrics(*state, testing::kPageWidth, testing::kPageHeight, false);
  }
};

TEST(ProblemNumber, AcrossRowsThenSheetsAndWrapping) {
  struct Case {
    std::int32_t count, sheet, column, row, expected;
  };
  const Case cases[] = {
      {300, 1, 1, 1, 1},    {300, 1, 5, 1, 5},    {300, 1, 1, 2, 6},     {300, 2, 3, 2, 28},
      {300, 15, 1, 1, 281}, {300, 15, 5, 4, 300}, {300, 16, 1, 1, 1},    {300, 16, 2, 1, 2},
      {20, 2, 3, 2, 8},     {20, 2, 1, 1, 1},     {220, 12, 1, 1, 1},    {220, 12, 2, 1, 2},
      {0, 1, 1, 1, 1},      {0, 7, 3, 2, 1},
      // far into a long run: 20 * 999999 + 1 wraps without overflowing
      {300, 1000000, 1, 1, 181},
  };
  for (const Case& c : cases) {
    auto state = testing::makeState();
    state->rowsPerSheet = 4;
    state->columnsPerSheet = 5;
    state->problems.problemCount = c.count;
    EXPECT_EQ(problemNumber(*state, c.sheet, c.column, c.row), c.expected)
        << "count " << c.count << ", sheet " << c.sheet << ", column " << c.column << ", row " << c.row;
  }
}

// The whole call sequence of the cell in column 1, row 1, showing 95 / 7.
TEST(DrawProblemCell, WorkedCellCallByCall) {
  WorkedSheet sheet({divide(95, 7)});
  ASSERT_EQ(sheet.metrics.digitHeight, 218);
  const std::int32_t k = drawProblemCell(*sheet.state, sheet.printer, sheet.metrics, false, 1, 1, 1);
  EXPECT_EQ(k, 1);
  const DrawCall font = DrawCall::font("HGS教科書体", 261);
  const std::vector<DrawCall> expected = {
      // divisor 7, units cell at x0 + Dh = 444, digit row at y0 + Dh = 896
      font, DrawCall::textAt(459, 886, "7"), DrawCall::stretch(17, {444, 896, 599, 1114}),
      // dividend 95 from x0 + 2 Dh + Dh / 2 = 771
      font, DrawCall::textAt(786, 886, "9"), DrawCall::stretch(19, {771, 896, 926, 1114}),
      font, DrawCall::textAt(1004, 886, "5"), DrawCall::stretch(15, {989, 896, 1144, 1114}),
      // bracket, then the bar from its top to past the last digit
      DrawCall::penOf(PenStyle::Solid, 3), DrawCall::moveTo(662, 1114), DrawCall::lineTo(683, 1060),
      DrawCall::lineTo(689, 1005), DrawCall::lineTo(683, 950), DrawCall::lineTo(662, 894),
      DrawCall::lineTo(1170, 894)};
  EXPECT_EQ(sheet.printer.calls(), expected);
}

// Bar length and guide lines follow the dividend's digit count n: the bar
// ends at bx + n Dh + Dh / 3, and there are n + 1 guide lines.
TEST(DrawProblemCell, BarAndGuideLinesByDividendLength) {
  struct Case {
    DivisionProblem problem;
    std::int32_t n;
  };
  const Case cases[] = {{divide(5, 3), 1}, {divide(95, 7), 2}, {divide(1234567, 7), 7}, {divide(9999999, 9), 7}};
  for (const Case& c : cases) {
    WorkedSheet sheet({c.problem});
    const std::int32_t Dh = sheet.metrics.digitHeight;
    const PixelPoint origin = cellOrigin(sheet.metrics, 1, 1);
    drawProblemCell(*sheet.state, sheet.printer, sheet.metrics, true, 1, 1, 1);
    const auto& calls = sheet.printer.calls();
    const auto bar = std::find(calls.begin(), calls.end(), DrawCall::penOf(PenStyle::Dotted, 2)) - 1;
    const std::int32_t bx = origin.x + 2 * Dh;
    const std::int32_t barY = origin.y + 2 * Dh - Dh - 2;
    EXPECT_EQ(*bar, DrawCall::lineTo(bx + c.n * Dh + Dh / 3, barY)) << c.problem.dividend;
    const std::ptrdiff_t dashes = (c.n + 1) * kGuideDashes;
    EXPECT_EQ(calls.end() - bar - 2, 2 * dashes) << c.problem.dividend;
    EXPECT_EQ(sheet.printer.count(DrawOp::MoveTo), 1 + dashes);
  }
}

// With A = 6 and Dh = 218: seg = 65, lines at gx, gx + Dh, gx + 2 Dh for a
// two-digit dividend, each 11 dashes from the top of the cell.
TEST(DrawProblemCell, GuideLineDashes) {
  WorkedSheet sheet({divide(95, 7)});
  ASSERT_EQ(sheet.metrics.workRows, 6);
  drawProblemCell(*sheet.state, sheet.printer, sheet.metrics, true, 1, 1, 1);
  const auto& calls = sheet.printer.calls();
  const auto pen = std::find(calls.begin(), calls.end(), DrawCall::penOf(PenStyle::Dotted, 2));
  ASSERT_NE(pen, calls.end());
  std::vector<DrawCall> expected;
  const std::int32_t gx = 226 + 436 + 109 - 27;
  for (std::int32_t j = 0; j < 3; ++j) {
    for (std::int32_t i = 1; i <= 11; ++i) {
      expected.push_back(DrawCall::moveTo(gx + j * 218, 678 + 65 * (2 * i - 2)));
      expected.push_back(DrawCall::lineTo(gx + j * 218, 678 + 65 * (2 * i - 1)));
    }
  }
  EXPECT_EQ(std::vector<DrawCall>(pen + 1, calls.end()), expected);
  EXPECT_EQ(expected.front(), DrawCall::moveTo(744, 678));
  EXPECT_EQ(expected.back(), DrawCall::lineTo(744 + 436, 678 + 1365));
}

// The cell shows the problem its number maps to, wrapping past the set.
TEST(DrawProblemCell, ShowsTheMappedSlot) {
  std::vector<DivisionProblem> set;
  for (std::int32_t i = 1; i <= 20; ++i) set.push_back(divide(10 + i, 3));
  WorkedSheet sheet(set);
  // sheet 2, column 3, row 2 is number 28, the 8th problem again
  const std::int32_t k = drawProblemCell(*sheet.state, sheet.printer, sheet.metrics, false, 2, 3, 2);
  EXPECT_EQ(k, 8);
  const auto pictures = sheet.printer.callsOf(DrawOp::Picture);
  ASSERT_EQ(pictures.size(), 3u);  // divisor 3, dividend 18
  EXPECT_EQ(pictures[1].picture, 11);
  EXPECT_EQ(pictures[2].picture, 18);
  EXPECT_EQ(pictures[0].rect.left, cellOrigin(sheet.metrics, 3, 2).x + 218);
}

// An empty set shows the zero-filled slot 1: a divisor 0, no dividend.
TEST(DrawProblemCell, EmptySet) {
  WorkedSheet sheet({});
  drawProblemCell(*sheet.state, sheet.printer, sheet.metrics, true, 3, 2, 4);
  const auto pictures = sheet.printer.callsOf(DrawOp::Picture);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].picture, 20);
  EXPECT_EQ(sheet.printer.count(DrawOp::MoveTo), 1 + 2 * kGuideDashes);
}

// A 4-digit divisor in the first column of a one-column sheet would start
// 2 Dh - M left of the page; the grid edge moves right so it starts at 0.
TEST(DrawProblemCell, WideDivisorStaysOnThePage) {
  auto state = testing::makeState();
  testing::setProblems(*state, {divide(123456, 1234)});
  state->rowsPerSheet = 4;
  state->columnsPerSheet = 1;
  const SheetMetrics m = computeSheetMetrics(*state, testing::kPageWidth, testing::kPageHeight, false);
  ASSERT_GT(2 * m.digitHeight, m.margin);
  RecordingPrinter printer(testing::kPageWidth, testing::kPageHeight);
  for (std::int32_t r = 1; r <= 4; ++r) drawProblemCell(*state, printer, m, true, 1, 1, r);
  std::int32_t left = testing::kPageWidth;
  std::int32_t right = 0;
  for (const DrawCall& c : printer.callsOf(DrawOp::Picture)) {
    left = std::min(left, c.rect.left);
    right = std::max(right, c.rect.right);
  }
  EXPECT_EQ(left, 0);
  EXPECT_LE(right, testing::kPageWidth);
  for (const DrawCall& c : printer.callsOf(DrawOp::Text)) EXPECT_GE(c.x, 0);
}

}  // namespace
}  // namespace hissan
