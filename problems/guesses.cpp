// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "problems/guesses.h"

#include <algorithm>
#include <string>

namespace hissan {

GuessSteps guessSteps(std::int32_t divisor, std::int32_t dividend) {
  GuessSteps out;
  if (divisor < 10 || divisor > 99 || dividend < 0 || dividend > 9'999'999) return out;
  const std::string digits = std::to_string(dividend);
  const std::int32_t tens = divisor / 10;
  // Leading digits that stay below the divisor get no quotient digit; the
  // last digit always gets one.
  std::int32_t partial = 0;
  std::size_t i = 0;
  while (i + 1 < digits.size() && partial * 10 + (digits[i] - '0') < divisor) partial = partial * 10 + (digits[i++] - '0');
  for (; i < digits.size(); ++i) {
    partial = partial * 10 + (digits[i] - '0');
    GuessStep& step = out.steps[static_cast<std::size_t>(out.count++)];
    step.partial = partial;
    step.digit = partial / divisor;
    // Below the divisor the 0 is written straight away: nothing is guessed.
    step.guess = partial < divisor ? 0 : (partial / 10) / tens;
    step.start = std::min(step.guess, 9);
    partial %= divisor;
  }
  return out;
}

std::optional<GuessKind> guessKind(const GuessSteps& steps) {
  if (steps.count == 0) return std::nullopt;
  bool fromNine = false;
  std::int32_t single = 0, several = 0;
  for (const GuessStep& step : steps) {
    fromNine = fromNine || step.startsFromNine();
    if (step.corrections() == 1) ++single;
    if (step.corrections() >= 2) ++several;
  }
  if (fromNine) return GuessKind::StartsFromNine;
  if (several > 0) return GuessKind::SeveralCorrections;
  if (single == 0) return GuessKind::NoCorrection;
  if (single == 1) return GuessKind::OneCorrection;
  return std::nullopt;  // several steps of one correction each
}

}  // namespace hissan
