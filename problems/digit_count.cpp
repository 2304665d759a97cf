// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Categories named by digit counts, "Ⅲ÷Ⅱ" and the like. Ten of them only
// bound the sizes; "Ⅱ÷Ⅱ" and "Ⅲ÷Ⅲ" keep both numbers at the full size and
// the quotient at one digit.

#include "problems/generators.h"
#include "problems/size_rules.h"

namespace hissan {
namespace {

using sizes::boundedBlock;

constexpr Block kFourByOne = boundedBlock(1, 4, kSetSize);
constexpr Block kFiveByOne = boundedBlock(1, 5, kSetSize);
constexpr Block kSixByOne = boundedBlock(1, 6, kSetSize);
constexpr Block kThreeByTwo = boundedBlock(2, 3, kSetSize);
constexpr Block kFourByTwo = boundedBlock(2, 4, kSetSize);
constexpr Block kFiveByTwo = boundedBlock(2, 5, kSetSize);
constexpr Block kFourByThree = boundedBlock(3, 4, kSetSize);
constexpr Block kFiveByThree = boundedBlock(3, 5, kSetSize);
constexpr Block kFiveByFour = boundedBlock(4, 5, kSetSize);
constexpr Block kSixByFour = boundedBlock(4, 6, kSetSize);

// With one-digit quotients the quotient says little; the divisor's leading
// digits keep neighbours apart instead.
constexpr Block kTwoByTwo{.rule = EqualSizeRule{.base = 10}, .key = Key::DivisorTens, .slots = kSetSize};
constexpr Block kThreeByThree{.rule = EqualSizeRule{.base = 100}, .key = Key::DivisorTens, .slots = kSetSize};

}  // namespace

void Button24Click(ProblemState& state) { runSingle(state, kFourByOne); }
void Button25Click(ProblemState& state) { runSingle(state, kFiveByOne); }
void Button26Click(ProblemState& state) { runSingle(state, kSixByOne); }
void Button32Click(ProblemState& state) { runSingle(state, kTwoByTwo); }
void Button19Click(ProblemState& state) { runSingle(state, kThreeByTwo); }
void Button20Click(ProblemState& state) { runSingle(state, kFourByTwo); }
void Button28Click(ProblemState& state) { runSingle(state, kFiveByTwo); }
void Button33Click(ProblemState& state) { runSingle(state, kThreeByThree); }
void Button21Click(ProblemState& state) { runSingle(state, kFourByThree); }
void Button22Click(ProblemState& state) { runSingle(state, kFiveByThree); }
void Button29Click(ProblemState& state) { runSingle(state, kFiveByFour); }
void Button23Click(ProblemState& state) { runSingle(state, kSixByFour); }

}  // namespace hissan
