// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Consequences of the category rules that a teacher would notice on a sheet:
// which divisors never occur, which problems are the only ones possible for
// divisor 9, which quotients never start with 9. Each fact is checked on
// every slot of five seeded sets drawn each slot afresh (as the codes of the
// first format draw them), and what it says is possible must turn up.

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
using P = const DivisionProblem&;
using Pair = bool (*)(P previous, P p);  // slot 1's previous is the sentinel

// Each case pairs a generator with one predicate that must hold on every slot and a list of
// predicates that must each be true on at least one slot across the five seeded sets. Every
// predicate also gets the previous problem, so a rule that links neighbouring slots (such as two
// large divisors in a row) can be checked.
struct Fact {
  std::string name;
  void (*generate)(ProblemState&);
  Pair each;                 // holds for every slot
  std::vector<Pair> occurs;  // each turns up somewhere in the five sets
};

// Names the case in gtest output instead of dumping its bytes.
void PrintTo(const Fact& c, std::ostream* os) { *os << c.name; }

// Inclusive at both ends: between(10, 10, 99) and between(99, 10, 99) are both true.
constexpr bool between(std::int32_t v, std::int32_t low, std::int32_t high) { return low <= v && v <= high; }

// Row 1 and row 3: a divisor of 5 or more always gives leading digit 1.
bool twoLargeDivisors(P prev, P p) { return prev.divisor >= 5 && p.divisor >= 5; }
// The previous problem is ignored. Used as an "occurs" check, it makes a category that allows
// divisor 9 actually produce it in the five sets.
bool divisor9(P, P p) { return p.divisor == 9; }
// Two-digit quotients only. With divisor 2 the dividend is capped at 179: 179 / 2 = 89, while 180
// / 2 would give 90.
bool rowTwoShape(P, P p) {
  return leadingDigit(p) != 9 && between(p.quotient, 10, 99) && (p.divisor != 2 || p.dividend <= 179);
}

// The each-predicates restate a category's bounds; the occurs lists make the edges of those bounds
// appear, e.g. Button8 must yield quotient 21 or 84 somewhere.
const Fact kFacts[] = {
    {"Button14SameProblemMayFollow", Button14Click, [](P, P p) { return between(p.quotient, 1, 9); },
     {[](P prev, P p) { return prev == p; }}},
    {"Button16", Button16Click,
     [](P prev, P p) { return between(p.quotient, 10, 49) && !twoLargeDivisors(prev, p); },
     {divisor9, [](P, P p) { return p.quotient >= 40; }}},
    {"Button2NeverDivisor9", Button2Click,
     [](P prev, P p) { return p.divisor != 9 && p.quotient % 10 != 0 && !twoLargeDivisors(prev, p); },
     {[](P, P p) { return p.divisor == 8; }}},
    {"Button5Divisor9OnlyIn99", Button5Click,
     [](P, P p) { return p.remainder <= 4 && (p.divisor != 9 || (p.dividend == 99 && p.quotient == 11)); },
     {divisor9}},
    {"Button6EndsInZero", Button6Click,
     [](P, P p) {
       // With a quotient ending in 0, the ones digit of the dividend is never divided, so it is
       // the remainder: 82 / 4 = 20 r 2. Divisor 9 can then only give quotient 10, from dividends
       // 90 to 98.
       return p.quotient % 10 == 0 && between(p.quotient, 10, 40) && p.remainder == p.dividend % 10 &&
              (p.divisor != 9 || between(p.dividend, 90, 98));
     },
     {divisor9}},
    {"Button17NoQuotientStartsWith9", Button17Click, rowTwoShape,
     {[](P, P p) { return leadingDigit(p) == 8; }, [](P, P p) { return p.divisor == 2; }}},
    {"Button7NoQuotientStartsWith9", Button7Click, rowTwoShape, {[](P, P p) { return leadingDigit(p) == 8; }}},
    {"Button8", Button8Click, [](P prev, P p) { return rowTwoShape(prev, p) && between(p.quotient, 21, 84); },
     {[](P, P p) { return p.quotient == 84 || p.quotient == 21; }}},
    {"Button9", Button9Click,
     [](P prev, P p) { return rowTwoShape(prev, p) && p.quotient % 10 == 0 && between(p.quotient, 20, 80); },
     {[](P, P p) { return p.quotient == 80; }}},
    {"Button18AllShapes", Button18Click,
     [](P prev, P p) { return between(p.quotient, 100, 499) && !twoLargeDivisors(prev, p); },
     {[](P, P p) { return p.quotient % 10 != 0 && p.quotient / 10 % 10 != 0; },
      [](P, P p) { return p.quotient % 10 == 0 && p.quotient / 10 % 10 != 0; },
      [](P, P p) { return p.quotient % 10 != 0 && p.quotient / 10 % 10 == 0; },
      [](P, P p) { return p.quotient % 100 == 0; }}},
    {"Button10Divisor9Only999", Button10Click,
     [](P, P p) { return between(p.quotient, 111, 499) && (p.divisor != 9 || p.dividend == 999); }, {divisor9}},
    {"Button11", Button11Click,
     [](P, P p) {
       // With divisor 9 and a quotient ending in 0, a dividend of 990 or more means quotient 110
       // (990 / 9 = 110).
       return p.quotient % 10 == 0 && between(p.quotient, 110, 490) && (p.divisor != 9 || p.dividend >= 990);
     },
     {divisor9}},
    {"Button12", Button12Click,
     [](P, P p) {
       // With divisor 9, the dividend must read 9, then a digit up to 8, then 9: 909 / 9 = 101 and
       // 989 / 9 = 109 r 8.
       return between(p.quotient, 101, 409) &&
              (p.divisor != 9 || (p.dividend / 100 == 9 && p.dividend % 10 == 9 && p.dividend / 10 % 10 <= 8));
     },
     {divisor9}},
    {"Button13", Button13Click,
     [](P, P p) {
       // With divisor 9, only dividends 900 to 908 are allowed, all giving quotient 100.
       return p.quotient % 100 == 0 && p.quotient <= 400 && (p.divisor != 9 || between(p.dividend, 900, 908));
     },
     {divisor9}},
    {"Button19ShortNumbersBelong", Button19Click, [](P, P p) { return p.quotient <= 499; },
     {[](P, P p) { return p.divisor <= 9 && p.dividend <= 99; }}},
    {"Button26", Button26Click, [](P, P p) { return p.quotient <= 499999; },
     {[](P, P p) { return p.dividend >= 100000; }}},
    {"Button32", Button32Click, [](P, P p) { return p.remainder <= 49; },
     {[](P, P p) { return p.quotient == 1; }, [](P, P p) { return p.quotient >= 8; }}},
    {"Button33", Button33Click, [](P, P p) { return p.remainder <= 499; },
     {[](P, P p) { return p.quotient == 1; }, [](P, P p) { return p.quotient >= 8; }}},
    {"Button31SevenDigitsAndTwo", Button31Click, [](P, P p) { return p.divisor <= 9; },
     {[](P, P p) { return p.dividend >= 1000000; }, [](P, P p) { return p.dividend <= 99; }}},
    {"Button30NeverSevenDigits", Button30Click, [](P, P p) { return p.dividend <= 999999; },
     {[](P, P p) { return p.divisor >= 1000 && p.dividend >= 100000; }}},
    {"Button15Divisor9OnlyTwoDigit", Button15Click,
     [](P, P p) { return (p.divisor != 9 || p.dividend <= 99) && (!rowTwo(p) || p.dividend <= 719); },
     {divisor9}},
};

// Holds no state; each kFacts entry becomes one instance of the test below.
class SetFacts : public ::testing::TestWithParam<Fact> {};

TEST_P(SetFacts, HoldEverywhereAndWhatIsPossibleOccurs) {
  const Fact& f = GetParam();
  // One flag per occurs-predicate, OR-ed over every slot of every seed, so a possibility may show
  // up in any one of the five sets.
  std::vector<bool> seen(f.occurs.size(), false);
  // Seeds 100 to 104 are fixed, so a failure reproduces on every run.
  for (std::uint64_t seed = 100; seed < 105; ++seed) {
    ProblemState state(makeSeededRandomSource(seed));
    state.draw = SetDraw::EachSlotAfresh;
    f.generate(state);
    for (std::int32_t i = 1; i <= state.problemCount; ++i) {
      // Slots are numbered from 1; slot 1 has no predecessor and is paired with kSentinel instead.
      const DivisionProblem& prev = i == 1 ? kSentinel : state.slot(i - 1);
      // ASSERT stops at the first slot that breaks the rule, so the output names a single problem
      // and its slot.
      ASSERT_TRUE(f.each(prev, state.slot(i))) << describe(state.slot(i)) << " in slot " << i;
      for (std::size_t k = 0; k < f.occurs.size(); ++k) seen[k] = seen[k] || f.occurs[k](prev, state.slot(i));
    }
  }
  for (std::size_t k = 0; k < seen.size(); ++k) EXPECT_TRUE(seen[k]) << "possibility " << k << " never occurred";
}

// The test name comes from Fact::name, so each name must be unique and made only of letters,
// digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Sheets, SetFacts, ::testing::ValuesIn(kFacts),
                         [](const auto& info) { return info.param.name; });

// state.draw is left as the ProblemState default here. The bool results of rowOne, rowTwo and
// rowThree are added up as 0 or 1.
TEST(MixedOneDigitSet, HoldsExactlyOneHundredOfEachMajorClass) {
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    ProblemState state(makeSeededRandomSource(seed));
    Button15Click(state);
    int counts[3] = {0, 0, 0};
    for (std::int32_t i = 1; i <= 300; ++i) {
      const DivisionProblem& p = state.slot(i);
      counts[0] += rowOne(p);
      counts[1] += rowTwo(p);
      counts[2] += rowThree(p);
    }
    EXPECT_EQ(counts[0], 100);
    EXPECT_EQ(counts[1], 100);
    EXPECT_EQ(counts[2], 100);
  }
}

// Button19 fills the table and Button30 then sets the count to 220. The first loop shows that
// slots 221 to 300 keep the old problems, and Button31 then redraws them.
TEST(ProblemCount, TwoHundredTwentyThenThreeHundredOverwritesTheOldTail) {
  ProblemState state(makeSeededRandomSource(12));
  Button19Click(state);
  // A copy of the whole table. It is indexed from 0, so slot i is afterFirst[i - 1].
  const auto afterFirst = state.ProblemTable;
  Button30Click(state);
  EXPECT_EQ(state.problemCount, 220);
  for (std::int32_t i = 221; i <= 300; ++i) {
    ASSERT_EQ(state.slot(i), afterFirst[static_cast<std::size_t>(i - 1)]) << "slot " << i;
  }
  Button31Click(state);
  EXPECT_EQ(state.problemCount, 300);
  int changed = 0;
  for (std::int32_t i = 221; i <= 300; ++i) changed += state.slot(i) != afterFirst[static_cast<std::size_t>(i - 1)];
  // More than 70 of the 80 tail slots must differ, not all 80, since a redrawn slot can match its
  // old problem by chance.
  EXPECT_GT(changed, 70);
}

}  // namespace
}  // namespace hissan
