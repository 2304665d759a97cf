// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two shuffled sets. Run once with the exchanges turned into the identity
// to see the blocks in fill order, and once as they are: the real set must be
// exactly the block order put through the recorded exchanges.

#include <gtest/gtest.h>

#include <ostream>
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "support/random_sources.h"
#include "problem_checks.h"
#include "problems/generators.h"

namespace hissan {
namespace {

using namespace testing;

struct MixedCase {
  std::string name;
  void (*generate)(ProblemState&);
  std::int32_t count;
  std::int32_t blockSize;
  KeyOf key;
  bool (*inBlock)(std::int32_t block, const DivisionProblem&);  // block from 0
};

// Names the case in gtest output instead of dumping its bytes.
void PrintTo(const MixedCase& c, std::ostream* os) { *os << c.name; }

bool majorClassBlock(std::int32_t block, const DivisionProblem& p) {
  switch (block) {
    case 0: return rowOne(p);
    case 1: return rowTwo(p) && p.divisor <= 8;
    case 2: return rowThree(p) && p.divisor <= 8;
    default: return false;
  }
}

bool sizeMixBlock(std::int32_t block, const DivisionProblem& p) {
  return fitsBlock(p, kSizeMixBlocks[static_cast<std::size_t>(block)]);
}

const MixedCase kMixed[] = {
    {"Button15Click", Button15Click, 300, 100, leadingDigit, majorClassBlock},
    {"Button30Click", Button30Click, 220, 20, quotientTens, sizeMixBlock},
};

class MixedSet : public ::testing::TestWithParam<MixedCase> {};

TEST_P(MixedSet, BlocksFollowTheirRulesWithOneKeyAcrossBoundaries) {
  const MixedCase& c = GetParam();
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    auto [state, tap] = stateWith<TapRandomSource>(seed, c.count, true);
    c.generate(state);
    for (std::int32_t i = 1; i <= c.count; ++i) {
      const DivisionProblem& p = state.slot(i);
      ASSERT_TRUE(isSound(p)) << describe(p);
      ASSERT_TRUE(c.inBlock((i - 1) / c.blockSize, p)) << describe(p) << " in slot " << i;
      if (i > 1) {
        ASSERT_NE(c.key(p), c.key(state.slot(i - 1))) << "slots " << i - 1 << " and " << i;
      }
    }
  }
}

TEST_P(MixedSet, EndsWithCountExchangesOverTheWholeSet) {
  const MixedCase& c = GetParam();
  auto [ordered, orderedTap] = stateWith<TapRandomSource>(std::uint64_t{8}, c.count, true);
  auto [mixed, mixedTap] = stateWith<TapRandomSource>(std::uint64_t{8}, c.count, false);
  c.generate(ordered);
  c.generate(mixed);

  // The exchanges are the last draws and there are exactly count of them.
  const auto& calls = mixedTap->calls;
  ASSERT_EQ(mixedTap->partners.size(), static_cast<std::size_t>(c.count));
  EXPECT_TRUE(std::all_of(calls.end() - c.count, calls.end(), [&](std::int32_t n) { return n == c.count; }));
  EXPECT_EQ(std::count(calls.begin(), calls.end(), c.count), c.count);

  for (std::int32_t i = 1; i <= c.count; ++i) {
    std::swap(ordered.slot(i), ordered.slot(mixedTap->partners[static_cast<std::size_t>(i - 1)]));
  }
  EXPECT_EQ(ordered.ProblemTable, mixed.ProblemTable);
  // Partners near the start are drawn too, not only i .. count.
  const auto& j = mixedTap->partners;
  EXPECT_TRUE(std::any_of(j.begin() + c.count / 2, j.end(), [&](std::int32_t v) { return v <= c.count / 4; }));
}

INSTANTIATE_TEST_SUITE_P(Both, MixedSet, ::testing::ValuesIn(kMixed),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace hissan
