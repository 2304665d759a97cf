// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures the sheets are drawn from, slot by slot: which slot holds
// which digit, sign, name-box part or illustration, the asset file it comes
// from and the pixel size it stands for. Every part of the program (the
// drawing code, the trace, the picture store, the overview sheet of
// scripts/contact-sheet.sh through `hissan pictures`) reads this one table.

#include <array>
#include <cstdint>
#include <string_view>

#include "printing/surface.h"

namespace hissan {

enum class PictureKind : std::uint8_t { Illustration, Digit, Sign, NameLabel, NameBracket };

struct PictureEntry {
  PictureSlot slot;         // Image1 .. Image50
  PictureKind kind;
  std::int32_t number;      // the digit, the illustration's number, 0 otherwise
  std::string_view asset;   // below assets/
  std::string_view name;    // what it shows, for people
  std::int32_t width;       // the pixel size it stands for; the asset may be
  std::int32_t height;      // larger, in the same proportions
};

inline constexpr std::int32_t kPictureSlots = 50;
inline constexpr std::int32_t kIllustrationCount = 32;

namespace picture_rows {
using enum PictureKind;
constexpr PictureEntry illustration(PictureSlot slot, std::int32_t n, std::string_view asset,
                                    std::string_view name) {
  return {slot, Illustration, n, asset, name, 120, 120};
}
constexpr PictureEntry digit(PictureSlot slot, std::int32_t d, std::string_view asset) {
  return {slot, Digit, d, asset, asset.substr(13, 1), 101, 142};
}
constexpr PictureEntry sign(PictureSlot slot, std::string_view asset, std::string_view name) {
  return {slot, Sign, 0, asset, name, 101, 142};
}
}  // namespace picture_rows

// The slot numbers are how the whole program names the pictures, so the
// interleaving of illustrations, digits and signs is deliberate.
inline constexpr std::array<PictureEntry, kPictureSlots> kPictures = [] {
  using namespace picture_rows;
  return std::array<PictureEntry, kPictureSlots>{{
      illustration(1, 1, "illustrations/01.svg", "pig"),
      illustration(2, 2, "illustrations/02.svg", "iris"),
      illustration(3, 3, "illustrations/03.svg", "daikon"),
      illustration(4, 4, "illustrations/04.svg", "book and pencil"),
      illustration(5, 5, "illustrations/05.svg", "school"),
      illustration(6, 6, "illustrations/06.svg", "leaf"),
      illustration(7, 7, "illustrations/07.svg", "hyacinth"),
      illustration(8, 8, "illustrations/08.svg", "chick"),
      illustration(9, 9, "illustrations/09.svg", "monkey notebook"),
      illustration(10, 10, "illustrations/10.svg", "firefly"),
      digit(11, 1, "digits/digit-1.png"),
      digit(12, 2, "digits/digit-2.png"),
      digit(13, 3, "digits/digit-3.png"),
      digit(14, 4, "digits/digit-4.png"),
      digit(15, 5, "digits/digit-5.png"),
      digit(16, 6, "digits/digit-6.png"),
      digit(17, 7, "digits/digit-7.png"),
      digit(18, 8, "digits/digit-8.png"),
      digit(19, 9, "digits/digit-9.png"),
      digit(20, 0, "digits/digit-0.png"),
      illustration(21, 11, "illustrations/11.svg", "rice"),
      illustration(22, 12, "illustrations/12.svg", "chair"),
      illustration(23, 13, "illustrations/13.svg", "snail"),
      illustration(24, 14, "illustrations/14.svg", "cake"),
      illustration(25, 15, "illustrations/15.svg", "strawberry cake"),
      illustration(26, 16, "illustrations/16.svg", "eraser"),
      illustration(27, 17, "illustrations/17.svg", "chrysanthemum"),
      illustration(28, 18, "illustrations/18.svg", "balloon"),
      illustration(29, 19, "illustrations/19.svg", "fox"),
      illustration(30, 20, "illustrations/20.svg", "T-shirt"),
      sign(31, "signs/equals.png", "="),
      sign(32, "signs/plus.png", "+"),
      sign(33, "signs/minus.png", "−"),
      sign(34, "signs/times.png", "×"),
      sign(35, "signs/divide.png", "÷"),
      illustration(36, 21, "illustrations/21.svg", "mandarin"),
      illustration(37, 22, "illustrations/22.svg", "mug"),
      illustration(38, 23, "illustrations/23.svg", "apple"),
      illustration(39, 24, "illustrations/24.svg", "fish"),
      illustration(40, 25, "illustrations/25.svg", "cherry blossom"),
      {41, NameLabel, 0, "namebox/label.png", "なまえ", 300, 100},
      {42, NameBracket, 0, "namebox/bracket-open.png", "（", 35, 113},
      {43, NameBracket, 0, "namebox/bracket-close.png", "）", 35, 113},
      illustration(44, 26, "illustrations/26.svg", "lion-dance head"),
      illustration(45, 27, "illustrations/27.svg", "sushi"),
      illustration(46, 28, "illustrations/28.svg", "taxi"),
      illustration(47, 29, "illustrations/29.svg", "V sign"),
      illustration(48, 30, "illustrations/30.svg", "rabbit"),
      illustration(49, 31, "illustrations/31.svg", "leaping rabbit"),
      illustration(50, 32, "illustrations/32.svg", "cow"),
  }};
}();

// The entry of a slot; nullptr outside 1..50.
constexpr const PictureEntry* pictureAt(PictureSlot slot) {
  if (slot < 1 || slot > kPictureSlots) return nullptr;
  return &kPictures[static_cast<std::size_t>(slot - 1)];
}

// The slot of the picture of one kind and number; kNoPicture when none.
constexpr PictureSlot findPicture(PictureKind kind, std::int32_t number) {
  for (const PictureEntry& p : kPictures) {
    if (p.kind == kind && p.number == number) return p.slot;
  }
  return kNoPicture;
}

// The handwritten digit 0..9; kNoPicture for anything else.
constexpr PictureSlot digitPictureSlot(std::int32_t digit) {
  return digit >= 0 && digit <= 9 ? findPicture(PictureKind::Digit, digit) : kNoPicture;
}

// Illustration n (1..32); kNoPicture for any other n.
constexpr PictureSlot illustrationSlot(std::int32_t n) {
  return n >= 1 && n <= kIllustrationCount ? findPicture(PictureKind::Illustration, n) : kNoPicture;
}

// The name box: the handwritten label and its two brackets.
inline constexpr PictureSlot kNameLabelPicture = 41;
inline constexpr PictureSlot kNameOpenPicture = 42;
inline constexpr PictureSlot kNameClosePicture = 43;

static_assert(pictureAt(kNameLabelPicture)->kind == PictureKind::NameLabel);
static_assert(pictureAt(kNameOpenPicture)->name == "（" && pictureAt(kNameClosePicture)->name == "）");
static_assert([] {
  for (PictureSlot s = 1; s <= kPictureSlots; ++s) {
    if (pictureAt(s)->slot != s) return false;
  }
  return true;
}(), "every row stands at its own slot");

}  // namespace hissan
