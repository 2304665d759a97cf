// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 仮商 drills: every set holds only its kind, every kind is reachable,
// and every divisor that can occur in a kind does occur. The kind of a
// problem is worked out here the pupil's way, digit by digit, by counting
// how often the divisor goes (not with the program's guesses.h).

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "problems/categories.h"
#include "problems/random_source.h"
#include "support/digits.h"

namespace hissan {
namespace {

struct Step {
  std::int32_t guess;        // the tens of what is divided over the divisor's tens
  std::int32_t corrections;  // from the first guess (9 at most) down to the digit
};

// How often `part` fits into `whole`, by counting.
std::int32_t timesIn(std::int32_t whole, std::int32_t part) {
  std::int32_t n = 0;
  for (std::int32_t taken = part; taken <= whole; taken += part) ++n;
  return n;
}

// The steps a pupil writes a quotient digit at, from the first place where
// what is brought down reaches the divisor (or the last digit) on.
std::vector<Step> pupilSteps(std::int32_t divisor, std::int32_t dividend) {
  const std::int32_t divisorTens = std::to_string(divisor)[0] - '0';
  const std::string digits = std::to_string(dividend);
  std::vector<Step> steps;
  std::int32_t left = 0;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    left = left * 10 + (digits[i] - '0');
    if (steps.empty() && left < divisor && i + 1 < digits.size()) continue;
    if (left < divisor) {  // the divisor does not go: 0, written at once
      steps.push_back({0, 0});
      continue;
    }
    const std::string shown = std::to_string(left);
    const std::int32_t covered = shown.size() > 1 ? std::stoi(shown.substr(0, shown.size() - 1)) : 0;
    const std::int32_t guess = timesIn(covered, divisorTens);
    const std::int32_t digit = timesIn(left, divisor);
    steps.push_back({guess, (guess >= 10 ? 9 : guess) - digit});
    left -= digit * divisor;
  }
  return steps;
}

std::string kindOf(const std::vector<Step>& steps) {
  std::int32_t once = 0, more = 0, nine = 0;
  for (const Step& s : steps) {
    nine += s.guess >= 10;
    once += s.corrections == 1;
    more += s.corrections >= 2;
  }
  if (nine > 0) return "k9";
  if (more > 0) return "k2";
  if (once == 0) return "k0";
  return once == 1 ? "k1" : "none";
}

struct Drill {
  const char* id;
  std::int32_t dividendDigits;
  std::int32_t quotientDigits;
  const char* kind;
};

constexpr Drill kDrills[] = {
    {"2/2-k0", 2, 1, "k0"},    {"2/2-k1", 2, 1, "k1"},    {"2/2-k2", 2, 1, "k2"},    {"3/2-1q-k0", 3, 1, "k0"},
    {"3/2-1q-k1", 3, 1, "k1"}, {"3/2-1q-k2", 3, 1, "k2"}, {"3/2-1q-k9", 3, 1, "k9"}, {"3/2-2q-k0", 3, 2, "k0"},
    {"3/2-2q-k1", 3, 2, "k1"}, {"3/2-2q-k2", 3, 2, "k2"}, {"3/2-2q-k9", 3, 2, "k9"},
};


// Every problem of the drill's size and kind, (divisor, dividend), found by
// trying them all.
std::set<std::pair<std::int32_t, std::int32_t>> possibleProblems(const Drill& drill) {
  std::set<std::pair<std::int32_t, std::int32_t>> problems;
  const std::int32_t from = drill.dividendDigits == 2 ? 10 : 100;
  for (std::int32_t d = 10; d <= 99; ++d) {
    for (std::int32_t n = from; n < from * 10; ++n) {
      if (digitsOf(n / d) == drill.quotientDigits && n / d > 0 && kindOf(pupilSteps(d, n)) == drill.kind) {
        problems.insert({d, n});
      }
    }
  }
  return problems;
}

std::set<std::int32_t> possibleDivisors(const Drill& drill) {
  std::set<std::int32_t> divisors;
  for (const auto& [d, n] : possibleProblems(drill)) divisors.insert(d);
  return divisors;
}

// Ten seeded sets of 300 a drill: every problem of the drill's size and
// kind, neighbours apart by their key, every divisor that can occur there,
// and no problem twice while the kind has others left.
TEST(GuessDrills, SetsHoldTheirKindAndEveryPossibleDivisor) {
  for (const Drill& drill : kDrills) {
    SCOPED_TRACE(drill.id);
    const Category* category = findCategory(drill.id);
    ASSERT_NE(category, nullptr);
    const auto kindSize = static_cast<std::int32_t>(possibleProblems(drill).size());
    std::set<std::int32_t> seen;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
      ProblemState state(makeSeededRandomSource(seed));
      category->generate(state);
      ASSERT_EQ(state.problemCount, 300);
      std::set<std::pair<std::int32_t, std::int32_t>> distinct;
      for (std::int32_t k = 1; k <= 300; ++k) distinct.insert({state.slot(k).divisor, state.slot(k).dividend});
      EXPECT_EQ(static_cast<std::int32_t>(distinct.size()), std::min(300, kindSize)) << "seed " << seed;
      for (std::int32_t k = 1; k <= 300; ++k) {
        const DivisionProblem& p = state.slot(k);
        ASSERT_TRUE(p.divisor >= 10 && p.divisor <= 99) << p.divisor;
        ASSERT_EQ(digitsOf(p.dividend), drill.dividendDigits) << p.dividend;
        ASSERT_EQ(digitsOf(p.quotient), drill.quotientDigits) << p.dividend << " / " << p.divisor;
        ASSERT_EQ(p.quotient * p.divisor + p.remainder, p.dividend);
        ASSERT_TRUE(p.remainder >= 0 && p.remainder < p.divisor);
        ASSERT_EQ(kindOf(pupilSteps(p.divisor, p.dividend)), drill.kind) << p.dividend << " / " << p.divisor;
        if (k > 1) {
          const DivisionProblem& before = state.slot(k - 1);
          if (drill.quotientDigits == 1) EXPECT_NE(p.divisor, before.divisor) << "slot " << k;
          else EXPECT_NE(p.quotient / 10, before.quotient / 10) << "slot " << k;
        }
        seen.insert(p.divisor);
      }
    }
    const std::set<std::int32_t> possible = possibleDivisors(drill);
    EXPECT_FALSE(possible.empty()) << "the kind can be reached";
    EXPECT_EQ(seen, possible);
  }
}

bool anyOf(const std::set<std::int32_t>& divisors, bool (*test)(std::int32_t)) {
  for (const std::int32_t d : divisors) {
    if (test(d)) return true;
  }
  return false;
}

// What the rule itself says about divisors, checked against the search:
// - d = 10a: (p div 10) div a = p div 10a, so the first guess is always
//   right and below 10 where the quotient digit is;
// - three digits over d < 20 (a = 1) always start from 9, and over 10 give
//   a quotient of at least 10;
// - two digits over d >= 50: the quotient is 1 and so is the guess;
// - a quotient of two digits over d >= 91 is 10: no guess is ever wrong;
// - a start from 9 in a two-digit quotient needs a remainder of at least
//   10a after the first step, so a first partial dividend of at least
//   d + 10a = 20a + b, at most 99: a <= 4.
TEST(GuessDrills, DivisorsTheRuleRulesOut) {
  const auto multipleOfTen = [](std::int32_t d) { return d % 10 == 0; };
  const auto belowTwenty = [](std::int32_t d) { return d < 20; };
  const auto fromFifty = [](std::int32_t d) { return d >= 50; };
  const auto fromNinetyOne = [](std::int32_t d) { return d >= 91; };
  for (const Drill& drill : kDrills) {
    SCOPED_TRACE(drill.id);
    const std::set<std::int32_t> possible = possibleDivisors(drill);
    const std::string kind = drill.kind;
    if (kind != "k0") { EXPECT_FALSE(anyOf(possible, multipleOfTen)); }
    if (drill.dividendDigits == 3 && drill.quotientDigits == 1) {
      EXPECT_FALSE(possible.contains(10));
      EXPECT_EQ(anyOf(possible, belowTwenty), kind == "k9");
    }
    if (drill.dividendDigits == 2 && kind != "k0") { EXPECT_FALSE(anyOf(possible, fromFifty)); }
    if (drill.quotientDigits == 2 && kind != "k0") { EXPECT_FALSE(anyOf(possible, fromNinetyOne)); }
    if (drill.quotientDigits == 2 && kind == "k9") { EXPECT_FALSE(anyOf(possible, fromFifty)); }
  }
}

}  // namespace
}  // namespace hissan
