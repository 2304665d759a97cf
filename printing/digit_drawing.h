// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Handwritten digits: each digit is written as text in a textbook font and
// then covered by the stretched picture of the handwritten digit. Each call
// gets the cell it draws in and the picture shown last (a digit with no
// picture of its own shows that one again), and returns the picture it
// showed: the caller carries it to the next digit.

#include <cstdint>
#include <string>

#include "printing/surface.h"

namespace hissan {

// Font of the typeset digit under each handwritten picture.
inline constexpr const char* kDigitFont = "HGS教科書体";
// Font of the answer strip, and of the answer key's labels and heading.
inline constexpr const char* kAnswerFont = "FC数字書体05";

// The size of one digit's cell, in device pixels; in a number each next
// digit stands `height` further right.
struct DigitSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// One digit and the cell it is drawn in.
struct DigitCell {
  std::int32_t value = 0;
  std::int32_t left = 0;
  std::int32_t top = 0;
  DigitSize size;
};

// The picture of `value`; a value outside 0..9 has none and keeps `shown`.
// Draws nothing.
PictureSlot print02Click(std::int32_t value, PictureSlot shown);

// Sets the digit font (height size.height / 5 + size.height) and, for a
// value below 10, writes it a tenth of the cell width right of the cell and
// a twentieth of its height above it.
void print01Click(DrawingSurface& surface, const DigitCell& cell);

// One digit: choose its picture, write its text, stretch the picture over
// the cell. Returns the picture drawn.
PictureSlot drawDigit(DrawingSurface& surface, const DigitCell& cell, PictureSlot shown);

// A number of `count` digits (leading zeros drawn when value has fewer),
// most significant first, each with drawDigit: the first at x, each next one
// size.height further right. Returns the last picture drawn.
PictureSlot drawDigitsFrom(DrawingSurface& surface, DigitSize size, std::int32_t value, std::int32_t count,
                           std::int32_t x, std::int32_t y, PictureSlot shown);

// Divisor 0..9999, right-aligned: the units digit's cell starts at
// unitsLeft. Anything outside that range draws nothing (and returns shown).
PictureSlot drawDivisorDigits(DrawingSurface& surface, DigitSize size, std::int32_t value, std::int32_t unitsLeft,
                              std::int32_t y, PictureSlot shown);

// Dividend 1..9999999, left-aligned from leadingLeft. A 7-digit dividend
// ending in 0 gets the typeset "0" again on top of its last picture.
// Anything outside that range (0 included) draws nothing (and returns shown).
PictureSlot drawDividendDigits(DrawingSurface& surface, DigitSize size, std::int32_t value,
                               std::int32_t leadingLeft, std::int32_t y, PictureSlot shown);

}  // namespace hissan
