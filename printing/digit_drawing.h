// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Handwritten digits: each digit is written as text in a textbook font and
// then covered by the stretched picture of the handwritten digit. The digit
// being drawn travels through AppState (digitValue, digitLeft, digitTop,
// digitWidth, digitHeight) and the scratch slot `image`.

#include <cstdint>
#include <string>

#include "printing/app_state.h"
#include "printing/surface.h"

namespace hissan {

// Font of the typeset digit under each handwritten picture.
inline constexpr const char* kDigitFont = "HGS教科書体";

// Puts the slot of the picture of state.digitValue into state.image; a value
// outside 0..9 leaves image as it is. Draws nothing.
void print02Click(AppState& state);

// Sets the digit font (height digitHeight / 5 + digitHeight) and, for a
// digitValue below 10, writes it a tenth of the cell width right of the
// cell and a twentieth of its height above it.
void print01Click(AppState& state, DrawingSurface& surface);

// One digit: choose its picture, write its text, stretch the picture over
// the cell (x, y) - (x + digitWidth, y + digitHeight).
void drawDigit(AppState& state, DrawingSurface& surface, std::int32_t value, std::int32_t x, std::int32_t y);

// A number of `count` digits (leading zeros drawn when value has fewer),
// most significant first, each with drawDigit: the first at x, each next one
// digitHeight further right.
void drawDigitsFrom(AppState& state, DrawingSurface& surface, std::int32_t value, std::int32_t count,
                    std::int32_t x, std::int32_t y);

// Divisor 0..9999, right-aligned: the units digit's cell starts at
// unitsLeft. Anything outside that range draws nothing.
void drawDivisorDigits(AppState& state, DrawingSurface& surface, std::int32_t value, std::int32_t unitsLeft,
                       std::int32_t y);

// Dividend 1..9999999, left-aligned from leadingLeft. A 7-digit dividend
// ending in 0 gets the typeset "0" again on top of its last picture.
// Anything outside that range (0 included) draws nothing.
void drawDividendDigits(AppState& state, DrawingSurface& surface, std::int32_t value, std::int32_t leadingLeft,
                        std::int32_t y);

}  // namespace hissan
