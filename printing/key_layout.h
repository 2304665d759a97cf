// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answer key's layout: for one sheet, its cells with their problems and
// workings, the size of the key's digits, and how many pages the sheet's key
// takes. A pure calculation on integers in device pixels, like the sheet's.
//
// A key page repeats its sheet's grid: the same columns, the same rows and
// the same problem in every cell. A cell holds a label at its top-left
// ("803÷4＝200あまり3") and below it the problem worked out in full, in
// digits of one size for the whole sheet: the largest that lets every
// working fit its cell, never larger than the sheet's own. Where that would
// be smaller than 3 mm, the sheet's key takes several pages, each with all
// the columns and a band of the rows, spread over the page, and its digits
// grow into the room those pages give, up to those of a 4 x 5 sheet. When the key
// shows the first guesses a pupil strikes out (two-digit divisors), they
// stand in small type (a font 4.2 mm high at least, unless that would be
// wider than the key's digits) above the quotient, each over its own
// quotient digit: side by side where they fit in the digit's width, the last
// ending where the digit's picture ends, else stacked as a pupil writes
// them, the first farthest from the digit; neighbouring guesses keep a gap
// between their boxes either way, and each is struck through with a
// diagonal stroke of its own. The band is as tall as the sheet's largest
// stack, and counts in the cell when the key's digit size is fitted.

#include <cstdint>
#include <string>
#include <vector>

#include "printing/app_state.h"
#include "printing/digit_drawing.h"
#include "printing/sheet_layout.h"
#include "problems/working.h"

namespace hissan {

// Font of the key's labels and heading: the answer strip's.
inline constexpr const char* kKeyFont = kAnswerFont;

// Digits of the key are not made smaller than this if more pages can help.
inline constexpr std::int32_t kKeySmallestDigitMicrons = 3000;
// A key spread over more pages than its sheet takes the room they give, up
// to the digits of a sheet of this grid (the default), the largest a key of
// one page has.
inline constexpr Grid kSpreadKeyLargest{4, 5};
// The font of the struck-out guesses is never lower than this: the key
// font's digits stand half the font's height tall, so their ink is 2.1 mm
// at least, enough to read a digit with a stroke through it.
inline constexpr std::int32_t kKeySmallestGuessMicrons = 4200;

struct KeyCell {
  std::int32_t slot = 0;    // the problem's slot, as the sheet's cell shows it
  std::int32_t column = 0;  // 1.. columns
  std::int32_t row = 0;     // the sheet's row, 1.. rows
  DivisionProblem problem;
  Working working;
  std::string label;
};

struct KeyLayout {
  std::int32_t digitHeight = 0;    // kh: digit cell height, step between columns and rows
  std::int32_t digitWidth = 0;     // kw = kh * 100 / 140, as on the sheet
  std::int32_t labelHeight = 0;    // font height of the labels
  std::int32_t divisorDigits = 1;  // widest divisor of the sheet: where the brackets stand
  std::int32_t smallestDigit = 0;  // 3 mm in device pixels
  std::int32_t smallestGuess = 0;  // 4.2 mm in device pixels
  std::int32_t rows = 0;           // the sheet's rows
  std::int32_t rowsPerPage = 0;
  std::int32_t pages = 1;
  std::int32_t rowPitch = 0;       // the sheet's, or a split key's wider one
  std::int32_t columnWidth = 0;    // the sheet's
  std::int32_t left = 0;           // of the grid
  std::int32_t top = 0;
  std::int32_t headingHeight = 0;  // font height of the heading, written at (left, headingTop)
  std::int32_t headingTop = 0;
  bool guesses = false;            // some cell has guesses to strike out: the band is there
  std::int32_t mostGuesses = 0;    // of one quotient digit on the sheet
};

// Where the parts of one cell go: the columns are the dividend's digit places.
struct KeyCellGeometry {
  PixelPoint origin;            // the label's top-left corner, the cell's corner
  std::int32_t step = 0;        // kh
  std::int32_t bracketX = 0;    // the bracket, as on the sheet
  std::int32_t dividendLeft = 0;
  std::int32_t quotientTop = 0;  // row 0; the dividend is row 1
  std::int32_t digitWidth = 0;   // kw
  // The band of the struck-out guesses, above the quotient.
  std::int32_t guessTop = 0;
  std::int32_t guessHeight = 0;    // font height, 0 without the band
  std::int32_t guessWidth = 0;     // estimated width of one guess: its box is guessWidth x guessHeight
  std::int32_t guessPitch = 0;     // from one guess to the next, side by side, past a gap
  std::int32_t guessRowPitch = 0;  // from one guess to the next, stacked, past a gap
  std::int32_t guessRows = 0;      // rows of the band

  // Whether n guesses fit side by side in a digit's width.
  bool sideBySide(std::int32_t n) const { return (n - 1) * guessPitch + guessWidth <= digitWidth; }

  std::int32_t columnLeft(std::int32_t column) const { return dividendLeft + column * step; }
  std::int32_t rowTop(std::int32_t row) const { return quotientTop + row * step; }
};

// One guess to strike out: where its text starts (top-left) and the digit.
struct StruckGuess {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t digit = 0;
};
// The guesses of a cell, digit by digit from the left, each digit's in the
// order tried.
std::vector<StruckGuess> struckGuesses(const KeyCellGeometry& geometry, const Working& working);

// 3 mm in device pixels at this resolution (dots per inch), rounded up.
std::int32_t keySmallestDigit(std::int32_t resolution);
// 4.2 mm likewise.
std::int32_t keySmallestGuess(std::int32_t resolution);

// The stroke that strikes out a guess: across its box from high on the
// left to low on the right, inside the box.
struct GuessStroke {
  PixelPoint from;
  PixelPoint to;
  std::int32_t width = 0;  // of the pen
};
GuessStroke guessStroke(const KeyCellGeometry& geometry, const StruckGuess& guess);

// "803÷4＝200あまり3", "96÷8＝12".
std::string keyLabel(const DivisionProblem& problem);

// A conservative width of text in a font of this height: every character
// as wide as the font is high, digits and other ASCII half that. The real
// faces come out narrower.
std::int32_t estimatedTextWidth(const std::string& text, std::int32_t height);

// The cells of sheet s (from 1), row by row; problems numbered as on the
// sheet, worked out with the guesses to strike out when asked. A cell whose
// slot holds no usable problem (divisor below 1) is left out.
std::vector<KeyCell> keyCells(const AppState& state, const SheetMetrics& sheet, std::int32_t sheetNumber,
                              bool guesses = false);

// The layout of one sheet's key on the sheet's page at this resolution. A
// key of one page has digits no larger than the sheet's; one spread over
// more pages, no larger than spreadDigit (the digit height of the set on a
// sheet of kSpreadKeyLargest) or the sheet's, whichever is larger.
KeyLayout layoutKey(const SheetMetrics& sheet, const std::vector<KeyCell>& cells, std::int32_t resolution,
                    std::int32_t spreadDigit = 0);

// The page (1..pages) a sheet row falls on and its row on that page (1..).
std::int32_t keyPageOf(const KeyLayout& layout, std::int32_t sheetRow);
KeyCellGeometry keyCellGeometry(const KeyLayout& layout, std::int32_t column, std::int32_t sheetRow);

// How far the cell's content reaches from its corner: left and right of the
// label's left edge and below its top (the label itself not counted).
struct KeyExtent {
  std::int32_t left = 0;  // negative when something stands left of the corner
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};
KeyExtent keyCellExtent(const KeyLayout& layout, const KeyCell& cell);

}  // namespace hissan
