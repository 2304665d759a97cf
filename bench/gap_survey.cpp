// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Surveys the room between neighbouring problems of a row: for every
// category with a button, every grid, the papers of --paper at 600 dpi (and
// the trace's 4800 x 6800 page), answer strip off and on, and a few seeds,
// the gap from the end of a problem's bar (or its last digit picture,
// whichever is further right) to the next problem's first digit picture,
// in digit picture widths. Prints how many layouts got smaller digits than
// the row pitch and the column's digit count give, the smallest gap of the
// sheets whose every dividend that digit count covers (no seven-digit one),
// the smallest of all, and where each was found.
// Usage: gap_survey [seeds]

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "printing/app_state.h"
#include "printing/problem_drawing.h"
#include "printing/sheet_layout.h"
#include "problems/categories.h"

namespace {

struct Page {
  const char* name;
  std::int32_t width;
  std::int32_t height;
};

// Paper at 600 dpi less the PDF writer's margin of 1/6 inch a side.
constexpr std::int32_t pixels(double mm) { return static_cast<std::int32_t>(mm / 25.4 * 600 + 0.5) - 200; }
constexpr Page kPages[] = {{"A4", pixels(210), pixels(297)},
                           {"B5", pixels(182), pixels(257)},
                           {"B4", pixels(257), pixels(364)},
                           {"Letter", pixels(215.9), pixels(279.4)},
                           {"trace", 4800, 6800}};

struct Worst {
  double gap = 1e9;
  std::string where;
  void offer(double g, const std::string& at) {
    if (g < gap) {
      gap = g;
      where = at;
    }
  }
};

// Smallest gap between neighbours of a row over the sheets that show the
// set once, in digit picture widths.
double smallestGap(hissan::AppState& state, const hissan::SheetMetrics& m) {
  const std::int32_t Dh = m.digitHeight;
  const std::int32_t Dw = m.digitWidth;
  const std::int32_t perSheet = m.rows * m.columns;
  const std::int32_t sheets = (state.problems.problemCount + perSheet - 1) / perSheet;
  std::int32_t least = INT32_MAX;
  for (std::int32_t s = 1; s <= sheets; ++s) {
    for (std::int32_t r = 1; r <= m.rows; ++r) {
      for (std::int32_t c = 1; c < m.columns; ++c) {
        const hissan::DivisionProblem& a = state.problems.slot(hissan::problemNumber(state, s, c, r));
        const hissan::DivisionProblem& b = state.problems.slot(hissan::problemNumber(state, s, c + 1, r));
        const std::int32_t bx = hissan::cellOrigin(m, c, r).x + 2 * Dh;
        const std::int32_t n = hissan::digitCount(a.dividend, 8);
        const std::int32_t right = std::max(bx + n * Dh + Dh / 3, bx + Dh / 2 + (n - 1) * Dh + Dw);
        const std::int32_t left = hissan::cellOrigin(m, c + 1, r).x + Dh - (hissan::digitCount(b.divisor, 4) - 1) * Dh;
        least = std::min(least, left - right);
      }
    }
  }
  return least == INT32_MAX ? 1e9 : static_cast<double>(least) / Dw;
}

bool hasSevenDigitDividend(const hissan::ProblemState& problems) {
  for (std::int32_t k = 1; k <= problems.problemCount; ++k) {
    if (problems.slot(k).dividend > 999999) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  Worst covered, all;
  long sheets = 0, overflowing = 0, narrowed = 0, narrowedCovered = 0;
  for (const hissan::Category& category : hissan::categories()) {
    if (!category.hasButton()) continue;
    for (int seed = 1; seed <= seeds; ++seed) {
      hissan::AppState state(hissan::makeSeededRandomSource(static_cast<std::uint64_t>(seed)));
      category.generate(state.problems);
      const bool seven = hasSevenDigitDividend(state.problems);
      for (const Page& page : kPages) {
        for (bool answers : {false, true}) {
          for (std::int32_t rows = 1; rows <= 12; ++rows) {
            for (std::int32_t columns = 2; columns <= 15; ++columns) {
              state.rowsPerSheet = rows;
              state.columnsPerSheet = columns;
              const hissan::SheetMetrics m = hissan::computeSheetMetrics(state, page.width, page.height, answers);
              const double gap = smallestGap(state, m);
              // The digit size the row pitch and the column's digit count alone give.
              const std::int32_t byColumn = std::min(m.rowPitch / (m.workRows + 1), m.columnWidth / m.widthDigits);
              if (m.digitHeight != byColumn) {
                ++narrowed;
                if (!seven) ++narrowedCovered;
              }
              const std::string at = std::string(category.id) + " seed " + std::to_string(seed) + " " + page.name +
                                     " " + std::to_string(rows) + "x" + std::to_string(columns) +
                                     (answers ? " answers" : "") + " Dh " + std::to_string(m.digitHeight);
              ++sheets;
              all.offer(gap, at);
              if (seven) ++overflowing;
              else covered.offer(gap, at);
            }
          }
        }
      }
    }
  }
  std::printf("layouts surveyed: %ld (%ld with a seven-digit dividend)\n", sheets, overflowing);
  std::printf("digits made smaller for the gap: %ld layouts (%ld without a seven-digit dividend)\n", narrowed,
              narrowedCovered);
  std::printf("smallest gap, every dividend counted: %.4f digit widths (%s)\n", covered.gap, covered.where.c_str());
  std::printf("smallest gap, all layouts:            %.4f digit widths (%s)\n", all.gap, all.where.c_str());
  return 0;
}
