// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 仮商 drills: two-digit divisors, sorted by how often the first guess
// of a quotient digit must be corrected (guesses.h), in the steps textbooks
// teach them. Each is a single block of 300, drawn without replacement in
// random order, so there is nothing to shuffle.

#include "problems/generators.h"
#include "problems/scheme.h"

namespace hissan {
namespace {

using enum GuessKind;

// With a one-digit quotient the divisor keeps neighbours apart; with two
// digits, the quotient's tens, as for the caption buttons.
constexpr Block drill(std::int32_t dividendDigits, std::int32_t quotientDigits, GuessKind kind) {
  return Block{.rule = GuessRule{.dividendDigits = dividendDigits, .quotientDigits = quotientDigits, .kind = kind},
               .key = quotientDigits == 1 ? Key::Divisor : Key::QuotientTens,
               .slots = kSetSize};
}

constexpr Block kTwoByTwoNone = drill(2, 1, NoCorrection);
constexpr Block kTwoByTwoOnce = drill(2, 1, OneCorrection);
constexpr Block kTwoByTwoSeveral = drill(2, 1, SeveralCorrections);
constexpr Block kThreeByTwoOneNone = drill(3, 1, NoCorrection);
constexpr Block kThreeByTwoOneOnce = drill(3, 1, OneCorrection);
constexpr Block kThreeByTwoOneSeveral = drill(3, 1, SeveralCorrections);
constexpr Block kThreeByTwoOneNine = drill(3, 1, StartsFromNine);
constexpr Block kThreeByTwoTwoNone = drill(3, 2, NoCorrection);
constexpr Block kThreeByTwoTwoOnce = drill(3, 2, OneCorrection);
constexpr Block kThreeByTwoTwoSeveral = drill(3, 2, SeveralCorrections);
constexpr Block kThreeByTwoTwoNine = drill(3, 2, StartsFromNine);

}  // namespace

void Button34Click(ProblemState& state) { runSingle(state, kTwoByTwoNone); }
void Button35Click(ProblemState& state) { runSingle(state, kTwoByTwoOnce); }
void Button36Click(ProblemState& state) { runSingle(state, kTwoByTwoSeveral); }
void Button37Click(ProblemState& state) { runSingle(state, kThreeByTwoOneNone); }
void Button38Click(ProblemState& state) { runSingle(state, kThreeByTwoOneOnce); }
void Button39Click(ProblemState& state) { runSingle(state, kThreeByTwoOneSeveral); }
void Button40Click(ProblemState& state) { runSingle(state, kThreeByTwoOneNine); }
void Button41Click(ProblemState& state) { runSingle(state, kThreeByTwoTwoNone); }
void Button42Click(ProblemState& state) { runSingle(state, kThreeByTwoTwoOnce); }
void Button43Click(ProblemState& state) { runSingle(state, kThreeByTwoTwoSeveral); }
void Button44Click(ProblemState& state) { runSingle(state, kThreeByTwoTwoNine); }

}  // namespace hissan
