// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The faces of the 15 picture buttons: small diagrams of the written working
// of each category, described in one line per glyph and turned into marks
// (filled cells, outlined zeros, thin lines) that any front end paints.
//
// A description lists the rows top to bottom, separated by ";":
//   "Q MM"     the quotient, one letter per digit column of the dividend
//   "D MM"     the dividend; the divisor square and the bracket go left of it
//   "OM", ".O" a row of the working
//   "bar 1-2"  a bar over columns 1 to 2, in the gap before the next row
// Letters: M maroon, O olive, G grey square, 0 an outlined zero, "." empty.
// The bar over the dividend (ending in the bracket) is implied by "D".

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "panel/buttons.h"
#include "panel/colours.h"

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

std::span<const GlyphFace> glyphFaces();
const GlyphFace* findGlyph(char label);

struct GlyphPoint {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(GlyphPoint, GlyphPoint) = default;
};

// Top-left corner of the first dividend square of the (first) diagram: the
// diagrams are centred in the glyph, which tests and the sheet rely on.
GlyphPoint glyphOrigin(const GlyphFace& glyph);

// One mark of a glyph, in its pixels, on a transparent ground:
//   Fill  the box filled with the colour, edges included;
//   Ring  a one-pixel black ellipse inside the box (its centre line runs
//         half a pixel in from the box's edges), not filled;
//   Line  a one-pixel black line from (x1, y1) to (x2, y2), both ends drawn.
enum class GlyphMarkKind : std::uint8_t { Fill, Ring, Line };
struct GlyphMark {
  GlyphMarkKind kind;
  PanelRect box;  // Fill, Ring
  Rgb colour;     // Fill
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Line
};

// The marks in painting order, all inside the glyph; later marks cover
// earlier ones.
std::vector<GlyphMark> glyphMarks(const GlyphFace& glyph);

}  // namespace hissan
