// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first guess of a quotient digit for a two-digit divisor, as pupils
// are taught to find it (仮商, the covering-the-ones method 手かくし法):
// cover the ones of the divisor and of the number being divided, and
// divide what is left. For a divisor d with tens digit a and a partial
// dividend p (the number divided at one step of the working):
//   guess  g = (p div 10) div a
//   start  t = 9 when g is 10 or more (the pupil "starts from 9"), else g
//   digit  q = p div d
//   corrections c = t - q, never below 0: the guess is never too small.
// A step with c > 0 has the pupil try t, t - 1, ... and strike each out
// until q fits. A partial dividend smaller than the divisor takes 0 at
// once, as taught: no guess (g = t = 0) and no correction.

#include <array>
#include <cstdint>
#include <optional>

namespace hissan {

struct GuessStep {
  std::int32_t partial = 0;  // p
  std::int32_t digit = 0;    // q
  std::int32_t guess = 0;    // g, 0 for a partial below the divisor
  std::int32_t start = 0;    // t, 0 for a partial below the divisor

  std::int32_t corrections() const { return start - digit; }
  bool startsFromNine() const { return guess >= 10; }
};

// One step per written quotient digit, from the leading one (or the single
// 0 of a dividend below the divisor) to the units.
struct GuessSteps {
  std::array<GuessStep, 7> steps{};
  std::int32_t count = 0;

  const GuessStep* begin() const { return steps.data(); }
  const GuessStep* end() const { return steps.data() + count; }
};

// The steps of dividend / divisor for a two-digit divisor (10 to 99) and a
// dividend of 0 to 9999999; no steps for any other divisor.
GuessSteps guessSteps(std::int32_t divisor, std::int32_t dividend);

// How often a problem's first guesses must be corrected, the kinds of the
// 仮商 drills. A problem of two steps that each need one correction is of
// none of them.
enum class GuessKind : std::uint8_t {
  NoCorrection,        // every step c = 0, none starts from 9
  OneCorrection,       // one step c = 1, every other c = 0, none starts from 9
  SeveralCorrections,  // some step c >= 2, none starts from 9
  StartsFromNine       // some step starts from 9, corrections as they come
};

std::optional<GuessKind> guessKind(const GuessSteps& steps);

}  // namespace hissan
