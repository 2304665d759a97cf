// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/illustration.h"

#include <gtest/gtest.h>

#include <set>

#include "printing/pictures.h"
#include "printing_test_support.h"

namespace hissan {
namespace {

TEST(IllustrationSlots, ThirtyTwoDistinctIllustrationSlots) {
  struct Range {
    std::int32_t firstNumber, lastNumber;
    PictureSlot firstSlot;
  };
  // Illustrations 1–10 sit in slots 1–10, 11–20 in slots 21–30, 21–25 in slots 36–40, and 26–32 in
  // slots 44–50. This puts the last one at slot 50, as the static_assert checks.
  const Range ranges[] = {{1, 10, 1}, {11, 20, 21}, {21, 25, 36}, {26, 32, 44}};
  for (const Range& range : ranges) {
    for (std::int32_t n = range.firstNumber; n <= range.lastNumber; ++n) {
      EXPECT_EQ(illustrationSlot(n), range.firstSlot + (n - range.firstNumber)) << "illustration " << n;
    }
  }
  std::set<PictureSlot> distinct;
  for (std::int32_t n = 1; n <= kIllustrationCount; ++n) {
    distinct.insert(illustrationSlot(n));
    EXPECT_EQ(pictureAt(illustrationSlot(n))->kind, PictureKind::Illustration) << n;
  }
  EXPECT_EQ(distinct.size(), std::size_t{32});
  // Numbers outside 1..32 have no slot.
  EXPECT_EQ(illustrationSlot(0), kNoPicture);
  EXPECT_EQ(illustrationSlot(33), kNoPicture);
  static_assert(illustrationSlot(32) == 50);
}

// Each call reseeds, draws once below 32 and copies illustration 1 + draw.
TEST(Print03Click, ReseedsAndCopiesTheDrawnIllustration) {
  std::vector<std::int32_t> draws;
  for (std::int32_t d = 0; d < kIllustrationCount; ++d) draws.push_back(d);
  // The scripted source answers 0, 1, …, 31 in turn. So draw d must give illustration d + 1, each
  // call must reseed exactly once, and every draw must ask for a range of 32.
  auto source = std::make_unique<testing::ScriptedRandomSource>(draws);
  const testing::ScriptedRandomSource& random = *source;
  for (std::int32_t d = 0; d < kIllustrationCount; ++d) {
    EXPECT_EQ(print03Click(*source), illustrationSlot(d + 1)) << "draw " << d;
    EXPECT_EQ(random.reseeds(), d + 1);
  }
  EXPECT_EQ(random.ranges(), std::vector<std::int32_t>(kIllustrationCount, 32));
}

}  // namespace
}  // namespace hissan
