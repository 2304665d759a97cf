// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a problem of each category looks like, stated from the finished
// problem (its digits and quotient), independently of how it was drawn.

#include <cstdint>
#include <string>

#include "problems/problem_table.h"

namespace hissan::testing {

struct Range {
  std::int32_t low;
  std::int32_t high;
  constexpr bool holds(std::int32_t v) const { return low <= v && v <= high; }
};

inline std::string describe(const DivisionProblem& p) {
  return std::to_string(p.dividend) + " / " + std::to_string(p.divisor) + " = " + std::to_string(p.quotient) +
         " r " + std::to_string(p.remainder);
}

// dividend = divisor x quotient + remainder, 0 <= remainder < divisor, divisor >= 2.
inline bool isSound(const DivisionProblem& p) {
  return p.divisor >= 2 && 0 <= p.remainder && p.remainder < p.divisor &&
         std::int64_t{p.dividend} == std::int64_t{p.divisor} * p.quotient + p.remainder;
}

using KeyOf = std::int32_t (*)(const DivisionProblem&);

inline std::int32_t leadingDigit(const DivisionProblem& p) {
  std::int32_t q = p.quotient;
  while (q >= 10) q /= 10;
  return q;
}
inline std::int32_t quotientTens(const DivisionProblem& p) { return p.quotient / 10; }
inline std::int32_t divisorTens(const DivisionProblem& p) { return p.divisor / 10; }

inline std::int32_t onesOf(std::int32_t n) { return n % 10; }
inline std::int32_t tensOf(std::int32_t n) { return n / 10 % 10; }

inline bool isBasicFact(const DivisionProblem& p) {
  return p.divisor <= 9 && 1 <= p.quotient && p.quotient <= 9;
}

// Row 1: a two-digit dividend ab with a >= d.
inline bool rowOne(const DivisionProblem& p) {
  return p.divisor <= 9 && 10 <= p.dividend && p.dividend <= 99 && p.dividend / 10 >= p.divisor;
}
inline bool rowOneRemainder(const DivisionProblem& p) { return rowOne(p) && p.dividend / 10 % p.divisor != 0; }
inline bool rowOneExactNonZero(const DivisionProblem& p) {
  return rowOne(p) && p.dividend / 10 % p.divisor == 0 && onesOf(p.dividend) >= p.divisor;
}
inline bool rowOneExactZero(const DivisionProblem& p) {
  return rowOne(p) && p.dividend / 10 % p.divisor == 0 && onesOf(p.dividend) < p.divisor;
}

// Row 2: a three-digit dividend whose first two digits t stay below 9d.
inline bool rowTwo(const DivisionProblem& p) {
  const std::int32_t t = p.dividend / 10;
  return p.divisor <= 9 && 100 <= p.dividend && p.dividend <= 999 && t < 9 * p.divisor;
}
inline bool rowTwoRemainder(const DivisionProblem& p) { return rowTwo(p) && p.dividend / 10 % p.divisor != 0; }
inline bool rowTwoExactNonZero(const DivisionProblem& p) {
  return rowTwo(p) && p.dividend / 10 % p.divisor == 0 && onesOf(p.dividend) >= p.divisor;
}
inline bool rowTwoExactZero(const DivisionProblem& p) {
  return rowTwo(p) && p.dividend / 10 % p.divisor == 0 && onesOf(p.dividend) < p.divisor;
}

// Row 3: a three-digit dividend whose hundreds digit is at least d.
inline bool rowThree(const DivisionProblem& p) {
  return p.divisor <= 9 && 100 <= p.dividend && p.dividend <= 999 && p.dividend / 100 >= p.divisor;
}
inline bool rowThreeNoZero(const DivisionProblem& p) {
  return rowThree(p) && tensOf(p.quotient) != 0 && onesOf(p.quotient) != 0;
}
inline bool rowThreeEndsInZero(const DivisionProblem& p) {
  return rowThree(p) && tensOf(p.quotient) != 0 && onesOf(p.quotient) == 0 && p.remainder == onesOf(p.dividend);
}
// The ones digit is at least d even where the tens digit alone would do.
inline bool rowThreeZeroTens(const DivisionProblem& p) {
  return rowThree(p) && tensOf(p.quotient) == 0 && onesOf(p.quotient) != 0 && onesOf(p.dividend) >= p.divisor;
}
inline bool rowThreeDoubleZero(const DivisionProblem& p) {
  return rowThree(p) && tensOf(p.dividend) == 0 && p.quotient % 100 == 0 && p.remainder == onesOf(p.dividend);
}

// The mixed set: any of the three major classes, the three-digit ones with
// divisors up to 8.
inline bool oneDigitMajorClass(const DivisionProblem& p) {
  return rowOne(p) || (p.divisor <= 8 && (rowTwo(p) || rowThree(p)));
}

inline std::int32_t digitCount(std::int32_t n) { return n < 10 ? 1 : 1 + digitCount(n / 10); }

// "Ⅱ÷Ⅱ" and "Ⅲ÷Ⅲ": same digit count, divisor below the dividend.
inline bool equalSize(const DivisionProblem& p) {
  return digitCount(p.divisor) == digitCount(p.dividend) && p.divisor < p.dividend && p.quotient <= 9;
}

// The eleven blocks of the size mix: largest divisor and dividend of each.
struct SizeBlock {
  std::int32_t divisorBound;
  std::int32_t dividendBound;
};
inline constexpr SizeBlock kSizeMixBlocks[] = {{9, 9999},    {9, 99999},   {9, 999999},    {999, 9999},
                                               {999, 99999}, {999, 999999}, {99, 999},     {99, 9999},
                                               {99, 99999},  {9999, 99999}, {9999, 999999}};

inline bool fitsBlock(const DivisionProblem& p, SizeBlock block) {
  return p.divisor <= block.divisorBound && p.divisor <= p.dividend && p.dividend <= block.dividendBound;
}

inline bool inSizeMixBlock(const DivisionProblem& p) {
  for (const SizeBlock block : kSizeMixBlocks) {
    if (fitsBlock(p, block)) return true;
  }
  return false;
}

}  // namespace hissan::testing
