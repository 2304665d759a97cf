// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf/true_type.h"

#include <algorithm>
#include <array>

namespace hissan::pdf {
namespace {

// Big-endian reads that never run past the data: a face that claims more
// than it holds is refused, not read out of bounds.
struct Reader {
  // Offsets given to the reads are counted from the start of data.
  std::string_view data;

  // The check is written as n > size - at so that at + n cannot overflow. Example: size 10, at 8,
  // n 4 gives 4 > 2, which throws.
  void need(std::size_t at, std::size_t n) const {
    if (at > data.size() || n > data.size() - at) throw FaceError("font table too short");
  }
  std::uint8_t u8(std::size_t at) const {
    need(at, 1);
    return static_cast<std::uint8_t>(data[at]);
  }
  std::uint16_t u16(std::size_t at) const {
    need(at, 2);
    // The first byte is the high one: bytes 01 02 read as 0x0102.
    return static_cast<std::uint16_t>(u8(at) << 8 | u8(at + 1));
  }
  std::int16_t s16(std::size_t at) const { return static_cast<std::int16_t>(u16(at)); }
  std::uint32_t u32(std::size_t at) const { return std::uint32_t{u16(at)} << 16 | u16(at + 2); }
  std::string_view slice(std::size_t at, std::size_t n) const {
    need(at, n);
    return data.substr(at, n);
  }
};

// Overwrites two bytes that must already exist in out; the append helpers grow out first.
void putU16(std::string& out, std::size_t at, std::uint32_t v) {
  out[at] = static_cast<char>(v >> 8 & 0xff);
  out[at + 1] = static_cast<char>(v & 0xff);
}
void putU32(std::string& out, std::size_t at, std::uint32_t v) {
  putU16(out, at, v >> 16);
  putU16(out, at + 2, v & 0xffff);
}
void appendU16(std::string& out, std::uint32_t v) {
  out.append(2, '\0');
  putU16(out, out.size() - 2, v);
}
void appendU32(std::string& out, std::uint32_t v) {
  out.append(4, '\0');
  putU32(out, out.size() - 4, v);
}

// The sum of big-endian 32-bit words, wrapping modulo 2^32, with the last word zero-padded. A
// 5-byte table's second word is its fifth byte shifted left 24.
std::uint32_t checksum(std::string_view table) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < table.size(); i += 4) {
    std::uint32_t word = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      word = word << 8 | (i + k < table.size() ? static_cast<std::uint8_t>(table[i + k]) : 0u);
    }
    sum += word;
  }
  return sum;
}

// Composite glyph flags.
constexpr std::uint16_t kArgsAreWords = 0x0001;
// These flags add 2, 4 or 8 bytes of transform after a component's arguments.
constexpr std::uint16_t kHaveScale = 0x0008;
constexpr std::uint16_t kMoreComponents = 0x0020;
constexpr std::uint16_t kHaveXYScale = 0x0040;
constexpr std::uint16_t kHaveTwoByTwo = 0x0080;

}  // namespace

// Every table view points into bytes_. The constructor reads the table directory, requires seven
// tables, then reads metrics, advances and loca offsets, and last the character map and PostScript
// name.
TrueTypeFace::TrueTypeFace(std::string bytes) : bytes_(std::move(bytes)) {
  const Reader file{bytes_};
  const std::uint32_t version = file.u32(0);
  // Only glyf-outline faces pass. CFF faces and font collections start with other tags and are
  // refused here.
  if (version != 0x00010000 && version != 0x74727565 /* 'true' */) {
    throw FaceError("not a TrueType face (no glyf outlines)");
  }
  // Table records start at byte 12, 16 bytes each: tag, checksum, offset, length. Record 2 is at
  // 44. A table that runs past the file's end throws, and for a repeated tag the first record
  // wins.
  const std::uint16_t count = file.u16(4);
  for (std::uint16_t i = 0; i < count; ++i) {
    const std::size_t record = 12 + std::size_t{i} * 16;
    tables_.emplace(std::string(file.slice(record, 4)), file.slice(file.u32(record + 8), file.u32(record + 12)));
  }
  // A table that is present but empty counts as missing.
  for (const char* tag : {"head", "hhea", "hmtx", "maxp", "loca", "glyf", "cmap"}) {
    if (table(tag).empty()) throw FaceError(std::string("font lacks its '") + tag + "' table");
  }

  const Reader head{table("head")};
  // In head, unitsPerEm is at 18, xMin, yMin, xMax and yMax are at 36 to 42, and indexToLocFormat
  // is at 50, where 1 means 32-bit loca offsets.
  metrics_.unitsPerEm = head.u16(18);
  for (int i = 0; i < 4; ++i) metrics_.bbox[i] = head.s16(36 + 2 * static_cast<std::size_t>(i));
  const bool longOffsets = head.s16(50) == 1;
  const Reader hhea{table("hhea")};
  metrics_.ascent = hhea.s16(4);
  // hhea stores descent as a negative number, so it is negated to be positive below the baseline.
  metrics_.descent = -hhea.s16(6);
  metrics_.capHeight = metrics_.ascent;
  // Only OS/2 version 2 or later, with at least 90 bytes, carries sCapHeight at 88; otherwise
  // capHeight stays the ascent.
  if (const Reader os2{table("OS/2")}; os2.data.size() >= 90 && os2.u16(0) >= 2) metrics_.capHeight = os2.s16(88);
  if (const Reader post{table("post")}; post.data.size() >= 16) {
    // The angle is 16.16 fixed point: 0xFFF40000 reads as -12.0.
    metrics_.italicAngle = static_cast<std::int32_t>(post.u32(4)) / 65536.0;
    metrics_.fixedPitch = post.u32(12) != 0;
  }
  if (metrics_.unitsPerEm == 0) throw FaceError("font has no units per em");

  glyphCount_ = Reader{table("maxp")}.u16(4);
  const Reader hmtx{table("hmtx")};
  // numberOfHMetrics (hhea offset 34) is capped at the glyph count. Glyphs past the last metric
  // take the last advance, as advance() clamps.
  const std::size_t metricCount = std::min<std::size_t>(hhea.u16(34), glyphCount_);
  if (metricCount == 0) throw FaceError("font has no glyph advances");
  // Each long metric is 4 bytes, the advance first.
  for (std::size_t g = 0; g < metricCount; ++g) advances_.push_back(hmtx.u16(4 * g));

  const Reader loca{table("loca")};
  // There are glyphCount + 1 offsets, so glyph g spans [offset g, offset g+1). Short offsets store
  // half: 0x0010 means byte 32.
  for (std::size_t g = 0; g <= glyphCount_; ++g) {
    glyphOffsets_.push_back(longOffsets ? loca.u32(4 * g) : std::uint32_t{loca.u16(2 * g)} * 2);
  }
  readCharacterMap();
  readNames();
}

std::string_view TrueTypeFace::table(std::string_view tag) const {
  auto found = tables_.find(tag);
  return found == tables_.end() ? std::string_view{} : found->second;
}

void TrueTypeFace::readCharacterMap() {
  const Reader cmap{table("cmap")};
  // The Unicode subtable with the widest reach: format 12 (all planes),
  // else format 4 (the basic plane).
  std::size_t best = 0;
  int bestFormat = 0;
  // Only Unicode (0) and Windows (3) platform records count. Format 12 beats 4 by the > test;
  // between two subtables of one format, the first wins.
  for (std::uint16_t i = 0, n = cmap.u16(2); i < n; ++i) {
    const std::size_t record = 4 + std::size_t{i} * 8;
    const std::uint16_t platform = cmap.u16(record);
    if (platform != 0 && platform != 3) continue;
    const std::size_t at = cmap.u32(record + 4);
    const int format = cmap.u16(at);
    if ((format == 12 || format == 4) && format > bestFormat) {
      best = at;
      bestFormat = format;
    }
  }
  if (bestFormat == 12) {
    // Groups of 12 bytes start at 16: first code, last code, first glyph. The group 0x41–0x43 with
    // glyph 36 maps A→36, B→37, C→38. emplace keeps a character's first mapping.
    for (std::uint32_t g = 0, n = cmap.u32(best + 12); g < n; ++g) {
      const std::size_t group = best + 16 + std::size_t{g} * 12;
      const std::uint32_t first = cmap.u32(group), last = cmap.u32(group + 4), glyph = cmap.u32(group + 8);
      if (last < first || last > 0x10ffff) throw FaceError("bad character map group");
      for (std::uint32_t c = first; c <= last; ++c) characters_.emplace(c, static_cast<GlyphId>(glyph + (c - first)));
    }
  } else if (bestFormat == 4) {
    // segCountX2 is at 6. The endCode array starts at 14 and is followed by a 2-byte pad, so
    // startCode begins 2 bytes after its end; idDelta and idRangeOffset follow.
    const std::size_t segments = cmap.u16(best + 6) / 2;
    const std::size_t ends = best + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                      ranges = deltas + 2 * segments;
    for (std::size_t s = 0; s < segments; ++s) {
      const std::uint16_t first = cmap.u16(starts + 2 * s), last = cmap.u16(ends + 2 * s);
      const std::uint16_t delta = cmap.u16(deltas + 2 * s), range = cmap.u16(ranges + 2 * s);
      // Stopping at 0xFFFF skips the closing sentinel segment.
      for (std::uint32_t c = first; c <= last && c != 0xffff; ++c) {
        std::uint16_t glyph = 0;
        if (range == 0) {
          // The delta wraps modulo 65536: 0x41 with delta 0xFFE3 gives glyph 36.
          glyph = static_cast<std::uint16_t>(c + delta);
        } else {
          // idRangeOffset counts bytes from its own slot, so the glyph lies range + 2·(c − first)
          // bytes past that slot.
          const std::size_t at = ranges + 2 * s + range + 2 * (c - first);
          glyph = cmap.u16(at);
          if (glyph != 0) glyph = static_cast<std::uint16_t>(glyph + delta);
        }
        if (glyph != 0) characters_.emplace(c, glyph);
      }
    }
  } else {
    throw FaceError("font has no Unicode character map");
  }
}

// The PostScript name is taken from nameID 6. The first record that leaves a non-empty string
// after filtering wins, and without a name table the name stays as it was.
void TrueTypeFace::readNames() {
  const Reader name{table("name")};
  if (name.data.size() < 6) return;
  // Records of 12 bytes follow the 6-byte header; string offsets at record + 10 are relative to
  // the storage offset read here.
  const std::size_t strings = name.u16(4);
  for (std::uint16_t i = 0, n = name.u16(2); i < n; ++i) {
    const std::size_t record = 6 + std::size_t{i} * 12;
    if (name.u16(record + 6) != 6) continue;
    const std::uint16_t platform = name.u16(record);
    const std::string_view raw = name.slice(strings + name.u16(record + 10), name.u16(record + 8));
    std::string ascii;
    // Windows names are UTF-16; a PostScript name is ASCII either way.
    const std::size_t step = platform == 3 ? 2 : 1;
    // For UTF-16 the loop takes the low byte of each big-endian unit, starting at k = 1. Spaces,
    // controls, PDF's delimiters and # are dropped.
    for (std::size_t k = step - 1; k < raw.size(); k += step) {
      const char c = raw[k];
      if (c > ' ' && c < 127 && c != '/' && c != '(' && c != ')' && c != '[' && c != ']' && c != '<' && c != '>' &&
          c != '{' && c != '}' && c != '%' && c != '#') {
        ascii += c;
      }
    }
    if (!ascii.empty()) {
      postScriptName_ = ascii;
      return;
    }
  }
}

// An unmapped character, or one mapped past the glyph count, gives glyph 0.
GlyphId TrueTypeFace::glyphFor(char32_t c) const {
  auto found = characters_.find(c);
  return found == characters_.end() || found->second >= glyphCount_ ? GlyphId{0} : found->second;
}

std::int32_t TrueTypeFace::advance(GlyphId glyph) const {
  return advances_[std::min<std::size_t>(glyph, advances_.size() - 1)];
}

// An id past the count, or a glyph with no outline (equal offsets, as for a space), gives empty
// bytes.
std::string_view TrueTypeFace::glyph(GlyphId glyph) const {
  if (glyph >= glyphCount_) return {};
  const std::uint32_t from = glyphOffsets_[glyph], to = glyphOffsets_[glyph + 1u];
  if (to <= from) return {};
  return Reader{table("glyf")}.slice(from, to - from);
}

// The outline header is numberOfContours, then xMin, yMin, xMax, yMax; an empty or short outline
// gives an all-zero box.
std::array<std::int16_t, 4> TrueTypeFace::glyphBox(GlyphId id) const {
  const Reader outline{glyph(id)};
  if (outline.data.size() < 10) return {0, 0, 0, 0};
  return {outline.s16(2), outline.s16(4), outline.s16(6), outline.s16(8)};
}

// Adds id and, recursively, every glyph its composite outline uses. Inserting first stops repeats
// and cycles. A negative contour count marks a composite, whose component records start at byte
// 10.
void TrueTypeFace::addComponents(GlyphId id, std::set<GlyphId>& into) const {
  if (!into.insert(id).second) return;
  const Reader outline{glyph(id)};
  if (outline.data.size() < 10 || outline.s16(0) >= 0) return;
  for (std::size_t at = 10;;) {
    const std::uint16_t flags = outline.u16(at);
    addComponents(outline.u16(at + 2), into);
    // Flags, glyph index, then two arguments of 1 or 2 bytes each. Flags 0x0009 (word arguments
    // and a scale) advance 4 + 4 + 2 = 10 bytes.
    at += 4 + ((flags & kArgsAreWords) ? 4 : 2);
    if (flags & kHaveScale) at += 2;
    else if (flags & kHaveXYScale) at += 4;
    else if (flags & kHaveTwoByTwo) at += 8;
    if (!(flags & kMoreComponents)) break;
  }
}

// Glyph 0, the requested glyphs and their components keep their outlines; every other glyph gets
// an empty span, so glyph numbers and cmap, hmtx and maxp stay valid unchanged. Ids past the count
// are ignored.
std::string TrueTypeFace::subset(const std::set<GlyphId>& glyphs) const {
  std::set<GlyphId> kept;
  addComponents(0, kept);
  for (GlyphId g : glyphs) {
    if (g < glyphCount_) addComponents(g, kept);
  }
  // Outlines of the glyphs kept, four-byte aligned; long offsets always.
  std::string glyf, loca;
  for (std::size_t g = 0; g < glyphCount_; ++g) {
    appendU32(loca, static_cast<std::uint32_t>(glyf.size()));
    if (kept.count(static_cast<GlyphId>(g)) != 0) {
      glyf += glyph(static_cast<GlyphId>(g));
      glyf.append((4 - glyf.size() % 4) % 4, '\0');
    }
  }
  appendU32(loca, static_cast<std::uint32_t>(glyf.size()));
  // head's checkSumAdjustment must be zero while the checksums are summed.
  std::string head(table("head"));
  putU32(head, 8, 0);        // checkSumAdjustment, set below
  putU16(head, 50, 1);       // indexToLocFormat: long

  // Ordered by byte value, the map yields the table records in ascending tag order, so "OS/2"
  // comes before the lowercase tags.
  std::map<std::string, std::string, std::less<>> out{{"head", head}, {"loca", loca}, {"glyf", glyf}};
  for (const char* tag : {"hhea", "hmtx", "maxp", "cmap", "name", "OS/2", "post", "cvt ", "fpgm", "prep"}) {
    if (const std::string_view t = table(tag); !t.empty()) out.emplace(tag, std::string(t));
  }

  std::string font;
  appendU32(font, 0x00010000);
  const auto count = static_cast<std::uint16_t>(out.size());
  // power is the largest power of two not above the count. For 12 tables: power 8, log2 3,
  // searchRange 128, rangeShift 64.
  std::uint16_t power = 1, log2 = 0;
  while (power * 2 <= count) power = static_cast<std::uint16_t>(power * 2), ++log2;
  appendU16(font, count);
  appendU16(font, power * 16u);
  appendU16(font, log2);
  appendU16(font, count * 16u - power * 16u);
  // Table data begins after the 12-byte header and the 16-byte records.
  std::size_t at = 12 + 16 * out.size();
  std::string body;
  std::size_t headAt = 0;
  for (const auto& [tag, data] : out) {
    font += tag;
    appendU32(font, checksum(data));
    appendU32(font, static_cast<std::uint32_t>(at + body.size()));
    appendU32(font, static_cast<std::uint32_t>(data.size()));
    if (tag == "head") headAt = at + body.size();
    body += data;
    body.append((4 - body.size() % 4) % 4, '\0');
  }
  font += body;
  // checkSumAdjustment is set to 0xB1B0AFBA minus the checksum of the whole file, taken while the
  // field is zero. head's own record checksum was also summed with that zero.
  putU32(font, headAt + 8, 0xB1B0AFBA - checksum(font));
  return font;
}

// Every malformed or truncated sequence gives U+FFFD and decoding resumes one byte later. C0 80
// gives two U+FFFD: the overlong zero fails the smallest-value test, then the lone 80 has no lead
// pattern.
std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
    char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1f : length == 3 ? lead & 0x0f : lead & 0x07;
    bool good = length != 0 && i + length <= text.size();
    for (std::size_t k = 1; good && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      good = (next & 0xc0) == 0x80;
      c = c << 6 | (next & 0x3f);
    }
    // Indexed by sequence length, this table rejects overlong forms; surrogates and values above
    // 0x10FFFF are refused as well.
    static constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
    good = good && c >= kSmallest[length] && c <= 0x10ffff && (c < 0xd800 || c > 0xdfff);
    out += good ? c : U'\uFFFD';
    i += good ? length : 1;
  }
  return out;
}

}  // namespace hissan::pdf
