#pragma once
// The corner illustration: one of 32 line drawings, chosen at random for
// every sheet.

#include <array>
#include <cstdint>

#include "app_state.h"
#include "surface.h"

namespace hissan {

inline constexpr std::int32_t kIllustrationCount = 32;

// Store slot of illustration number n at index n - 1: illustrations 1..10
// sit in Image1..Image10, 11..20 in Image21..Image30, 21..25 in
// Image36..Image40 and 26..32 in Image44..Image50.
inline constexpr std::array<PictureSlot, kIllustrationCount> kIllustrationSlots = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10,  // 1..10
    21, 22, 23, 24, 25, 26, 27, 28, 29, 30,  // 11..20
    36, 37, 38, 39, 40,                      // 21..25
    44, 45, 46, 47, 48, 49, 50,              // 26..32
};

// Slot of illustration n (1..32); kNoPicture for any other n.
constexpr PictureSlot illustrationSlot(std::int32_t n) {
  if (n < 1 || n > kIllustrationCount) return kNoPicture;
  return kIllustrationSlots[static_cast<std::size_t>(n - 1)];
}

// Reseeds the shared random source, picks n = 1 + randomBelow(32) and puts
// illustration n into the scratch slot state.image.
void print03Click(AppState& state);

}  // namespace hissan
