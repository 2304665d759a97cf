// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/glyphs.h"

#include <algorithm>
#include <array>

namespace hissan {
namespace {

// Shared by 'i' and as the lower diagram of 'm'.
constexpr std::string_view kThreeDigitQuotientAny =
    "Q MMM; D MMM; M..; bar 1-3; OO.; OO.; bar 1-3; .OO; .OO; bar 2-3; ..M";

// A diagram lists ';'-separated items: "Q" and "D" rows, further rows, and "bar a-b" under the row
// before it. Letters: M maroon, O olive, G grey, 0 a ring, '.' empty. Only 'm' has a lower
// diagram.
constexpr std::array<GlyphFace, 15> kGlyphs{{
    {'a', 58, 75, "Q MM; D MM; M.; bar 1-2; OM; OO; bar 1-2; .O", {}},
    {'b', 58, 75, "Q MM; D MM; M.; bar 1-2; MM; GM; bar 1-2; .M", {}},
    {'c', 58, 75, "Q MM; D MM; M.; bar 1-2; .M; .M; bar 1-2; .M", {}},
    {'d', 58, 75, "Q M0; D MM; M.; bar 1-2; .M", {}},
    {'e', 58, 75, "Q .MM; D MMM; OM.; bar 1-3; .OM; .OO; bar 2-3; ..O", {}},
    {'f', 58, 75, "Q .MM; D MMM; GM.; bar 1-3; .MM; .GM; bar 2-3; ..M", {}},
    {'g', 58, 75, "Q .MM; D MMM; MM.; bar 1-3; ..M; ..M; bar 2-3; ..M", {}},
    {'h', 58, 75, "Q .M0; D MMM; MM.; bar 1-3; ..M", {}},
    {'i', 57, 100, kThreeDigitQuotientAny, {}},
    {'j', 57, 100, "Q MMM; D MMM; M..; bar 1-3; GM.; GM.; bar 1-3; .GM; .GM; bar 2-3; ..M", {}},
    {'k', 57, 100, "Q MM0; D MMM; M..; bar 1-3; GM.; GM.; bar 1-3; ..M", {}},
    {'l', 57, 100, "Q M0M; D MMM; M..; bar 1-3; .MM; .GM; bar 1-3; ..M", {}},
    {'m', 58, 200, "Q .MM; D OMM; OM.; bar 1-3; .OM; .OO; bar 2-3; ..O", kThreeDigitQuotientAny},
    {'n', 57, 61, "Q M00; D M0M; M..; bar 1-3; ..M", {}},
    {'o', 38, 47, "Q .M; D GM; GM; bar 1-2; .M", {}},
}};

// One parsed diagram: rows of letters, and after which row each bar lies.
struct Bar {
  // Index of the row parsed just before the bar item; the bar lies 10 px below that row's top.
  int afterRow;
  int firstColumn;  // 1-based, as written
  int lastColumn;
};
struct Diagram {
  std::vector<std::string_view> rows;  // row 0 is Q, row 1 is D
  std::vector<Bar> bars;
  // Counted from the D row, so a diagram without one has no columns.
  int columns() const { return rows.size() > 1 ? static_cast<int>(rows[1].size()) : 0; }
  // Rows sit kGlyphPitch apart and the last adds a full square. For example, 'a' has six rows,
  // giving five pitches plus one square height.
  int height() const { return kGlyphPitch * (static_cast<int>(rows.size()) - 1) + kGlyphSquareHeight; }
  // The 2 * 8 covers the divisor square, drawn 16 px left of the first dividend column.
  int width() const { return 2 * 8 + kGlyphPitch * (columns() - 1) + kGlyphSquareWidth; }
};

// Strips spaces only.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Rows stay views into `text`, which is a string literal here. "bar 2-3" reads first 2, last 3
// from fixed offsets, so columns are single digits.
Diagram parse(std::string_view text) {
  Diagram d;
  while (!text.empty()) {
    // find gives npos for the last item, and the min clamps it to the whole remainder.
    const std::size_t end = std::min(text.find(';'), text.size());
    std::string_view item = trimmed(text.substr(0, end));
    // After the last item, end + 1 passes the size; the min empties text and ends the loop.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (item.starts_with("bar ")) {
      const int first = item[4] - '0';
      const int last = item[6] - '0';
      d.bars.push_back({static_cast<int>(d.rows.size()) - 1, first, last});
    } else {
      // Rows keep their order of appearance, so Q and D must come first to be rows 0 and 1.
      if (item.starts_with("Q ") || item.starts_with("D ")) item.remove_prefix(2);
      d.rows.push_back(item);
    }
  }
  return d;
}

// With a lower diagram, the upper one's own height does not enter, only kLowerDiagramOffset.
int contentHeight(const GlyphFace& glyph) {
  if (glyph.lowerDiagram.empty()) return parse(glyph.diagram).height();
  return kLowerDiagramOffset + parse(glyph.lowerDiagram).height();
}

// Top-left of the first dividend square of a diagram whose top row is at y.
GlyphPoint diagramOrigin(const GlyphFace& glyph, const Diagram& d, int y) {
  // Centres the diagram's width (rounding down), then moves 16 right so the divisor square falls
  // inside the centred span.
  return {(glyph.width - d.width()) / 2 + 16, y};
}

GlyphMark fill(int x, int y, int width, int height, Rgb colour) {
  return {.kind = GlyphMarkKind::Fill, .box = {x, y, width, height}, .colour = colour};
}
GlyphMark line(int x1, int y1, int x2, int y2) {
  return {.kind = GlyphMarkKind::Line, .box = {}, .colour = kBlack, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2};
}
// A one-pixel-high fill that includes both ends: x1 = 10 and x2 = 19 give width 10.
GlyphMark hLine(int x1, int x2, int y) { return fill(x1, y, x2 - x1 + 1, 1, kBlack); }

void addSquare(std::vector<GlyphMark>& marks, char letter, int x, int y) {
  const auto square = [&](Rgb colour) { marks.push_back(fill(x, y, kGlyphSquareWidth, kGlyphSquareHeight, colour)); };
  switch (letter) {
    case 'M': square(kPanelMaroon); break;
    case 'O': square(kGlyphOlive); break;
    case 'G': square(kGlyphGrey); break;
    case '0':
      marks.push_back({.kind = GlyphMarkKind::Ring,
                       .box = {x, y, kGlyphSquareWidth, kGlyphSquareHeight},
                       .colour = kBlack});
      break;
    // '.' and any other letter leave the place empty but still take up its column.
    default: break;  // an empty place
  }
}

// The bar over the dividend and the bracket that closes it on the left,
// between the divisor square and the first dividend square.
void addDividendBracket(std::vector<GlyphMark>& marks, GlyphPoint origin, int columns) {
  const int barY = origin.y + 10;  // middle of the gap between Q and D
  // The bracket stands 5 px left of the first dividend square.
  const int left = origin.x - 5;
  marks.push_back(hLine(left, origin.x + kGlyphPitch * (columns - 1) + 9, barY));
  // Slants in, runs down, slants back: together they span barY to barY + 10.
  marks.push_back(line(left, barY, left + 2, barY + 2));
  marks.push_back(line(left + 2, barY + 3, left + 2, barY + 8));
  marks.push_back(line(left + 1, barY + 9, left, barY + 10));
}

void addDiagram(std::vector<GlyphMark>& marks, const Diagram& d, GlyphPoint origin) {
  const auto column = [&](int c) { return origin.x + kGlyphPitch * c; };
  const auto row = [&](int r) { return origin.y + kGlyphPitch * r; };
  for (std::size_t r = 0; r < d.rows.size(); ++r)
    for (std::size_t c = 0; c < d.rows[r].size(); ++c)
      addSquare(marks, d.rows[r][c], column(static_cast<int>(c)), row(static_cast<int>(r)));
  // The divisor square is not in the diagram string; it is always maroon, at row 1.
  addSquare(marks, 'M', origin.x - 16, row(1));  // the divisor
  addDividendBracket(marks, origin, d.columns());
  for (const Bar& bar : d.bars)
    marks.push_back(hLine(column(bar.firstColumn - 1) - 2, column(bar.lastColumn - 1) + 9, row(bar.afterRow) + 10));
}

}  // namespace

std::span<const GlyphFace> glyphFaces() { return kGlyphs; }

const GlyphFace* findGlyph(char label) {
  for (const GlyphFace& g : kGlyphs)
    if (g.label == label) return &g;
  return nullptr;
}

// Centred vertically on the content height, so the two diagrams of 'm' are centred together.
GlyphPoint glyphOrigin(const GlyphFace& glyph) {
  return diagramOrigin(glyph, parse(glyph.diagram), (glyph.height - contentHeight(glyph)) / 2);
}

// Parses on every call. Marks come in order: upper squares, divisor, bracket, bars, then the same
// for the lower diagram.
std::vector<GlyphMark> glyphMarks(const GlyphFace& glyph) {
  std::vector<GlyphMark> marks;
  const GlyphPoint origin = glyphOrigin(glyph);
  addDiagram(marks, parse(glyph.diagram), origin);
  if (!glyph.lowerDiagram.empty()) {
    const Diagram lower = parse(glyph.lowerDiagram);
    // The lower diagram is centred on its own width, so its columns need not line up with the
    // upper one's.
    addDiagram(marks, lower, diagramOrigin(glyph, lower, origin.y + kLowerDiagramOffset));
  }
  // The narrowest glyph's bars reach a pixel past its right edge; cut there,
  // so that a front end needs no clipping of its own.
  for (GlyphMark& m : marks) {
    // Only fills are cut; Line and Ring marks stay as computed.
    if (m.kind != GlyphMarkKind::Fill) continue;
    // For example, a fill at left 50 with width 10 in a 58 px glyph is cut to width 8.
    m.box.width = std::min(m.box.width, glyph.width - m.box.left);
    m.box.height = std::min(m.box.height, glyph.height - m.box.top);
  }
  return marks;
}

}  // namespace hissan
