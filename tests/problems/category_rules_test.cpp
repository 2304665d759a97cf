// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every generator against its category's rules, stated afresh from the
// problems themselves: ranges, the category's digit tests, the arithmetic of
// each slot, the no-repeat key between neighbours, counts and untouched slots.

#include <gtest/gtest.h>

#include <ostream>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "support/random_sources.h"
#include "problem_checks.h"
#include "problems/generators.h"

namespace hissan {
namespace {

using namespace testing;

struct RuleCase {
  std::string_view name;
  void (*generate)(ProblemState&);
  std::int32_t count;
  KeyOf key;  // nullptr: neighbours may share anything
  bool shuffled;
  Range divisor;
  Range dividend;
  bool (*rule)(const DivisionProblem&);
};

// Names the case in gtest output instead of dumping its bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

constexpr bool any(const DivisionProblem&) { return true; }

const RuleCase kCases[] = {
    {"Button14Click", Button14Click, 300, nullptr, false, {2, 9}, {2, 89}, isBasicFact},
    {"Button16Click", Button16Click, 300, leadingDigit, false, {2, 9}, {20, 99}, rowOne},
    {"Button2Click", Button2Click, 300, leadingDigit, false, {2, 8}, {30, 99}, rowOneRemainder},
    {"Button5Click", Button5Click, 300, leadingDigit, false, {2, 9}, {22, 99}, rowOneExactNonZero},
    {"Button6Click", Button6Click, 300, leadingDigit, false, {2, 9}, {20, 98}, rowOneExactZero},
    {"Button17Click", Button17Click, 300, leadingDigit, false, {2, 9}, {100, 809}, rowTwo},
    {"Button7Click", Button7Click, 300, leadingDigit, false, {2, 9}, {100, 809}, rowTwoRemainder},
    {"Button8Click", Button8Click, 300, leadingDigit, false, {2, 9}, {102, 729}, rowTwoExactNonZero},
    {"Button9Click", Button9Click, 300, leadingDigit, false, {2, 9}, {100, 728}, rowTwoExactZero},
    {"Button18Click", Button18Click, 300, leadingDigit, false, {2, 9}, {200, 999}, rowThree},
    {"Button10Click", Button10Click, 300, leadingDigit, false, {2, 9}, {222, 999}, rowThreeNoZero},
    {"Button11Click", Button11Click, 300, leadingDigit, false, {2, 9}, {220, 998}, rowThreeEndsInZero},
    {"Button12Click", Button12Click, 300, leadingDigit, false, {2, 9}, {202, 989}, rowThreeZeroTens},
    {"Button13Click", Button13Click, 300, leadingDigit, false, {2, 9}, {200, 908}, rowThreeDoubleZero},
    {"Button15Click", Button15Click, 300, leadingDigit, true, {2, 9}, {20, 999}, oneDigitMajorClass},
    {"Button24Click", Button24Click, 300, quotientTens, false, {2, 9}, {2, 9999}, any},
    {"Button25Click", Button25Click, 300, quotientTens, false, {2, 9}, {2, 99999}, any},
    {"Button26Click", Button26Click, 300, quotientTens, false, {2, 9}, {2, 999999}, any},
    {"Button19Click", Button19Click, 300, quotientTens, false, {2, 99}, {2, 999}, any},
    {"Button20Click", Button20Click, 300, quotientTens, false, {2, 99}, {2, 9999}, any},
    {"Button28Click", Button28Click, 300, quotientTens, false, {2, 99}, {2, 99999}, any},
    {"Button21Click", Button21Click, 300, quotientTens, false, {2, 999}, {2, 9999}, any},
    {"Button22Click", Button22Click, 300, quotientTens, false, {2, 999}, {2, 99999}, any},
    {"Button29Click", Button29Click, 300, quotientTens, false, {2, 9999}, {2, 99999}, any},
    {"Button23Click", Button23Click, 300, quotientTens, false, {2, 9999}, {2, 999999}, any},
    {"Button32Click", Button32Click, 300, divisorTens, false, {10, 98}, {12, 99}, equalSize},
    {"Button33Click", Button33Click, 300, divisorTens, false, {100, 998}, {102, 999}, equalSize},
    {"Button31Click", Button31Click, 300, nullptr, false, {2, 9}, {2, 9999999}, any},
    {"Button30Click", Button30Click, 220, quotientTens, true, {2, 9999}, {2, 999999}, inSizeMixBlock},
};

class CategoryRules : public ::testing::TestWithParam<RuleCase> {};

// The largest value seen should come near the top of the range: a bound
// that is off by a digit or a one-digit divisor range that stops short shows.
void expectReachesTop(std::int32_t seen, Range range, const char* what) {
  EXPECT_GE(seen, range.high - (range.high - range.low) / 10) << what << " never comes near " << range.high;
}

TEST_P(CategoryRules, EverySlotKeepsTheRulesAndNeighboursDifferInTheKey) {
  const RuleCase& c = GetParam();
  auto [state, tap] = stateWith<TapRandomSource>(std::uint64_t{17});
  std::int32_t topDivisor = 0;
  std::int32_t topDividend = 0;
  int sharedKeys = 0;
  for (int run = 0; run < 4; ++run) {
    tap->calls.clear();
    c.generate(state);
    ASSERT_EQ(state.problemCount, c.count);
    ASSERT_EQ(std::count(tap->calls.begin(), tap->calls.end(), kSeedCall), 1);
    EXPECT_EQ(tap->calls.front(), kSeedCall) << "the reseed comes before every draw";
    for (std::int32_t i = 1; i <= c.count; ++i) {
      const DivisionProblem& p = state.slot(i);
      ASSERT_TRUE(isSound(p)) << describe(p) << " in slot " << i;
      ASSERT_TRUE(c.divisor.holds(p.divisor)) << describe(p);
      ASSERT_TRUE(c.dividend.holds(p.dividend)) << describe(p);
      ASSERT_GE(p.quotient, 1) << describe(p);
      ASSERT_TRUE(c.rule(p)) << describe(p) << " in slot " << i;
      topDivisor = std::max(topDivisor, p.divisor);
      topDividend = std::max(topDividend, p.dividend);
      if (c.key == nullptr || i == 1) continue;
      const bool shared = c.key(p) == c.key(state.slot(i - 1));
      sharedKeys += shared;
      if (!c.shuffled) {
        ASSERT_FALSE(shared) << "slots " << i - 1 << " and " << i;
      }
    }
  }
  expectReachesTop(topDivisor, c.divisor, "divisor");
  expectReachesTop(topDividend, c.dividend, "dividend");
  if (c.shuffled) {
    EXPECT_GT(sharedKeys, 0) << "a shuffled set should put some equal keys side by side";
  }
}

TEST_P(CategoryRules, LeavesSlotsAboveTheCountUntouched) {
  const RuleCase& c = GetParam();
  auto [state, tap] = stateWith<TapRandomSource>(std::uint64_t{3});
  state.problemCount = 777;
  c.generate(state);
  EXPECT_EQ(state.problemCount, c.count);
  for (std::int32_t i = c.count + 1; i <= kProblemSlots; ++i) {
    ASSERT_EQ(state.slot(i), kSentinel) << "slot " << i;
  }
  for (std::int32_t i = 1; i <= c.count; ++i) {
    ASSERT_NE(state.slot(i), kSentinel) << "slot " << i;
  }
}

TEST_P(CategoryRules, EachRunIsFreshAndASeedRepeatsBitForBit) {
  const RuleCase& c = GetParam();
  ProblemState a(makeSeededRandomSource(41));
  ProblemState b(makeSeededRandomSource(41));
  c.generate(a);
  c.generate(b);
  EXPECT_EQ(a.ProblemTable, b.ProblemTable);
  const auto first = a.ProblemTable;
  c.generate(a);
  EXPECT_NE(first, a.ProblemTable) << "a second press must give a new set";
}

INSTANTIATE_TEST_SUITE_P(AllCategories, CategoryRules, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CategoryRules, CoverAllTwentyNineGenerators) {
  std::set<void (*)(ProblemState&)> generators;
  for (const RuleCase& c : kCases) generators.insert(c.generate);
  EXPECT_EQ(generators.size(), 29u);
}

}  // namespace
}  // namespace hissan
