// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf/system_faces.h"

#include <fontconfig/fontconfig.h>
#include <hb-subset.h>

#include <fstream>
#include <sstream>

namespace hissan::pdf {
namespace {

// The faces that stand behind the sheets' face, best first.
constexpr const char* kPreferred[] = {"Klee One", "IPAMincho", "IPAGothic"};

// Calls Destroy on p at scope end unless p is null; it lets each fontconfig and HarfBuzz object
// here be released on every return path, early ones included.
template <typename T, void (*Destroy)(T*)>
struct Owned {
  T* p;
  ~Owned() {
    if (p != nullptr) Destroy(p);
  }
};

}  // namespace

SystemFaces::SystemFaces() = default;
SystemFaces::~SystemFaces() = default;

// Faces are cached by file path. try_emplace inserts a null pointer for a new path, and that entry
// stays null when the bytes are not a TrueType face, so later calls return nullptr without reading
// the file again. An unreadable or empty file gives empty bytes, which the constructor refuses
// with FaceError.
const TrueTypeFace* SystemFaces::load(const std::string& path) {
  auto [at, fresh] = faces_.try_emplace(path);
  if (!fresh) return at->second.get();
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  try {
    at->second = std::make_unique<TrueTypeFace>(bytes.str());
  } catch (const FaceError&) {
    // Not TrueType (a collection, CFF outlines): the next face is asked.
  }
  return at->second.get();
}

// Answers are cached per character, nullptr included, so a character that no installed face has is
// looked up only once.
const TrueTypeFace* SystemFaces::faceFor(char32_t c) {
  if (auto found = chosen_.find(c); found != chosen_.end()) return found->second;
  const TrueTypeFace* face = nullptr;
  // The pattern names the preferred families and a character set holding only c. Substitution
  // fills in the defaults that FcFontSort needs.
  Owned<FcPattern, FcPatternDestroy> pattern{FcPatternCreate()};
  Owned<FcCharSet, FcCharSetDestroy> wanted{FcCharSetCreate()};
  FcCharSetAddChar(wanted.p, c);
  for (const char* family : kPreferred) FcPatternAddString(pattern.p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddCharSet(pattern.p, FC_CHARSET, wanted.p);
  FcConfigSubstitute(nullptr, pattern.p, FcMatchPattern);
  FcDefaultSubstitute(pattern.p);
  FcResult result = FcResultNoMatch;
  // With trim off, FcFontSort returns every font, ranked. The first font that lists c, names a
  // file and is the file's first face (index 0) is tried.
  Owned<FcFontSet, FcFontSetDestroy> fonts{FcFontSort(nullptr, pattern.p, FcFalse, nullptr, &result)};
  for (int i = 0; fonts.p != nullptr && i < fonts.p->nfont && face == nullptr; ++i) {
    FcCharSet* has = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetCharSet(fonts.p->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetHasChar(has, c) ||
        FcPatternGetString(fonts.p->fonts[i], FC_FILE, 0, &file) != FcResultMatch ||
        (FcPatternGetInteger(fonts.p->fonts[i], FC_INDEX, 0, &index) == FcResultMatch && index != 0)) {
      continue;
    }
    const TrueTypeFace* candidate = load(reinterpret_cast<const char*>(file));
    // A font's charset claim is not enough: load may give null, or the face may map c to glyph 0.
    // Either way the loop goes on to the next font.
    if (candidate != nullptr && candidate->glyphFor(c) != 0) face = candidate;
  }
  chosen_.emplace(c, face);
  return face;
}

// The blob only borrows face.bytes(), so the face must outlive these HarfBuzz objects. If HarfBuzz
// fails, the face's own subset is used.
std::string SystemFaces::subset(const TrueTypeFace& face, const std::set<GlyphId>& glyphs) {
  const std::string_view bytes = face.bytes();
  Owned<hb_blob_t, hb_blob_destroy> blob{hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()),
                                                       HB_MEMORY_MODE_READONLY, nullptr, nullptr)};
  Owned<hb_face_t, hb_face_destroy> whole{hb_face_create(blob.p, 0)};
  Owned<hb_subset_input_t, hb_subset_input_destroy> input{hb_subset_input_create_or_fail()};
  if (input.p == nullptr) return face.subset(glyphs);
  hb_set_t* kept = hb_subset_input_glyph_set(input.p);
  for (GlyphId g : glyphs) hb_set_add(kept, g);
  // The text names glyphs by their numbers in the whole face.
  hb_subset_input_set_flags(input.p, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
  Owned<hb_face_t, hb_face_destroy> subset{hb_subset_or_fail(whole.p, input.p)};
  if (subset.p == nullptr) return face.subset(glyphs);
  Owned<hb_blob_t, hb_blob_destroy> out{hb_face_reference_blob(subset.p)};
  unsigned length = 0;
  // The bytes are copied into the string before `out` releases the blob.
  const char* data = hb_blob_get_data(out.p, &length);
  return std::string(data, length);
}

}  // namespace hissan::pdf
