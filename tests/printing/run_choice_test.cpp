// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// From a teacher's choice to what is printed: the one path every front end
// takes (the window, the command line, the page).
#include "printing/run_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "printing/code_line.h"
#include "printing/run_code.h"
#include "support/recording.h"

namespace hissan {
namespace {

RunChoice drill(std::uint64_t seed) {
  return RunChoice{.category = findCategory("3/2-1q-k9"),
                   .grid = {3, 4},
                   .sheets = 3,
                   .options = {.answers = true},
                   .key = true,
                   .keyGuesses = true,
                   .paper = findPaper("B5"),
                   .seed = seed};
}

std::vector<DrawCall> printed(const RunChoice& choice, RunParts parts) {
  AppState state = runState(choice);
  RecordingPrinter printer(4099, 5871);
  Button1Click(state, printer, choice.options, printRunOf(choice, parts));
  return printer.calls();
}

// The same choice draws the same run, sheet for sheet and picture for
// picture, however often it is drawn; another seed draws another run.
TEST(RunChoice, ItsSeedAloneMakesTheRun) {
  const std::vector<DrawCall> first = printed(drill(5), wholeRun(drill(5)));
  EXPECT_EQ(printed(drill(5), wholeRun(drill(5))), first);
  EXPECT_NE(printed(drill(6), wholeRun(drill(6))), first);
  AppState state = runState(drill(5));
  EXPECT_EQ(state.sheetCount, 3);
  EXPECT_EQ(state.rowsPerSheet, 3);
  EXPECT_EQ(state.columnsPerSheet, 4);
  EXPECT_GT(state.problems.problemCount, 0);
}

// A key printed alone is the very key of the whole run (the sheets are
// drawn onto nothing first), and the sheets alone are the run's sheets.
TEST(RunChoice, EachPartIsThatPartOfTheWholeRun) {
  const std::vector<DrawCall> whole = printed(drill(5), wholeRun(drill(5)));
  const auto keyBegins = std::find_if(whole.begin(), whole.end(), [](const DrawCall& c) {
    return c.op == DrawOp::Begin && c.text.ends_with(" 解答");
  });
  ASSERT_NE(keyBegins, whole.end());
  EXPECT_EQ(printed(drill(5), RunParts{.sheets = false, .key = true}), std::vector<DrawCall>(keyBegins, whole.end()));
  EXPECT_EQ(printed(drill(5), RunParts{.sheets = true, .key = false}), std::vector<DrawCall>(whole.begin(), keyBegins));
}

// The code line stands on the pages when it was chosen and the run can be
// coded; the run's title is its category's.
TEST(RunChoice, TitleAndCodeLineFollowTheChoice) {
  RunChoice choice = drill(5);
  EXPECT_EQ(printRunOf(choice, wholeRun(choice)).title, "hissan " + std::string(choice.category->description));
  EXPECT_EQ(codeLineOf(choice), "");
  choice.codeOnPages = true;
  EXPECT_EQ(codeLineOf(choice), codeLine(*choice.category, runCode(choice)));
  EXPECT_EQ(printRunOf(choice, wholeRun(choice)).codeLine, codeLineOf(choice));
  choice.seed = kRunCodeSeeds;  // a seed no code carries: no line
  EXPECT_EQ(codeLineOf(choice), "");
  choice.category = nullptr;  // a problems file
  EXPECT_EQ(codeLineOf(choice), "");
  EXPECT_EQ(printRunOf(choice, wholeRun(choice)).title, "hissan");
}

// A code typed from a sheet prints its run as that sheet was printed: with
// its code on its pages. The code itself does not carry that.
TEST(RunChoice, ACodeFromASheetPrintsItsCode) {
  const std::string code = runCode(drill(5));
  const RunCodeReading plain = readRunCode(code);
  const RunCodeReading fromSheet = readCodeFromSheet(code);
  ASSERT_TRUE(std::holds_alternative<RunChoice>(plain) && std::holds_alternative<RunChoice>(fromSheet));
  EXPECT_FALSE(std::get<RunChoice>(plain).codeOnPages);
  RunChoice expected = drill(5);
  expected.codeOnPages = true;
  EXPECT_EQ(std::get<RunChoice>(fromSheet), expected);
  EXPECT_TRUE(std::holds_alternative<std::string>(readCodeFromSheet("2222-8V9F-QP6F-WW")));
}

TEST(RunChoice, DrillsShowTheirGuessesByDefault) {
  EXPECT_TRUE(defaultKeyGuesses(findCategory("3/2-1q-k9")));
  EXPECT_FALSE(defaultKeyGuesses(findCategory("3/2")));
  EXPECT_FALSE(defaultKeyGuesses(nullptr));
}

}  // namespace
}  // namespace hissan
