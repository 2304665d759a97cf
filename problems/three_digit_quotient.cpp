// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The third row of the one-digit-divisor grid: three-digit dividends whose
// hundreds digit is at least the divisor, told apart by where the quotient
// has zeros. Tests on the hundreds digit reject the whole candidate; the tens
// and ones rules that say "redraw" draw only that digit again.

#include "problems/generators.h"
#include "problems/one_digit_rules.h"

namespace hissan {
namespace {

using namespace one_digit;
using enum LeadTest;

constexpr DigitRule rowThree(std::array<LeadTest, 3> tests, TensDigit tens, OnesDigit ones) {
  DigitRule rule = kThreeDigitQuotient;
  rule.leadTests = tests;
  rule.tens = tens;
  rule.ones = ones;
  return rule;
}

constexpr Block kAnyWorking = single(kThreeDigitQuotient);
constexpr Block kNoZero =
    single(rowThree({AtLeastDivisor}, TensDigit::SecondStepNonZero, OnesDigit::ThirdStepNonZero));
constexpr Block kEndsInZero = single(rowThree({AtLeastDivisor}, TensDigit::SecondStepExact, OnesDigit::BelowDivisor));
// The ones digit is kept >= d even when the tens digit is not 0; with tens 0
// that is what gives the quotient a non-zero ones digit.
constexpr Block kZeroInTens =
    single(rowThree({AtLeastDivisor, Multiple}, TensDigit::BelowDivisor, OnesDigit::RedrawFromDivisor));
constexpr Block kEndsInDoubleZero =
    single(rowThree({AtLeastDivisor, Multiple}, TensDigit::Absent, OnesDigit::BelowDivisor));

}  // namespace

void Button18Click(ProblemState& state) { runSingle(state, kAnyWorking); }
void Button10Click(ProblemState& state) { runSingle(state, kNoZero); }
void Button11Click(ProblemState& state) { runSingle(state, kEndsInZero); }
void Button12Click(ProblemState& state) { runSingle(state, kZeroInTens); }
void Button13Click(ProblemState& state) { runSingle(state, kEndsInDoubleZero); }

}  // namespace hissan
