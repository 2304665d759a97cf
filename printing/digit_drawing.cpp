// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/digit_drawing.h"

#include "printing/pictures.h"
#include "printing/sheet_layout.h"

namespace hissan {

void drawDigitsFrom(AppState& state, DrawingSurface& surface, std::int32_t value, std::int32_t count,
                    std::int32_t x, std::int32_t y) {
  std::int32_t power = 1;
  for (std::int32_t i = 1; i < count; ++i) power *= 10;
  std::int32_t rest = value;
  for (; power > 0; power /= 10) {
    drawDigit(state, surface, rest / power, x, y);
    rest %= power;
    x += state.digitHeight;
  }
}

void print02Click(AppState& state) {
  const PictureSlot slot = digitPictureSlot(state.digitValue);
  if (slot != kNoPicture) state.image = slot;
}

void print01Click(AppState& state, DrawingSurface& surface) {
  surface.setFont(kDigitFont, state.digitHeight / 5 + state.digitHeight);
  if (state.digitValue < 10) {
    surface.textOut(state.digitLeft + state.digitWidth / 10, state.digitTop - state.digitHeight / 20,
                    std::to_string(state.digitValue));
  }
}

void drawDigit(AppState& state, DrawingSurface& surface, std::int32_t value, std::int32_t x, std::int32_t y) {
  state.digitValue = value;
  print02Click(state);
  state.digitLeft = x;
  state.digitTop = y;
  print01Click(state, surface);
  surface.stretchPicture(state.image, {x, y, x + state.digitWidth, y + state.digitHeight});
}

void drawDivisorDigits(AppState& state, DrawingSurface& surface, std::int32_t value, std::int32_t unitsLeft,
                       std::int32_t y) {
  if (value < 0 || value > 9999) return;
  const std::int32_t count = digitCount(value, 4);
  drawDigitsFrom(state, surface, value, count, unitsLeft - (count - 1) * state.digitHeight, y);
}

void drawDividendDigits(AppState& state, DrawingSurface& surface, std::int32_t value, std::int32_t leadingLeft,
                        std::int32_t y) {
  if (value < 1 || value > 9999999) return;
  const std::int32_t count = digitCount(value, 7);
  drawDigitsFrom(state, surface, value, count, leadingLeft, y);
  // The handwritten 0 in the units place of a 7-digit dividend is marked by
  // the typeset 0 (in the font the last digit left in force) on top of it.
  if (count == 7 && value % 10 == 0) surface.textOut(leadingLeft + 6 * state.digitHeight, y, "0");
}

}  // namespace hissan
