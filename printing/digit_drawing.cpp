// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/digit_drawing.h"

#include "printing/pictures.h"
#include "printing/sheet_layout.h"

namespace hissan {

// Draws numbers digit by digit: drawDividendDigits and drawDivisorDigits check the range and find
// the first cell, drawDigitsFrom walks the digits, and drawDigit writes each one as text under its
// stretched picture. The PictureSlot each call returns is passed into the next, so a digit without
// a picture repeats the one before it.
PictureSlot drawDigitsFrom(DrawingSurface& surface, DigitSize size, std::int32_t value, std::int32_t count,
                           std::int32_t x, std::int32_t y, PictureSlot shown) {
  // power becomes 10^(count − 1); value 42 with count 4 gives power 1000 and the digits 0, 0, 4,
  // 2, leading zeros included.
  std::int32_t power = 1;
  for (std::int32_t i = 1; i < count; ++i) power *= 10;
  std::int32_t rest = value;
  for (; power > 0; power /= 10) {
    shown = drawDigit(surface, DigitCell{rest / power, x, y, size}, shown);
    rest %= power;
    // Cells advance by the height, not the width, so neighbouring digits stand one height apart.
    x += size.height;
  }
  return shown;
}

PictureSlot print02Click(std::int32_t value, PictureSlot shown) {
  const PictureSlot slot = digitPictureSlot(value);
  return slot != kNoPicture ? slot : shown;
}

void print01Click(DrawingSurface& surface, const DigitCell& cell) {
  const DigitSize& size = cell.size;
  surface.setFont(kDigitFont, size.height / 5 + size.height);
  // For a value of 10 or more only the font is set, and it stays in force for any later text.
  if (cell.value < 10) {
    surface.textOut(cell.left + size.width / 10, cell.top - size.height / 20, std::to_string(cell.value));
  }
}

PictureSlot drawDigit(DrawingSurface& surface, const DigitCell& cell, PictureSlot shown) {
  const PictureSlot picture = print02Click(cell.value, shown);
  print01Click(surface, cell);
  surface.stretchPicture(picture,
                         {cell.left, cell.top, cell.left + cell.size.width, cell.top + cell.size.height});
  return picture;
}

PictureSlot drawDivisorDigits(DrawingSurface& surface, DigitSize size, std::int32_t value, std::int32_t unitsLeft,
                              std::int32_t y, PictureSlot shown) {
  if (value < 0 || value > 9999) return shown;
  const std::int32_t count = digitCount(value, 4);
  // Steps back count − 1 cells so that the units digit lands at unitsLeft: three digits of height
  // 50 start at unitsLeft − 100.
  return drawDigitsFrom(surface, size, value, count, unitsLeft - (count - 1) * size.height, y, shown);
}

PictureSlot drawDividendDigits(DrawingSurface& surface, DigitSize size, std::int32_t value,
                               std::int32_t leadingLeft, std::int32_t y, PictureSlot shown) {
  if (value < 1 || value > 9999999) return shown;
  const std::int32_t count = digitCount(value, 7);
  shown = drawDigitsFrom(surface, size, value, count, leadingLeft, y, shown);
  // The handwritten 0 in the units place of a 7-digit dividend is marked by
  // the typeset 0 (in the font the last digit left in force) on top of it.
  if (count == 7 && value % 10 == 0) surface.textOut(leadingLeft + 6 * size.height, y, "0");
  return shown;
}

}  // namespace hissan
