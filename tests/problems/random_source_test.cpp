// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The random source: uniform draws over 0 .. n-1, refusal of empty ranges,
// seeded streams that repeat, and the draw that makes them the same with
// every C++ library.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "problems/random_source.h"
#include "problems/uniform_below.h"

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

// A 64-bit engine that returns given outputs, to reach the draw's rejection.
struct ScriptedEngine {
  using result_type = std::uint64_t;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
  result_type operator()() { return outputs.at(used++); }

  std::vector<result_type> outputs;
  std::size_t used = 0;
};

struct RejectionCase {
  std::int32_t n;
  std::vector<std::uint64_t> outputs;
  std::int32_t value;
};

// Each output's low half of output * n is named; 2^64 mod n is the
// threshold below which an output is drawn again.
const std::vector<RejectionCase> kRejectionCases{
    {1, {0}, 0},                              // threshold 0: nothing is drawn again
    {3, {0, 1ULL << 63}, 1},                  // low 0 < 1: again; then high = 1
    {10, {0x199999999999999a, 0x6666666666666667}, 4},  // low 4 < 6: again; low 6 is kept
    {2147483647, {0x3ffffffe7ffffffd, 0xfffffffdfffffffc}, 2147483646},  // low 3 < 4; low 4 kept
};

TEST(UniformBelow, DrawsAgainExactlyBelowTwoToTheSixtyFourModN) {
  for (const RejectionCase& c : kRejectionCases) {
    ScriptedEngine engine{c.outputs};
    EXPECT_EQ(uniformBelow(engine, c.n), c.value) << "n = " << c.n;
    EXPECT_EQ(engine.used, c.outputs.size()) << "n = " << c.n;
  }
}

// The draw is GCC's: with its library, the library's own distribution must
// give the same values from the same engine output, rejections included.
#if defined(__GLIBCXX__)
TEST(UniformBelow, MatchesGccsUniformIntDistribution) {
  for (const RejectionCase& c : kRejectionCases) {
    ScriptedEngine engine{c.outputs};
    std::uniform_int_distribution<std::int32_t> library(0, c.n - 1);
    EXPECT_EQ(library(engine), c.value) << "n = " << c.n;
    EXPECT_EQ(engine.used, c.outputs.size()) << "n = " << c.n;
  }
  for (const std::int32_t n : {1, 2, 7, 10, 90, 300, 900, 65536, 1000000, 2147483647}) {
    std::mt19937_64 ours(n);
    std::mt19937_64 theirs(n);
    std::uniform_int_distribution<std::int32_t> library(0, n - 1);
    int differing = 0;
    for (int k = 0; k < 100000; ++k) differing += uniformBelow(ours, n) != library(theirs) ? 1 : 0;
    EXPECT_EQ(differing, 0) << "n = " << n;
    EXPECT_EQ(ours, theirs) << "the engines ran apart, n = " << n;
  }
}
#endif

}  // namespace
}  // namespace hissan
