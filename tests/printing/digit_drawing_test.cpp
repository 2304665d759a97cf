// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/digit_drawing.h"

#include <gtest/gtest.h>

#include "printing/pictures.h"
#include "support/recording.h"
#include "printing_test_support.h"

namespace hissan {
namespace {

// Pictures are kDw wide and kDh tall. Neighbouring digit cells are placed kDh apart, the height
// rather than the width, so each picture covers 155 of a 218-pixel step.
constexpr std::int32_t kDh = 218;
constexpr std::int32_t kDw = 155;

constexpr DigitSize kSize{kDw, kDh};

// The digit pictures as drawn: (digit, left edge), read back from the slots.
std::vector<std::pair<std::int32_t, std::int32_t>> drawnDigits(const RecordingPrinter& printer) {
  std::vector<std::pair<std::int32_t, std::int32_t>> digits;
  for (const DrawCall& c : printer.callsOf(DrawOp::Picture)) {
    digits.emplace_back(c.picture == 20 ? 0 : c.picture - 10, c.rect.left);
  }
  return digits;
}

TEST(DrawDigit, TextThenPictureOverTheCell) {
  RecordingPrinter printer(4800, 6800);
  const PictureSlot shown = drawDigit(printer, DigitCell{3, 1000, 2000, kSize}, kNoPicture);
  // The picture's rectangle is the cell's corner plus the digit size: 1000 + 155 = 1155 and 2000 +
  // 218 = 2218. The call returns the slot it drew, 13, for the next call to reuse.
  const std::vector<DrawCall> expected = {
      DrawCall::font("HGS教科書体", 261),
      DrawCall::textAt(1015, 1990, "3"),
      DrawCall::stretch(13, {1000, 2000, 1155, 2218}),
  };
  EXPECT_EQ(printer.calls(), expected);
  EXPECT_EQ(shown, 13);
}

TEST(DrawDigit, PictureOfEachDigit) {
  // Zero lives in slot 20 and 1 to 9 in slots 11 to 19. Anything outside 0..9 has no picture.
  const std::pair<std::int32_t, PictureSlot> cases[] = {{0, 20}, {1, 11}, {3, 13}, {9, 19}, {10, kNoPicture},
                                                        {-1, kNoPicture}};
  for (const auto& [digit, slot] : cases) EXPECT_EQ(digitPictureSlot(digit), slot) << digit;
  for (std::int32_t digit = 0; digit <= 9; ++digit) {
    RecordingPrinter printer(4800, 6800);
    drawDigit(printer, DigitCell{digit, 0, 0, kSize}, kNoPicture);
    EXPECT_EQ(printer.calls().back().picture, digitPictureSlot(digit));
    EXPECT_EQ(printer.calls().at(1).text, std::to_string(digit));
    // The picture drawn over the typeset digit is the same digit's file.
    EXPECT_EQ(pictureAt(printer.calls().back().picture)->asset, "digits/digit-" + std::to_string(digit) + ".png");
  }
}

// A value with no picture shows the picture shown before it again, and no
// text is written for 10 or more; the font is set all the same.
TEST(DrawDigit, ValueWithoutPicture) {
  constexpr PictureSlot kIllustrationBefore = 23;
  // With no picture of its own, the value hands back the slot passed in, here illustration slot
  // 23.
  EXPECT_EQ(print02Click(10, kIllustrationBefore), kIllustrationBefore);

  RecordingPrinter printer(4800, 6800);
  print01Click(printer, DigitCell{10, 0, 0, kSize});
  EXPECT_EQ(printer.calls(), std::vector<DrawCall>{DrawCall::font("HGS教科書体", 261)});

  RecordingPrinter drawn(4800, 6800);
  // The earlier picture is stretched over this cell's box in place of a digit.
  EXPECT_EQ(drawDigit(drawn, DigitCell{10, 100, 200, kSize}, kIllustrationBefore), kIllustrationBefore);
  EXPECT_EQ(drawn.calls().back(), DrawCall::stretch(kIllustrationBefore, {100, 200, 100 + kDw, 200 + kDh}));
}

TEST(DrawDivisorDigits, RightAlignedOnTheUnitsCell) {
  constexpr std::int32_t xu = 1000;
  struct Case {
    std::int32_t value;
    std::vector<std::pair<std::int32_t, std::int32_t>> digits;
  };
  // Right-aligned on xu: for 305, the 5 sits at xu, the 0 at xu - 218 and the 3 at xu - 436. Zero
  // still draws one digit. Values above four digits or below zero draw nothing.
  const Case cases[] = {
      {7, {{7, xu}}},
      {0, {{0, xu}}},
      {42, {{4, xu - kDh}, {2, xu}}},
      {305, {{3, xu - 2 * kDh}, {0, xu - kDh}, {5, xu}}},
      {1234, {{1, xu - 3 * kDh}, {2, xu - 2 * kDh}, {3, xu - kDh}, {4, xu}}},
      {9999, {{9, xu - 3 * kDh}, {9, xu - 2 * kDh}, {9, xu - kDh}, {9, xu}}},
      {10000, {}},
      {-1, {}},
  };
  for (const Case& c : cases) {
    RecordingPrinter printer(4800, 6800);
    drawDivisorDigits(printer, kSize, c.value, xu, 500, kNoPicture);
    EXPECT_EQ(drawnDigits(printer), c.digits) << c.value;
    EXPECT_EQ(printer.count(DrawOp::Text), static_cast<std::ptrdiff_t>(c.digits.size())) << c.value;
  }
}

TEST(DrawDividendDigits, LeftAlignedFromTheLeadingCell) {
  constexpr std::int32_t xl = 771;
  struct Case {
    std::int32_t value;
    std::vector<std::int32_t> digits;  // at xl, xl + Dh, ...
  };
  // Left-aligned from xl, one kDh per digit. Unlike the divisor, 0 draws nothing, as do negatives
  // and anything past seven digits.
  const Case cases[] = {
      {5, {5}},
      {95, {9, 5}},
      {100, {1, 0, 0}},
      {1234567, {1, 2, 3, 4, 5, 6, 7}},
      {9999999, {9, 9, 9, 9, 9, 9, 9}},
      {0, {}},
      {-4, {}},
      {10000000, {}},
  };
  for (const Case& c : cases) {
    RecordingPrinter printer(4800, 6800);
    drawDividendDigits(printer, kSize, c.value, xl, 896, kNoPicture);
    std::vector<std::pair<std::int32_t, std::int32_t>> expected;
    for (std::size_t i = 0; i < c.digits.size(); ++i) {
      expected.emplace_back(c.digits[i], xl + static_cast<std::int32_t>(i) * kDh);
    }
    EXPECT_EQ(drawnDigits(printer), expected) << c.value;
    // One typeset digit under each picture and nothing else.
    EXPECT_EQ(printer.count(DrawOp::Text), static_cast<std::ptrdiff_t>(c.digits.size())) << c.value;
  }
}

// Only a 7-digit dividend ending in 0 gets the typeset "0" on top of its
// last picture, at the units cell's own corner, in the digit font.
TEST(DrawDividendDigits, SevenDigitsEndingInZeroGetTheTypesetMark) {
  constexpr std::int32_t xl = 771;
  constexpr std::int32_t y = 896;
  for (const std::int32_t value : {1234560, 1000000, 9999990}) {
    RecordingPrinter printer(4800, 6800);
    drawDividendDigits(printer, kSize, value, xl, y, kNoPicture);
    const auto& calls = printer.calls();
    // Each digit costs three calls (font, text, picture), so seven digits make 21, plus one for
    // the closing typeset "0". The zero's picture, slot 20, sits at 771 + 6 × 218 = 2079.
    ASSERT_EQ(calls.size(), 7u * 3 + 1) << value;
    EXPECT_EQ(calls[calls.size() - 2], DrawCall::stretch(20, {xl + 6 * kDh, y, xl + 6 * kDh + kDw, y + kDh}));
    EXPECT_EQ(calls.back(), DrawCall::textAt(xl + 6 * kDh, y, "0")) << value;
  }
  // Six digits ending in 0, or seven ending elsewhere, get no mark: the run ends on a picture.
  for (const std::int32_t value : {123450, 1234567}) {
    RecordingPrinter printer(4800, 6800);
    drawDividendDigits(printer, kSize, value, xl, y, kNoPicture);
    EXPECT_EQ(printer.calls().back().op, DrawOp::Picture) << value;
  }
}

}  // namespace
}  // namespace hissan
