// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The progress line of a print run, on a clock the test moves.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_progress.h"

namespace hissan::cli {
namespace {

using namespace std::chrono_literals;

// One call of the run's afterSheet, made once the test clock stands at this offset from the start.
struct Step {
  std::chrono::milliseconds at;  // since the run began
  std::int32_t sheet;
};

struct Case {
  const char* name;
  bool terminal;
  std::vector<Step> steps;
  std::string expected;  // everything written, the erasing at the end included
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// kErase is the terminal's erase-to-end-of-line sequence. Each redraw writes the text, clears what
// an older, longer line left, and returns the cursor so the next redraw overwrites it.
const std::string kErase = "\033[K";
std::string line(int sheet, int sheets) {
  return "sheet " + std::to_string(sheet) + " / " + std::to_string(sheets) + kErase + "\r";
}

class ProgressLineTest : public testing::TestWithParam<Case> {};

TEST_P(ProgressLineTest, WritesWhatTheRunHasReached) {
  const Case& c = GetParam();
  std::ostringstream out;
  // The clock stands still except where the loop sets now.
  auto now = std::chrono::steady_clock::time_point{};
  {
    // ProgressLine lives in its own block so its destructor, which writes the closing kErase, runs
    // before out is compared. Nothing shows before 1000ms.
    ProgressLine progress(out, c.terminal, 1000ms, [&] { return now; });
    const auto start = now;
    // An empty run callback still lets the run go on, so every step expects true.
    const auto afterSheet = progress.after({});
    for (const Step& s : c.steps) {
      now = start + s.at;
      EXPECT_TRUE(afterSheet(s.sheet, 1000));
    }
  }
  EXPECT_EQ(out.str(), c.expected);
}

// Traced from the cases: redraws are at least 100ms apart, so 1050 and 1099 are skipped but 1100
// is drawn. The last sheet is drawn even 1ms after the previous one.
INSTANTIATE_TEST_SUITE_P(
    Runs, ProgressLineTest,
    testing::Values(
        Case{"QuickRunShowsNothing", true, {{100ms, 1}, {999ms, 1000}}, ""},
        Case{"LongRunShowsAfterASecond", true, {{500ms, 100}, {1000ms, 200}, {1500ms, 412}},
             line(200, 1000) + line(412, 1000) + kErase},
        Case{"RedrawnAtMostTenTimesASecond", true, {{1000ms, 1}, {1050ms, 2}, {1099ms, 3}, {1100ms, 4}},
             line(1, 1000) + line(4, 1000) + kErase},
        Case{"LastSheetAlwaysShown", true, {{1000ms, 999}, {1001ms, 1000}},
             line(999, 1000) + line(1000, 1000) + kErase},
        Case{"NotATerminalShowsNothing", false, {{5000ms, 1}, {9000ms, 1000}}, ""}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Not a terminal and with no delay, the wrapper passes the run's own answer through: sheet 2 gets
// false.
TEST(ProgressLine, AsksTheRunsOwnCallbackWhetherToGoOn) {
  std::ostringstream out;
  ProgressLine progress(out, false, 0ms);
  std::vector<std::int32_t> seen;
  const auto afterSheet = progress.after([&](std::int32_t sheet, std::int32_t) {
    seen.push_back(sheet);
    return sheet < 2;
  });
  EXPECT_TRUE(afterSheet(1, 3));
  EXPECT_FALSE(afterSheet(2, 3));
  EXPECT_EQ(seen, (std::vector<std::int32_t>{1, 2}));
}

}  // namespace
}  // namespace hissan::cli
