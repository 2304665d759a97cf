// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The written working of a division: each case below is drawn by hand as
// the pupil writes it, one text line per row of the working (quotient,
// dividend, then products, bars and what is left), one character per
// dividend column. A second check works many divisions out by repeated
// subtraction, digit by digit, as a pupil without the times table would.

#include "problems/working.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace hissan {
namespace {

// v right-aligned so that its units land in column `units` of a line of
// `width` blanks.
void put(std::string& line, std::int32_t v, std::int32_t units) {
  const std::string digits = std::to_string(v);
  line.replace(static_cast<std::size_t>(units + 1) - digits.size(), digits.size(), digits);
}

// The working as the lines a pupil writes: bars are dashes from the bar's
// first column to the last.
std::vector<std::string> drawn(const DivisionProblem& p, const Working& w) {
  const std::size_t width = static_cast<std::size_t>(w.columns);
  std::vector<std::string> lines(2, std::string(width, ' '));
  for (const QuotientDigit& q : w.quotient) lines[0][static_cast<std::size_t>(q.column)] = char('0' + q.digit);
  put(lines[1], p.dividend, w.columns - 1);
  for (const WorkingRow& row : w.rows) {
    lines.emplace_back(width, ' ');
    put(lines.back(), row.value, row.unitsColumn);
    if (row.kind == RowKind::Product) {
      lines.emplace_back(width, ' ');
      for (std::size_t c = static_cast<std::size_t>(row.barFrom); c < width; ++c) lines.back()[c] = '-';
    }
  }
  return lines;
}

DivisionProblem divide(std::int32_t dividend, std::int32_t divisor) {
  return {divisor, dividend, dividend / divisor, dividend % divisor};
}

struct HandWorked {
  std::int32_t dividend;
  std::int32_t divisor;
  std::vector<std::string> lines;
  const char* shape;  // the button glyph it has the shape of, or what it shows
};

const HandWorked kHandWorked[] = {
    {95, 7, {"13", "95", "7 ", "--", "25", "21", "--", " 4"}, "(a) remainder at both steps"},
    {78, 3, {"26", "78", "6 ", "--", "18", "18", "--", " 0"}, "(b) remainder at the first step, exact at the end"},
    {84, 4, {"21", "84", "8 ", "--", " 4", " 4", "--", " 0"}, "(c) the tens divide exactly"},
    {82, 4, {"20", "82", "8 ", "--", " 2"}, "(d) 0 at the end of the quotient"},
    {175, 3, {" 58", "175", "15 ", "---", " 25", " 24", " --", "  1"}, "(e) three digits, quotient of two"},
    {154, 7, {" 22", "154", "14 ", "---", " 14", " 14", " --", "  0"}, "(f) two-digit partial, exact"},
    {126, 3, {" 42", "126", "12 ", "---", "  6", "  6", " --", "  0"}, "(g) the first two digits divide exactly"},
    {243, 6, {" 40", "243", "24 ", "---", "  3"}, "(h) quotient 40"},
    {987, 4, {"246", "987", "8  ", "---", "18 ", "16 ", "---", " 27", " 24", " --", "  3"}, "(i) three steps"},
    {842, 4, {"210", "842", "8  ", "---", " 4 ", " 4 ", "---", "  2"}, "(k) 0 at the end of three digits"},
    {618, 3, {"206", "618", "6  ", "---", " 18", " 18", "---", "  0"}, "(l) 0 inside the quotient"},
    {803, 4, {"200", "803", "8  ", "---", "  3"}, "(n) quotient 200"},
    {23, 4, {" 5", "23", "20", "--", " 3"}, "(o) one step over the ones"},
    {5, 7, {"0", "5"}, "dividend below a one-digit divisor"},
    {47, 93, {" 0", "47"}, "dividend below a two-digit divisor"},
    {952, 17, {" 56", "952", "85 ", "---", "102", "102", "---", "  0"}, "two-digit divisor, exact"},
    {7777, 123, {"  63", "7777", "738 ", "----", " 397", " 369", " ---", "  28"}, "three-digit divisor"},
    {1234567, 1234, {"   1000", "1234567", "1234   ", "-------", "    567"}, "four-digit divisor, zeros at the end"},
    {9000090, 9, {"1000010", "9000090", "9      ", "-------", "     9 ", "     9 ", "-------", "      0"},
     "seven digits, zeros inside and at the end"},
    {9999999, 2,
     {"4999999", "9999999", "8      ", "-------", "19     ", "18     ", "-------", " 19    ", " 18    ", " ------",
      "  19   ", "  18   ", "  -----", "   19  ", "   18  ", "   ----", "    19 ", "    18 ", "    ---", "     19",
      "     18", "     --", "      1"},
     "seven quotient digits: 16 rows"},
};

TEST(Working, AsThePupilWritesIt) {
  for (const HandWorked& c : kHandWorked) {
    const DivisionProblem p = divide(c.dividend, c.divisor);
    const Working w = workOut(p);
    EXPECT_EQ(drawn(p, w), c.lines) << c.dividend << " / " << c.divisor << ": " << c.shape;
    EXPECT_EQ(w.height(), static_cast<std::int32_t>(c.lines.size()) - (static_cast<std::int32_t>(w.rows.size()) / 2))
        << c.shape << ": bars take no row of their own";
  }
}

// The guesses struck out before each quotient digit, worked by hand: cover
// the ones, divide the tens (9 at most), step down until the digit fits;
// where what is divided is smaller than the divisor, 0 goes up at once.
TEST(Working, TriedGuessesOfTwoDigitDivisors) {
  using Tried = std::vector<std::vector<std::int32_t>>;
  const struct {
    std::int32_t dividend, divisor;
    Tried tried;
  } cases[] = {
      {90, 19, {{9, 8, 7, 6, 5}}},  // 9 / 1 = 9, but 19 goes 4 times
      {80, 27, {{4, 3}}},           // 8 / 2 = 4, 27 goes 2 times
      {746, 72, {{}, {}}},          // 7 / 7 = 1 right; 2 / 7 = 0 right
      {952, 17, {{9, 8, 7, 6}, {9, 8, 7}}},  // 95: 9 for 5; 102: 10, so from 9, for 6
      {729, 74, {{}}},              // 72 / 7 = 10: from 9, and 9 is right
      {14, 15, {{}}},               // 15 does not go into 14: 0 at once, no guess
      {730, 18, {{7, 6, 5}, {}}},   // 73: 7 / 1 = 7, 18 goes 4 times; 10 is below 18: 0 at once
      {681, 22, {{}, {}}},          // 68: 6 / 2 = 3 right; 21 is below 22: 0 at once
      {95, 7, {{}, {}}},            // one-digit divisor: no guessing
      {9999, 123, {{}, {}}},        // three-digit divisor: no guessing
  };
  for (const auto& c : cases) {
    Tried tried;
    for (const QuotientDigit& q : workOut(divide(c.dividend, c.divisor), true).quotient) tried.push_back(q.tried);
    EXPECT_EQ(tried, c.tried) << c.dividend << " / " << c.divisor;
    for (const QuotientDigit& q : workOut(divide(c.dividend, c.divisor)).quotient) EXPECT_TRUE(q.tried.empty());
  }
}

// The pupil's way without the times table: at each column bring the next
// digit down and take the divisor away as often as it goes.
struct ByHand {
  std::vector<std::int32_t> quotientDigits;  // one per column, leading zeros included
  std::vector<std::int32_t> partials;        // what is divided at each column
};

ByHand bySubtraction(std::int32_t dividend, std::int32_t divisor) {
  ByHand out;
  std::int32_t left = 0;
  for (const char ch : std::to_string(dividend)) {
    left = left * 10 + (ch - '0');
    out.partials.push_back(left);
    std::int32_t times = 0;
    while (left >= divisor) {
      left -= divisor;
      ++times;
    }
    out.quotientDigits.push_back(times);
  }
  return out;
}

// Rows a pupil writes: at every non-zero digit the product (the divisor
// added up that often) and then what is divided at the next non-zero digit,
// or the remainder.
std::vector<std::pair<std::int32_t, std::int32_t>> rowsByHand(const ByHand& h, std::int32_t divisor,
                                                              std::int32_t remainder) {
  std::vector<std::pair<std::int32_t, std::int32_t>> rows;  // value, units column
  const auto columns = static_cast<std::int32_t>(h.quotientDigits.size());
  for (std::int32_t c = 0; c < columns; ++c) {
    const std::int32_t digit = h.quotientDigits[static_cast<std::size_t>(c)];
    if (digit == 0) continue;
    std::int32_t product = 0;
    for (std::int32_t k = 0; k < digit; ++k) product += divisor;
    if (!rows.empty()) rows.emplace_back(h.partials[static_cast<std::size_t>(c)], c);
    rows.emplace_back(product, c);
  }
  if (!rows.empty()) rows.emplace_back(remainder, columns - 1);
  return rows;
}

TEST(Working, AgreesWithRepeatedSubtraction) {
  std::mt19937 random(20260417);
  std::int32_t checked = 0;
  for (const std::int32_t divisorMost : {9, 99, 999, 9999}) {
    for (const std::int32_t dividendMost : {9, 99, 999, 9999, 99999, 999999, 9999999}) {
      for (int k = 0; k < 200; ++k) {
        const std::int32_t divisor = std::uniform_int_distribution<std::int32_t>(1, divisorMost)(random);
        const std::int32_t dividend = std::uniform_int_distribution<std::int32_t>(0, dividendMost)(random);
        const DivisionProblem p = divide(dividend, divisor);
        const Working w = workOut(p);
        const ByHand h = bySubtraction(dividend, divisor);
        std::vector<std::int32_t> written;  // the quotient digits from the first non-zero one (or the last)
        std::size_t first = 0;
        while (first + 1 < h.quotientDigits.size() && h.quotientDigits[first] == 0) ++first;
        for (const QuotientDigit& q : w.quotient) written.push_back(q.digit);
        ASSERT_EQ(written, std::vector<std::int32_t>(h.quotientDigits.begin() + static_cast<std::ptrdiff_t>(first),
                                                     h.quotientDigits.end()))
            << dividend << " / " << divisor;
        ASSERT_EQ(w.quotient.back().column, w.columns - 1);
        std::vector<std::pair<std::int32_t, std::int32_t>> rows;
        for (const WorkingRow& r : w.rows) rows.emplace_back(r.value, r.unitsColumn);
        ASSERT_EQ(rows, rowsByHand(h, divisor, p.remainder)) << dividend << " / " << divisor;
        ++checked;
      }
    }
  }
  EXPECT_EQ(checked, 4 * 7 * 200);
}

}  // namespace
}  // namespace hissan
