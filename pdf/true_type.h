// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A TrueType face as a PDF needs it: which glyph draws a character, how far
// each glyph advances, the metrics a font descriptor carries, and a copy of
// the face that keeps only the glyphs a document drew. Glyphs keep their
// numbers in the copy (the others are left empty), so a document's text
// names them as the whole face does.

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hissan::pdf {

using GlyphId = std::uint16_t;

// Raised for a face that is not TrueType (glyph outlines in a 'glyf' table)
// or whose tables do not hold together.
class FaceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FaceMetrics {
  std::int32_t unitsPerEm = 1000;
  std::int32_t ascent = 0;   // hhea, above the baseline: positive
  std::int32_t descent = 0;  // hhea, below the baseline: positive
  std::int32_t capHeight = 0;
  std::int32_t bbox[4] = {0, 0, 0, 0};  // xMin yMin xMax yMax
  double italicAngle = 0;
  bool fixedPitch = false;
};

class TrueTypeFace {
 public:
  // Reads the tables of `bytes`; throws FaceError.
  explicit TrueTypeFace(std::string bytes);

  // The glyph of a Unicode character; 0 (.notdef) when the face has none.
  GlyphId glyphFor(char32_t c) const;
  // The advance of a glyph, in font units.
  std::int32_t advance(GlyphId glyph) const;
  std::size_t glyphCount() const { return glyphCount_; }
  // The box of a glyph's outline in font units (xMin yMin xMax yMax), all
  // zero for a glyph without one.
  std::array<std::int16_t, 4> glyphBox(GlyphId glyph) const;
  // The bytes of a glyph's outline; 0 for a glyph without one.
  std::size_t outlineSize(GlyphId glyph) const { return this->glyph(glyph).size(); }
  const FaceMetrics& metrics() const { return metrics_; }
  // The face's PostScript name (name 6), or "Font" when it has none.
  const std::string& postScriptName() const { return postScriptName_; }
  // The whole face as read.
  std::string_view bytes() const { return bytes_; }

  // The face with only `glyphs` (and .notdef, and the parts of composite
  // glyphs) keeping their outlines; every glyph keeps its number. The
  // tables a PDF viewer reads and the face's names (its copyright and
  // licence) are kept; layout tables are left out.
  std::string subset(const std::set<GlyphId>& glyphs) const;

 private:
  std::string_view table(std::string_view tag) const;
  void readCharacterMap();
  void readNames();
  // The bytes of a glyph's outline, empty for a glyph without one.
  std::string_view glyph(GlyphId glyph) const;
  void addComponents(GlyphId glyph, std::set<GlyphId>& into) const;

  std::string bytes_;
  std::map<std::string, std::string_view, std::less<>> tables_;
  FaceMetrics metrics_;
  std::size_t glyphCount_ = 0;
  std::vector<std::uint16_t> advances_;  // the hmtx advances (the last repeats)
  std::vector<std::uint32_t> glyphOffsets_;  // from loca: glyphCount_ + 1
  std::map<char32_t, GlyphId> characters_;
  std::string postScriptName_ = "Font";
};

// The characters of a UTF-8 string; a byte that does not start a well-formed
// sequence stands for U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace hissan::pdf
