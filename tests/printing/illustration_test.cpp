#include "printing/illustration.h"

#include <gtest/gtest.h>

#include <set>

#include "printing_test_support.h"

namespace hissan {
namespace {

TEST(IllustrationSlots, ThirtyTwoDistinctIllustrationSlots) {
  struct Range {
    std::int32_t firstNumber, lastNumber;
    PictureSlot firstSlot;
  };
  const Range ranges[] = {{1, 10, 1}, {11, 20, 21}, {21, 25, 36}, {26, 32, 44}};
  for (const Range& range : ranges) {
    for (std::int32_t n = range.firstNumber; n <= range.lastNumber; ++n) {
      EXPECT_EQ(illustrationSlot(n), range.firstSlot + (n - range.firstNumber)) << "illustration " << n;
    }
  }
  const std::set<PictureSlot> distinct(kIllustrationSlots.begin(), kIllustrationSlots.end());
  EXPECT_EQ(distinct.size(), kIllustrationSlots.size());
  EXPECT_EQ(illustrationSlot(0), kNoPicture);
  EXPECT_EQ(illustrationSlot(33), kNoPicture);
  static_assert(illustrationSlot(32) == 50);
}

// Each call reseeds, draws once below 32 and copies illustration 1 + draw.
TEST(Print03Click, ReseedsAndCopiesTheDrawnIllustration) {
  std::vector<std::int32_t> draws;
  for (std::int32_t d = 0; d < kIllustrationCount; ++d) draws.push_back(d);
  std::int32_t reseeds = 0;
  std::vector<std::int32_t> ranges;
  AppState state(std::make_unique<testing::ScriptedRandom>(draws, &reseeds, &ranges));
  for (std::int32_t d = 0; d < kIllustrationCount; ++d) {
    print03Click(state);
    EXPECT_EQ(state.image, kIllustrationSlots[static_cast<std::size_t>(d)]) << "draw " << d;
    EXPECT_EQ(reseeds, d + 1);
  }
  EXPECT_EQ(ranges, std::vector<std::int32_t>(kIllustrationCount, 32));
}

}  // namespace
}  // namespace hissan
