// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the three major classes of one-digit-divisor problems. The
// grid's own buttons use them as they stand; the mixed set narrows the divisor
// range of two of them.

#include "problems/scheme.h"

namespace hissan::one_digit {

inline constexpr Draw kDivisor2To9{2, 8};
inline constexpr Draw kDivisor2To8{2, 7};

// Two-digit dividend ab with a >= d: two-digit quotient.
inline constexpr DigitRule kTwoDigitDividend{
    .divisor = kDivisor2To9,
    .lead = LeadDraw::BelowTen,
    .leadPlace = 10,
    .leadTests = {LeadTest::AtLeastDivisor},
    .tens = TensDigit::Absent,
    .ones = OnesDigit::Any,
};

// Three-digit dividend tb whose first two digits t are below 9d, so the
// hundreds digit is below the divisor: two-digit quotient.
inline constexpr DigitRule kThreeDigitTwoQuotient{
    .divisor = kDivisor2To9,
    .lead = LeadDraw::BelowNineDivisors,
    .leadPlace = 10,
    .leadTests = {LeadTest::AtLeastTen},
    .tens = TensDigit::Absent,
    .ones = OnesDigit::Any,
};

// Three-digit dividend hcb with h >= d: three-digit quotient.
inline constexpr DigitRule kThreeDigitQuotient{
    .divisor = kDivisor2To9,
    .lead = LeadDraw::BelowTen,
    .leadPlace = 100,
    .leadTests = {LeadTest::AtLeastDivisor},
    .tens = TensDigit::Any,
    .ones = OnesDigit::Any,
};

constexpr DigitRule withDivisor(DigitRule rule, Draw divisor) {
  rule.divisor = divisor;
  return rule;
}

constexpr Block single(const DigitRule& rule) {
  return Block{.rule = rule, .key = Key::LeadingDigit, .slots = kSetSize};
}

}  // namespace hissan::one_digit
