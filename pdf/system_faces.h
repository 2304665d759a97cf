// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's fallback faces: the installed TrueType face that fontconfig
// ranks first for a character the sheets' face lacks (the faces that stand
// behind it in the window first), subset with HarfBuzz.

#include <map>
#include <memory>
#include <string>

#include "pdf/pdf_printer.h"

namespace hissan::pdf {

class SystemFaces final : public FallbackFaces {
 public:
  SystemFaces();
  ~SystemFaces() override;
  SystemFaces(const SystemFaces&) = delete;
  SystemFaces& operator=(const SystemFaces&) = delete;

  const TrueTypeFace* faceFor(char32_t c) override;
  std::string subset(const TrueTypeFace& face, const std::set<GlyphId>& glyphs) override;

 private:
  const TrueTypeFace* load(const std::string& path);

  std::map<std::string, std::unique_ptr<TrueTypeFace>> faces_;  // by file; null: not usable
  std::map<char32_t, const TrueTypeFace*> chosen_;
};

}  // namespace hissan::pdf
