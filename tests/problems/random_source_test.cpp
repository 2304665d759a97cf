// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The random source: uniform draws over 0 .. n-1, refusal of empty ranges,
// and seeded streams that repeat.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "problems/random_source.h"

namespace hissan {
namespace {

std::vector<std::int32_t> drawMany(RandomSource& source, std::int32_t n, int count) {
  std::vector<std::int32_t> values;
  for (int k = 0; k < count; ++k) values.push_back(source.randomBelow(n));
  return values;
}

struct ChiSquareCase {
  std::int32_t n;
  double critical;  // chi-square at p = 0.001 for n - 1 degrees of freedom
};

class RandomBelowUniform : public ::testing::TestWithParam<ChiSquareCase> {};

TEST_P(RandomBelowUniform, PassesChiSquareAndStaysInRange) {
  const auto [n, critical] = GetParam();
  auto source = makeSeededRandomSource(20240601);
  const int perValue = 2000;
  std::vector<int> counts(static_cast<std::size_t>(n), 0);
  for (const std::int32_t v : drawMany(*source, n, perValue * n)) {
    ASSERT_GE(v, 0);
    ASSERT_LT(v, n);
    ++counts[static_cast<std::size_t>(v)];
  }
  double chi = 0;
  for (const int c : counts) chi += double(c - perValue) * double(c - perValue) / perValue;
  EXPECT_LT(chi, critical) << "n = " << n;
}

INSTANTIATE_TEST_SUITE_P(SmallRanges, RandomBelowUniform,
                         ::testing::Values(ChiSquareCase{2, 10.83}, ChiSquareCase{3, 13.82},
                                           ChiSquareCase{7, 22.46}, ChiSquareCase{10, 27.88}));

TEST(RandomBelow, LargeRangesStayBelowN) {
  auto source = makeSeededRandomSource(5);
  for (const std::int32_t n : {1, 9999998, std::numeric_limits<std::int32_t>::max()}) {
    for (const std::int32_t v : drawMany(*source, n, 5000)) {
      ASSERT_GE(v, 0);
      ASSERT_LT(v, n);
    }
  }
}

TEST(RandomBelow, RefusesEmptyRanges) {
  auto source = makeSeededRandomSource(5);
  for (const std::int32_t n : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
    EXPECT_THROW(source->randomBelow(n), std::invalid_argument) << n;
  }
}

TEST(SeededSource, RepeatsAcrossSourcesAndChangesWithEachReseed) {
  auto a = makeSeededRandomSource(99);
  auto b = makeSeededRandomSource(99);
  const auto firstA = drawMany(*a, 1000000, 50);
  EXPECT_EQ(firstA, drawMany(*b, 1000000, 50));

  a->seedRandomFromClock();
  b->seedRandomFromClock();
  const auto secondA = drawMany(*a, 1000000, 50);
  EXPECT_EQ(secondA, drawMany(*b, 1000000, 50));
  EXPECT_NE(firstA, secondA);

  auto other = makeSeededRandomSource(100);
  EXPECT_NE(firstA, drawMany(*other, 1000000, 50));
}

TEST(ClockSource, TwoSourcesDiffer) {
  auto a = makeClockRandomSource();
  auto b = makeClockRandomSource();
  EXPECT_NE(drawMany(*a, 1000000, 20), drawMany(*b, 1000000, 20));
}

}  // namespace
}  // namespace hissan
