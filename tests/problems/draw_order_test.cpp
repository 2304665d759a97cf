// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The order of the draws, checked with a scripted source: which n each draw
// asks for, what a failed test draws again, and what the slots receive. Each
// script ends with the generator asking for one draw more than it holds, so
// the log also shows where the next attempt starts. The sets are drawn each
// slot afresh; the draw without repeats refuses more on top of this.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/random_sources.h"
#include "problem_checks.h"
#include "problems/generators.h"

namespace hissan {
namespace {

using namespace testing;

struct ScriptCase {
  std::string name;
  void (*generate)(ProblemState&);
  std::vector<std::int32_t> script;
  std::vector<std::int32_t> calls;  // n of each draw after the reseed, the unanswered one last
  std::vector<DivisionProblem> slots;
};

// Names the case in gtest output instead of dumping its bytes.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

// Ⅳ÷Ⅰ then Ⅴ÷Ⅰ blocks of "＊÷＊": twenty slots with divisor 2 whose keys
// alternate 0, 1, ..., 1; then slot 21, in the next block, draws key 1 again,
// which must be refused, and key 0, which is taken.
ScriptCase sizeMixAcrossBlocks() {
  ScriptCase c{"Button30Click_KeyRunsAcrossBlocks", Button30Click, {}, {}, {}};
  for (int i = 1; i <= 20; ++i) {
    const bool odd = i % 2 == 1;
    c.script.insert(c.script.end(), {0, odd ? 0 : 20});
    c.calls.insert(c.calls.end(), {8, 9998});
    c.slots.push_back(odd ? DivisionProblem{2, 2, 1, 0} : DivisionProblem{2, 22, 11, 0});
  }
  c.script.insert(c.script.end(), {0, 20, 0, 0});
  c.calls.insert(c.calls.end(), {8, 99998, 8, 99998, 8});
  c.slots.push_back({2, 2, 1, 0});
  return c;
}

std::vector<ScriptCase> scriptCases() {
  return {
      // d = 2, a = 1 fails a >= d: the divisor is drawn anew. Then 53/2 (key 2);
      // 41/2 has key 2 again and is refused after its last digit; 90/3 is taken.
      {"Button16Click_WholeCandidateRedraws", Button16Click,
       {0, 1, 0, 5, 3, 0, 4, 1, 1, 9, 0},
       {8, 10, 8, 10, 10, 8, 10, 10, 8, 10, 10, 8},
       {{2, 53, 26, 1}, {3, 90, 30, 0}}},
      // Divisor from 2 + randomBelow(7); a = 4 divides by 2 and is refused.
      {"Button2Click_RemainderTest", Button2Click, {0, 4, 1, 4, 7}, {7, 10, 7, 10, 10, 7}, {{3, 47, 15, 2}}},
      {"Button5Click_OnesFromDivisor", Button5Click, {1, 6, 2}, {8, 10, 7, 8}, {{3, 65, 21, 2}}},
      {"Button6Click_OnesBelowDivisor", Button6Click, {1, 6, 2}, {8, 10, 3, 8}, {{3, 62, 20, 2}}},
      // t from randomBelow(9d): 45 for d = 5; t = 9 fails t >= 10.
      {"Button17Click_TwoLeadingDigits", Button17Click, {3, 9, 0, 17, 9}, {8, 45, 8, 18, 10, 8}, {{2, 179, 89, 1}}},
      // d = 2, h = 4: tens 0 and 1 are redrawn, ones 0 and 1 too; the divisor stays.
      {"Button10Click_OneDigitRedraws", Button10Click,
       {0, 4, 0, 1, 6, 0, 1, 5},
       {8, 10, 10, 10, 10, 10, 10, 10, 8},
       {{2, 465, 232, 1}}},
      // d = 3, h = 4: second partial 10 and 11 are not multiples of 3, 12 is.
      {"Button11Click_TensUntilExact", Button11Click,
       {1, 4, 0, 1, 2, 2},
       {8, 10, 10, 10, 10, 3, 8},
       {{3, 422, 140, 2}}},
      // h = 3 is not a multiple of 2: whole redraw. Then ones 0 and 1 are redrawn.
      {"Button12Click_OnesUntilAtLeastDivisor", Button12Click,
       {0, 3, 0, 4, 1, 0, 1, 2},
       {8, 10, 8, 10, 2, 10, 10, 10, 8},
       {{2, 412, 206, 0}}},
      {"Button13Click_NoTensDraw", Button13Click, {1, 6, 2}, {8, 10, 3, 8}, {{3, 602, 200, 2}}},
      {"Button18Click_ThreeDigits", Button18Click, {0, 2, 0, 1}, {8, 10, 10, 10, 8}, {{2, 201, 100, 1}}},
      // Divisor, quotient, then a remainder below the divisor drawn.
      {"Button14Click_BuildsTheDividend", Button14Click, {3, 8, 4, 0, 0, 0}, {8, 9, 5, 8, 9, 2, 8},
       {{5, 49, 9, 4}, {2, 2, 1, 0}}},
      // First slot 45/7 has key 0 and is taken; 7/12 has quotient 0; 9/2 has key 0 again.
      {"Button19Click_QuotientAndKeyTests", Button19Click,
       {5, 43, 10, 5, 0, 7, 0, 18},
       {98, 998, 98, 998, 98, 998, 98, 998, 98},
       {{7, 45, 6, 3}, {2, 20, 10, 0}}},
      // Branch 0: dividend 12 + randomBelow(88), divisor 10 + randomBelow(dividend - 10).
      // Branch 1: dividend 52 + randomBelow(48), divisor 10 + randomBelow(dividend/2 - 10);
      // 62/13 shares the tens digit of 15 and is refused, 52/25 is taken.
      {"Button32Click_Branches", Button32Click,
       {0, 30, 5, 1, 10, 3, 2, 0, 15},
       {3, 88, 32, 3, 48, 21, 3, 48, 16, 3},
       {{15, 42, 2, 12}, {25, 52, 2, 2}}},
      {"Button33Click_Branches", Button33Click, {1, 0, 150, 0, 0, 1}, {3, 498, 151, 3, 898, 2, 3},
       {{250, 502, 2, 2}, {101, 102, 1, 1}}},
      // Divisor, size, dividend; equal neighbours pass; a quotient of 0 redraws all three.
      {"Button31Click_SizeDraw", Button31Click,
       {0, 0, 0, 0, 0, 0, 7, 0, 5, 7, 5, 9999997},
       {8, 6, 98, 8, 6, 98, 8, 6, 98, 8, 6, 9999998, 8},
       {{2, 2, 1, 0}, {2, 2, 1, 0}, {9, 9999999, 1111111, 0}}},
      sizeMixAcrossBlocks(),
  };
}

class DrawOrder : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(DrawOrder, FollowsTheScript) {
  const ScriptCase& c = GetParam();
  auto [state, source] = stateWith<ScriptedRandomSource>(c.script);
  state.draw = SetDraw::EachSlotAfresh;
  EXPECT_THROW(c.generate(state), ScriptEnd);

  std::vector<std::int32_t> expectedCalls{kSeedCall};
  expectedCalls.insert(expectedCalls.end(), c.calls.begin(), c.calls.end());
  EXPECT_EQ(source->calls, expectedCalls);
  EXPECT_EQ(state.problemCount, c.name.starts_with("Button30") ? 220 : 300);
  const auto filled = static_cast<std::int32_t>(c.slots.size());
  for (std::int32_t i = 1; i <= filled; ++i) {
    EXPECT_EQ(state.slot(i), c.slots[static_cast<std::size_t>(i - 1)])
        << "slot " << i << ": " << describe(state.slot(i));
  }
  EXPECT_EQ(state.slot(filled + 1), kSentinel);
}

INSTANTIATE_TEST_SUITE_P(Generators, DrawOrder, ::testing::ValuesIn(scriptCases()),
                         [](const auto& info) { return info.param.name; });

// Five problems, partners j = 5, 1, 3, 3, 2: every j is drawn over 1 .. 5.
TEST(ShuffleProblems, ExchangesSlotIWithOnePlusRandomBelowCount) {
  auto [state, source] = stateWith<ScriptedRandomSource>(std::vector<std::int32_t>{4, 0, 2, 2, 1});
  const DivisionProblem p[] = {{2, 3, 1, 1}, {3, 7, 2, 1}, {4, 9, 2, 1}, {5, 11, 2, 1}, {6, 13, 2, 1}};
  for (std::int32_t i = 1; i <= 5; ++i) state.slot(i) = p[i - 1];
  state.problemCount = 5;

  shuffleProblems(state);

  EXPECT_EQ(source->calls, (std::vector<std::int32_t>{5, 5, 5, 5, 5}));
  const DivisionProblem expected[] = {p[1], p[0], p[3], p[2], p[4]};
  for (std::int32_t i = 1; i <= 5; ++i) EXPECT_EQ(state.slot(i), expected[i - 1]) << "slot " << i;
  EXPECT_EQ(state.slot(6), kSentinel);
  EXPECT_EQ(state.problemCount, 5);
}

}  // namespace
}  // namespace hissan
