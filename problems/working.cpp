// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "problems/working.h"

#include <algorithm>

#include "problems/guesses.h"

namespace hissan {
namespace {

std::int32_t digitsOf(std::int32_t v) {
  std::int32_t n = 1;
  for (; v >= 10; v /= 10) ++n;
  return n;
}

std::int32_t tenToThe(std::int32_t k) {
  std::int32_t p = 1;
  for (; k > 0; --k) p *= 10;
  return p;
}

// The column arithmetic of one division: everything is read off the
// dividend's leading digits and the quotient's, so no step depends on the
// one before.
class Columns {
 public:
  Columns(std::int32_t divisor, std::int32_t dividend)
      : divisor_(divisor), dividend_(dividend), columns_(digitsOf(dividend)), quotient_(dividend / divisor) {}

  std::int32_t count() const { return columns_; }
  // The leading quotient digit's column (the last one for a quotient of 0).
  std::int32_t firstQuotientColumn() const { return columns_ - digitsOf(quotient_); }
  std::int32_t quotientDigit(std::int32_t column) const { return quotientThrough(column) % 10; }
  // What the pupil divides at this column: what was left before it, with
  // this column's digit brought down.
  std::int32_t partial(std::int32_t column) const {
    return leading(column) - divisor_ * 10 * quotientThrough(column - 1);
  }

 private:
  // The dividend's digits through this column, as a number.
  std::int32_t leading(std::int32_t column) const { return dividend_ / tenToThe(columns_ - 1 - column); }
  // The quotient's digits through this column (0 before column 0).
  std::int32_t quotientThrough(std::int32_t column) const { return quotient_ / tenToThe(columns_ - 1 - column); }

  std::int32_t divisor_;
  std::int32_t dividend_;
  std::int32_t columns_;
  std::int32_t quotient_;
};

// Each written quotient digit is one step of the guessing (guesses.h).
void addTriedGuesses(Working& w, std::int32_t divisor, std::int32_t dividend) {
  const GuessSteps steps = guessSteps(divisor, dividend);
  if (steps.count != static_cast<std::int32_t>(w.quotient.size())) return;  // not a two-digit divisor
  for (std::int32_t i = 0; i < steps.count; ++i) {
    const GuessStep& step = steps.steps[static_cast<std::size_t>(i)];
    QuotientDigit& digit = w.quotient[static_cast<std::size_t>(i)];
    for (std::int32_t t = step.start; t > step.digit; --t) digit.tried.push_back(t);
  }
}

}  // namespace

Working workOut(const DivisionProblem& problem, bool tryGuesses) {
  const std::int32_t divisor = std::max(1, problem.divisor);
  const std::int32_t dividend = std::clamp(problem.dividend, 0, kLargestDividend);
  const Columns at(divisor, dividend);

  Working w;
  w.columns = at.count();
  std::vector<std::int32_t> nonZero;
  for (std::int32_t column = at.firstQuotientColumn(); column < at.count(); ++column) {
    w.quotient.push_back({at.quotientDigit(column), column, {}});
    if (w.quotient.back().digit != 0) nonZero.push_back(column);
  }
  for (std::size_t k = 0; k < nonZero.size(); ++k) {
    const std::int32_t column = nonZero[k];
    const std::int32_t partial = at.partial(column);
    const std::int32_t partialLeft = column - digitsOf(partial) + 1;
    const std::int32_t barFrom = k == 0 ? partialLeft : std::min(nonZero[k - 1], partialLeft);
    w.rows.push_back({RowKind::Product, at.quotientDigit(column) * divisor, column, barFrom});
    if (k + 1 < nonZero.size()) {
      w.rows.push_back({RowKind::Difference, at.partial(nonZero[k + 1]), nonZero[k + 1], 0});
    } else {
      w.rows.push_back({RowKind::Difference, dividend % divisor, at.count() - 1, 0});
    }
  }
  if (tryGuesses) addTriedGuesses(w, divisor, dividend);
  return w;
}

}  // namespace hissan
