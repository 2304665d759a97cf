// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The first two rows of the one-digit-divisor grid: two-digit quotients, from
// a two-digit dividend (row 1) or a three-digit dividend whose hundreds digit
// is below the divisor (row 2). Every test is on the first partial dividend
// and rejects the whole candidate.

#include "problems/generators.h"
#include "problems/one_digit_rules.h"

namespace hissan {
namespace {

using namespace one_digit;
using enum LeadTest;

constexpr DigitRule rowOne(Draw divisor, std::array<LeadTest, 3> tests, OnesDigit ones) {
  DigitRule rule = kTwoDigitDividend;
  rule.divisor = divisor;
  rule.leadTests = tests;
  rule.ones = ones;
  return rule;
}

constexpr DigitRule rowTwo(std::array<LeadTest, 3> tests, OnesDigit ones) {
  DigitRule rule = kThreeDigitTwoQuotient;
  rule.leadTests = tests;
  rule.ones = ones;
  return rule;
}

// Row 1. Divisor 9 is left out where a remainder is wanted: the only tens
// digit a >= 9 is 9 itself, which divides exactly.
constexpr Block kRow1AnyWorking = single(kTwoDigitDividend);
constexpr Block kTensRemainder = single(rowOne(kDivisor2To8, {AtLeastDivisor, NotMultiple}, OnesDigit::Any));
constexpr Block kTensExact = single(rowOne(kDivisor2To9, {AtLeastDivisor, Multiple}, OnesDigit::FromDivisor));
constexpr Block kRow1EndsInZero = single(rowOne(kDivisor2To9, {AtLeastDivisor, Multiple}, OnesDigit::BelowDivisor));

// Row 2.
constexpr Block kRow2AnyWorking = single(kThreeDigitTwoQuotient);
constexpr Block kRow2FirstRemainder = single(rowTwo({AtLeastDivisor, NotMultiple, AtLeastTen}, OnesDigit::Any));
constexpr Block kRow2FirstExact = single(rowTwo({AtLeastDivisor, Multiple, AtLeastTen}, OnesDigit::FromDivisor));
constexpr Block kRow2EndsInZero = single(rowTwo({AtLeastDivisor, Multiple, AtLeastTen}, OnesDigit::BelowDivisor));

}  // namespace

void Button16Click(ProblemState& state) { runSingle(state, kRow1AnyWorking); }
void Button2Click(ProblemState& state) { runSingle(state, kTensRemainder); }
void Button5Click(ProblemState& state) { runSingle(state, kTensExact); }
void Button6Click(ProblemState& state) { runSingle(state, kRow1EndsInZero); }
void Button17Click(ProblemState& state) { runSingle(state, kRow2AnyWorking); }
void Button7Click(ProblemState& state) { runSingle(state, kRow2FirstRemainder); }
void Button8Click(ProblemState& state) { runSingle(state, kRow2FirstExact); }
void Button9Click(ProblemState& state) { runSingle(state, kRow2EndsInZero); }

}  // namespace hissan
