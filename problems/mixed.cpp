// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "混合" set: 100 problems of each major class of one-digit divisors,
// then shuffled. The three-digit classes stop at divisor 8.

#include "problems/generators.h"
#include "problems/one_digit_rules.h"

namespace hissan {
namespace {

using namespace one_digit;

constexpr std::int32_t kPerClass = 100;

constexpr std::array<Block, 3> kMajorClasses{{
    {.rule = kTwoDigitDividend, .key = Key::LeadingDigit, .slots = kPerClass},
    {.rule = withDivisor(kThreeDigitTwoQuotient, kDivisor2To8), .key = Key::LeadingDigit, .slots = kPerClass},
    {.rule = withDivisor(kThreeDigitQuotient, kDivisor2To8), .key = Key::LeadingDigit, .slots = kPerClass},
}};

}  // namespace

void Button15Click(ProblemState& state) { runMixed(state, kMajorClasses); }

}  // namespace hissan
