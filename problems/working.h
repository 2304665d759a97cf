// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The written working of one division, set out the way Japanese pupils
// write it, as plain data: which digit goes in which column of which row.
// The answer key draws it, the trace shows it and the tests read it.
//
// Columns are the places of the dividend's digits, 0 for its leading digit.
// Above the dividend stands the quotient, each digit over the dividend digit
// that was brought down when it was found, without leading zeros. Below it,
// for every non-zero quotient digit in turn: the product (digit x divisor)
// with its units under that digit, a bar, and what is left with the next
// dividend digits brought down as far as the next non-zero quotient digit
// (a quotient digit of 0 gets no product: its dividend digit is simply
// brought down). After the last non-zero digit that row is the remainder,
// its units in the last column. So 618 / 3 works out as
//
//      2 0 6
//   3) 6 1 8
//      6          product of 2, units under the hundreds
//      -----
//        1 8      0 left, 1 and 8 brought down to the 6
//        1 8      product of 6
//      -----
//          0      the remainder

#include <cstdint>
#include <vector>

#include "problems/problem_table.h"

namespace hissan {

struct QuotientDigit {
  std::int32_t digit = 0;
  std::int32_t column = 0;
  // The first guesses a pupil tries and strikes out before this digit, in
  // the order tried (guesses.h: t, t - 1, ... down to digit + 1); empty
  // unless asked for, and for divisors other than two-digit ones.
  std::vector<std::int32_t> tried;

  friend bool operator==(const QuotientDigit&, const QuotientDigit&) = default;
};

enum class RowKind : std::uint8_t { Product, Difference };

struct WorkingRow {
  RowKind kind = RowKind::Product;
  std::int32_t value = 0;        // written without leading zeros; 0 as one "0"
  std::int32_t unitsColumn = 0;  // the column of its units digit
  // Product rows: the column the bar under it starts at; every bar runs on
  // to the last column. It starts where what is being subtracted from could
  // start: the units of the product before (the digit that was left there,
  // even a 0 that is not written) or the partial dividend's leading digit,
  // whichever stands further left; under the first product, column 0.
  std::int32_t barFrom = 0;

  friend bool operator==(const WorkingRow&, const WorkingRow&) = default;
};

struct Working {
  std::int32_t columns = 1;              // digits of the dividend
  std::vector<QuotientDigit> quotient;   // left to right
  std::vector<WorkingRow> rows;          // top to bottom, below the dividend

  // Rows of the whole working: quotient, dividend and those below.
  std::int32_t height() const { return 2 + static_cast<std::int32_t>(rows.size()); }
  friend bool operator==(const Working&, const Working&) = default;
};

// Largest dividend the working is set out for (seven digits).
inline constexpr std::int32_t kLargestDividend = 9'999'999;

// The working of dividend / divisor, for a divisor of at least 1 and a
// dividend of 0 .. kLargestDividend (anything else is clamped into range).
// A dividend below the divisor has the quotient 0 over its last digit and no
// rows. With tryGuesses, the quotient digits of a two-digit divisor carry
// the guesses the covering-the-ones method makes the pupil strike out.
Working workOut(const DivisionProblem& problem, bool tryGuesses = false);

}  // namespace hissan
