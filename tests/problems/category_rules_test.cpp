// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every generator against its category's rules, stated afresh from the
// problems themselves: ranges, the category's digit tests, the arithmetic of
// each slot, the no-repeat key between neighbours, counts and untouched slots;
// and the sets drawn without repeats against the problems the rules allow.

#include <gtest/gtest.h>

#include <ostream>
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// Drawn each slot afresh, as the codes of the first format still draw.
TEST_P(CategoryRules, EverySlotKeepsTheRulesAndNeighboursDifferInTheKey) {
  const RuleCase& c = GetParam();
  auto [state, tap] = stateWith<TapRandomSource>(std::uint64_t{17});
  state.draw = SetDraw::EachSlotAfresh;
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

using ProblemId = std::pair<std::int32_t, std::int32_t>;  // divisor, dividend

ProblemId idOf(const DivisionProblem& p) { return {p.divisor, p.dividend}; }

// Every problem the category's rule allows within its ranges; empty where
// the ranges are too wide to list (their problems far outnumber a set).
std::vector<ProblemId> allowedProblems(const RuleCase& c) {
  std::vector<ProblemId> all;
  const std::int64_t span =
      std::int64_t{c.divisor.high - c.divisor.low + 1} * (c.dividend.high - c.dividend.low + 1);
  if (span > 100'000) return all;
  for (std::int32_t d = c.divisor.low; d <= c.divisor.high; ++d) {
    for (std::int32_t n = std::max(d, c.dividend.low); n <= c.dividend.high; ++n) {
      if (c.rule({d, n, n / d, n % d})) all.emplace_back(d, n);
    }
  }
  return all;
}

// Whether a problem last shown in slot `last` may stand in `slot` without
// a sheet of up to `places` places showing it twice: sheets take the slots
// from slot 1 on, so every sheet size must end a sheet between the two.
bool apartOnEverySheet(std::int32_t last, std::int32_t slot, std::int32_t places) {
  for (std::int32_t size = 1; size <= places; ++size) {
    if ((slot - 1) / size * size < last) return false;
  }
  return true;
}

// What a round had left before `slot`: how many of the allowed problems not
// in it have `key` and how many another, and whether one of another key
// could have stood in `slot` (`last` holds where each was last shown).
struct Left {
  std::int32_t same = 0;
  std::int32_t other = 0;
  bool otherCouldCome = false;
};
Left leftByKey(const RuleCase& c, const std::vector<ProblemId>& all, const std::set<ProblemId>& round,
               const std::map<ProblemId, std::int32_t>& last, std::int32_t key, std::int32_t slot) {
  Left left;
  for (const ProblemId& id : all) {
    if (round.contains(id)) continue;
    const auto [d, n] = id;
    if (c.key({d, n, n / d, n % d}) == key) {
      ++left.same;
      continue;
    }
    ++left.other;
    const auto shown = last.find(id);
    const auto places = static_cast<std::int32_t>(all.size());
    left.otherCouldCome = left.otherCouldCome || shown == last.end() || apartOnEverySheet(shown->second, slot, places);
  }
  return left;
}

// Drawn without repeats: a problem comes again only once every problem the
// rules allow has been shown (a round), so no sheet of up to that many
// places, at any grid, shows one twice; neighbours share the key only where
// that key held so much of what the round had left that the rest of the set
// could not have kept it apart.
TEST_P(CategoryRules, NoProblemComesBackBeforeAllHaveBeenShown) {
  const RuleCase& c = GetParam();
  const std::vector<ProblemId> all = allowedProblems(c);
  const auto distinct = all.empty() ? c.count : static_cast<std::int32_t>(all.size());
  const std::set<ProblemId> allowed(all.begin(), all.end());
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    ProblemState state(makeSeededRandomSource(seed));
    c.generate(state);
    ASSERT_EQ(state.problemCount, c.count);
    std::set<ProblemId> round;
    std::map<ProblemId, std::int32_t> last;  // slot
    for (std::int32_t i = 1; i <= c.count; ++i) {
      const DivisionProblem& p = state.slot(i);
      ASSERT_TRUE(isSound(p) && c.rule(p)) << describe(p) << " in slot " << i;
      if (!all.empty()) {
        ASSERT_TRUE(allowed.contains(idOf(p))) << describe(p);
      }
      if (static_cast<std::int32_t>(round.size()) == distinct) round.clear();
      if (c.key != nullptr && !c.shuffled && i > 1 && c.key(p) == c.key(state.slot(i - 1))) {
        ASSERT_FALSE(all.empty()) << "slots " << i - 1 << " and " << i << " share the key";
        // Keeping the key apart to the end would need one problem of
        // another key before each further one of this key.
        const Left left = leftByKey(c, all, round, last, c.key(p), i);
        EXPECT_TRUE(!left.otherCouldCome || std::min(c.count - i + 1, left.same + left.other) >
                                                left.other + std::min(left.same, left.other))
            << "slots " << i - 1 << " and " << i << " share the key, seed " << seed;
      }
      ASSERT_TRUE(round.insert(idOf(p)).second)
          << describe(p) << " again in slot " << i << " before all " << distinct << " were shown, seed " << seed;
      last[idOf(p)] = i;
    }
    for (std::int32_t places = 1; places <= std::min(distinct, 180); ++places) {
      for (std::int32_t first = 1; first + places - 1 <= c.count; first += places) {
        std::set<ProblemId> sheet;
        for (std::int32_t i = first; i < first + places; ++i) {
          ASSERT_TRUE(sheet.insert(idOf(state.slot(i))).second)
              << "a sheet of " << places << " from slot " << first << " shows " << describe(state.slot(i))
              << " twice, seed " << seed;
        }
      }
    }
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
