// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "＊" categories: any dividend size by one-digit divisors, and the
// 220-problem mix of size categories.

#include "problems/generators.h"
#include "problems/size_rules.h"

namespace hissan {
namespace {

using sizes::boundedBlock;
using sizes::largestOfDigits;

// A size draw picks one of six dividend bounds, two to seven digits, with
// equal chances; no no-repeat key, so neighbours may be equal.
constexpr Block kAnyByOne{
    .rule = BoundedRule{.divisorBound = largestOfDigits(1),
                        .dividendBounds = {largestOfDigits(2), largestOfDigits(3), largestOfDigits(4),
                                           largestOfDigits(5), largestOfDigits(6), largestOfDigits(7)},
                        .sizes = 6},
    .key = Key::None,
    .slots = kSetSize,
};

// Eleven blocks of twenty: the ten bounded size categories and six digits by
// three, which has no button of its own.
constexpr std::int32_t kPerBlock = 20;
constexpr std::array<Block, 11> kSizeMix{
    boundedBlock(1, 4, kPerBlock), boundedBlock(1, 5, kPerBlock), boundedBlock(1, 6, kPerBlock),
    boundedBlock(3, 4, kPerBlock), boundedBlock(3, 5, kPerBlock), boundedBlock(3, 6, kPerBlock),
    boundedBlock(2, 3, kPerBlock), boundedBlock(2, 4, kPerBlock), boundedBlock(2, 5, kPerBlock),
    boundedBlock(4, 5, kPerBlock), boundedBlock(4, 6, kPerBlock),
};

}  // namespace

void Button31Click(ProblemState& state) { runSingle(state, kAnyByOne); }
void Button30Click(ProblemState& state) { runMixed(state, kSizeMix); }

}  // namespace hissan
