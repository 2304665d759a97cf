// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The faces of the 15 picture buttons: small diagrams of the written working
// of each category, painted in code from a one-line description per glyph.
//
// A description lists the rows top to bottom, separated by ";":
//   "Q MM"     the quotient, one letter per digit column of the dividend
//   "D MM"     the dividend; the divisor square and the bracket go left of it
//   "OM", ".O" a row of the working
//   "bar 1-2"  a bar over columns 1 to 2, in the gap before the next row
// Letters: M maroon, O olive, G grey square, 0 an outlined zero, "." empty.
// The bar over the dividend (ending in the bracket) is implied by "D".

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <span>
#include <string_view>

namespace hissan {

struct GlyphFace {
  char label;                     // 'a' .. 'o'
  int width;
  int height;
  std::string_view diagram;
  std::string_view lowerDiagram;  // a second diagram kLowerDiagramOffset below, or empty
};

// Digit squares and their pitch.
inline constexpr int kGlyphSquareWidth = 8;
inline constexpr int kGlyphSquareHeight = 9;
inline constexpr int kGlyphPitch = 12;
inline constexpr int kLowerDiagramOffset = 100;

inline const QColor kGlyphMaroon{128, 0, 0};
inline const QColor kGlyphOlive{128, 128, 0};
inline const QColor kGlyphGrey{135, 135, 135};

std::span<const GlyphFace> glyphFaces();
const GlyphFace* findGlyph(char label);

// Top-left corner of the first dividend square of the (first) diagram: the
// diagrams are centred in the glyph, which tests and the sheet rely on.
QPoint glyphOrigin(const GlyphFace& glyph);

// The glyph at its size, on a transparent background.
QImage paintGlyph(const GlyphFace& glyph);

// All fifteen side by side, each under its letter, on white; for the docs.
QImage glyphSheet();

// The 16 x 16 picture of the printer set-up button: a printer and a spanner.
QPixmap printerSetupPicture();

}  // namespace hissan
