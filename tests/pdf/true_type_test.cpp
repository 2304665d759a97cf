// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "pdf/prepared.h"
#include "pdf/true_type.h"

namespace hissan::pdf {
namespace {

// Needs the bundled sheet face. Every digit, the halfwidth dot and each kanji of the key's
// headings must map to a nonzero glyph. '鬱' must fall to glyph 0, and a kanji must advance wider
// than a digit.
TEST(TrueTypeFace, ReadsTheSheetsFace) {
  const TrueTypeFace face{std::string(sheetFace())};
  EXPECT_EQ(face.metrics().unitsPerEm, 1000);
  EXPECT_EQ(face.metrics().ascent, 1160);
  EXPECT_EQ(face.metrics().descent, 288);
  EXPECT_EQ(face.postScriptName(), "KleeOne-Regular");
  for (char32_t c : std::u32string(U"0123456789･解答行目")) EXPECT_NE(face.glyphFor(c), 0) << std::hex << std::uint32_t{c};
  EXPECT_EQ(face.glyphFor(U'鬱'), 0);
  EXPECT_GT(face.advance(face.glyphFor(U'解')), face.advance(face.glyphFor(U'1')));
}

TEST(TrueTypeFace, SubsetKeepsTheGlyphsAskedForUnderTheirNumbers) {
  const TrueTypeFace face{std::string(sheetFace())};
  const GlyphId one = face.glyphFor(U'1'), answer = face.glyphFor(U'答');
  // The subset keeps the original glyph count, so each glyph id from the full face stays valid in
  // it. Only the asked glyphs keep outlines: '2' gets none, and glyph 0 is kept anyway.
  const std::string bytes = face.subset({one, answer});
  const TrueTypeFace subset{bytes};
  EXPECT_LT(bytes.size(), sheetFace().size() / 4);
  EXPECT_EQ(subset.glyphCount(), face.glyphCount());
  EXPECT_EQ(subset.glyphFor(U'答'), answer);
  EXPECT_EQ(subset.advance(answer), face.advance(answer));
  EXPECT_GT(subset.outlineSize(answer), 0u);
  // An outline of, say, 101 bytes comes back as (101 + 3) / 4 * 4 = 104.
  EXPECT_EQ(subset.outlineSize(answer), (face.outlineSize(answer) + 3) / 4 * 4);  // four-byte aligned
  EXPECT_EQ(subset.outlineSize(face.glyphFor(U'2')), 0u);
  EXPECT_GT(subset.outlineSize(0), 0u);  // .notdef always
}

TEST(TrueTypeFace, RefusesWhatIsNoTrueTypeFace) {
  // A face tagged "OTTO" (OpenType with CFF outlines) is refused. So is the real face cut to its
  // first 400 bytes.
  EXPECT_THROW(TrueTypeFace(std::string("OTTO") + std::string(200, '\0')), FaceError);
  std::string cut(sheetFace().substr(0, 400));
  EXPECT_THROW(TrueTypeFace{cut}, FaceError);
}

TEST(DecodeUtf8, TakesWellFormedSequencesAndReplacesTheRest) {
  const struct {
    std::string in;
    std::u32string out;
  } cases[] = {
      {"A1", U"A1"},
      {"解答", U"解答"},
      {"\xf0\x9f\x98\x80", U"\U0001F600"},
      {"a\xff" "b", U"a\uFFFDb"},
      {"\xe8\xa7", U"\uFFFD\uFFFD"},       // cut short
      {"\xc0\xaf", U"\uFFFD\uFFFD"},       // overlong
      {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
  };
  // The expected outputs give one U+FFFD per byte of an ill-formed sequence. The cut three-byte
  // start gives two, the overlong pair two, and the encoded surrogate three.
  for (const auto& c : cases) EXPECT_EQ(decodeUtf8(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace hissan::pdf
