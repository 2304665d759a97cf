// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rules for categories named by digit counts, where each Roman numeral is an
// upper bound: divisor and dividend are drawn from 2 up to the largest number
// of that many digits.

#include "problems/scheme.h"

namespace hissan::sizes {

// Largest number of the given digit count: 9, 99, ..., 9999999.
constexpr std::int32_t largestOfDigits(int digits) {
  std::int32_t n = 0;
  for (int k = 0; k < digits; ++k) n = 10 * n + 9;
  return n;
}

constexpr BoundedRule bounded(int divisorDigits, int dividendDigits) {
  return BoundedRule{.divisorBound = largestOfDigits(divisorDigits),
                     .dividendBounds = {largestOfDigits(dividendDigits)},
                     .sizes = 1};
}

// Neighbours never share quotient div 10.
constexpr Block boundedBlock(int divisorDigits, int dividendDigits, std::int32_t slots) {
  return Block{.rule = bounded(divisorDigits, dividendDigits), .key = Key::QuotientTens, .slots = slots};
}

}  // namespace hissan::sizes
