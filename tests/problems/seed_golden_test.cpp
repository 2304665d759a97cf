// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a seed means, written down: the first draws of a few seeds and a few
// problems of one set per kind of generator. A seed printed on a sheet must
// make that sheet again on any computer, with any C++ library and in any
// later version, so any change here changes every seed's set and fails.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "problem_checks.h"
#include "problems/categories.h"
#include "problems/random_source.h"

namespace hissan {
namespace {

struct SeedDraws {
  std::uint64_t seed;
  std::vector<std::int32_t> draws;  // kRanges twice over
};

// n = 1 is in the list: it must use an engine output too, or every later
// draw would shift.
constexpr std::int32_t kRanges[] = {1, 2, 7, 10, 90, 300, 900, 65536, 1000000, 2147483647};

const std::vector<SeedDraws> kSeedDraws{
    {0, {0, 0, 3, 4, 5, 83, 711, 39126, 816454, 346771385,  //
         0, 1, 3, 9, 79, 195, 637, 34930, 6971, 539116988}},
    {12345, {0, 0, 3, 2, 53, 43, 650, 32834, 300337, 1880892920,  //
             0, 0, 5, 0, 30, 196, 523, 50823, 335095, 765958283}},
    {18446744073709551615ULL, {0, 0, 3, 1, 3, 119, 68, 606, 206453, 1175495970,  //
                               0, 0, 6, 8, 14, 43, 545, 6964, 569025, 486356182}},
};

TEST(SeedGolden, FirstDrawsOfASeed) {
  for (const SeedDraws& expected : kSeedDraws) {
    auto source = makeSeededRandomSource(expected.seed);
    std::vector<std::int32_t> draws;
    for (int round = 0; round < 2; ++round) {
      for (const std::int32_t n : kRanges) draws.push_back(source->randomBelow(n));
    }
    EXPECT_EQ(draws, expected.draws) << "seed " << expected.seed;
  }
}

struct SeedSet {
  std::string_view category;
  std::uint64_t seed;
  std::int32_t count;
  std::vector<DivisionProblem> firstThreeAndLast;  // divisor, dividend, quotient, remainder
};

// One category per kind of rule, the shuffled mixes among them, drawn each
// slot afresh: the sets of the codes of the first format.
const std::vector<SeedSet> kSeedSets{
    {"mix", 1, 300, {{6, 380, 63, 2}, {2, 81, 40, 1}, {2, 917, 458, 1}, {8, 214, 26, 6}}},
    {"3-3q-mid0", 2, 300, {{3, 306, 102, 0}, {2, 803, 401, 1}, {2, 209, 104, 1}, {2, 408, 204, 0}}},
    {"facts", 3, 300, {{7, 55, 7, 6}, {8, 62, 7, 6}, {9, 50, 5, 5}, {4, 11, 2, 3}}},
    {"*/1", 4, 300, {{8, 95, 11, 7}, {4, 7716, 1929, 0}, {5, 292216, 58443, 1}, {9, 77, 8, 5}}},
    {"*/*", 5, 220, {{71, 942190, 13270, 20}, {4265, 182213, 42, 3083}, {5325, 50528, 9, 2603}, {905, 90565, 100, 65}}},
    {"2/2", 6, 300, {{30, 86, 2, 26}, {17, 57, 3, 6}, {22, 72, 3, 6}, {31, 89, 2, 27}}},
    {"5/3", 7, 300, {{270, 7656, 28, 96}, {181, 30963, 171, 12}, {593, 37661, 63, 302}, {398, 66300, 166, 232}}},
    // Drills draw without repeats and take 0 steps without a guess.
    {"3/2-2q-k9", 18446744073709551615ULL, 300,
     {{43, 852, 19, 35}, {16, 602, 37, 10}, {44, 867, 19, 31}, {19, 515, 27, 2}}},
};

// The same kinds drawn without repeats, and a category whose 60 problems
// make the set start over four times.
const std::vector<SeedSet> kNoRepeatSets{
    {"mix", 1, 300, {{2, 41, 20, 1}, {8, 301, 37, 5}, {2, 75, 37, 1}, {4, 54, 13, 2}}},
    {"3-3q-mid0", 2, 300, {{3, 306, 102, 0}, {4, 826, 206, 2}, {4, 436, 109, 0}, {2, 219, 109, 1}}},
    {"facts", 3, 300, {{7, 55, 7, 6}, {8, 62, 7, 6}, {9, 50, 5, 5}, {4, 37, 9, 1}}},
    {"*/1", 4, 300, {{8, 95, 11, 7}, {4, 7716, 1929, 0}, {5, 292216, 58443, 1}, {8, 1148, 143, 4}}},
    {"*/*", 5, 220, {{71, 942190, 13270, 20}, {4265, 182213, 42, 3083}, {5325, 50528, 9, 2603}, {905, 90565, 100, 65}}},
    {"2/2", 6, 300, {{30, 86, 2, 26}, {17, 57, 3, 6}, {22, 72, 3, 6}, {38, 41, 1, 3}}},
    {"5/3", 7, 300, {{270, 7656, 28, 96}, {181, 30963, 171, 12}, {593, 37661, 63, 302}, {398, 66300, 166, 232}}},
    {"2-end0", 8, 300, {{8, 82, 10, 2}, {5, 54, 10, 4}, {2, 60, 30, 0}, {8, 81, 10, 1}}},
    // The drills draw alike either way.
    {"3/2-2q-k9", 18446744073709551615ULL, 300,
     {{43, 852, 19, 35}, {16, 602, 37, 10}, {44, 867, 19, 31}, {19, 515, 27, 2}}},
};

void expectSets(const std::vector<SeedSet>& sets, SetDraw draw) {
  for (const SeedSet& expected : sets) {
    const Category* category = findCategory(expected.category);
    ASSERT_NE(category, nullptr) << expected.category;
    ProblemState state(makeSeededRandomSource(expected.seed));
    state.draw = draw;
    category->generate(state);
    ASSERT_EQ(state.problemCount, expected.count) << expected.category;
    std::vector<std::string> got;
    for (const std::int32_t k : {1, 2, 3, state.problemCount}) got.push_back(testing::describe(state.slot(k)));
    std::vector<std::string> want;
    for (const DivisionProblem& p : expected.firstThreeAndLast) want.push_back(testing::describe(p));
    EXPECT_EQ(got, want) << expected.category << " seed " << expected.seed;
  }
}

TEST(SeedGolden, SetOfASeed) {
  expectSets(kSeedSets, SetDraw::EachSlotAfresh);
  expectSets(kNoRepeatSets, SetDraw::NoRepeats);
}

}  // namespace
}  // namespace hissan
