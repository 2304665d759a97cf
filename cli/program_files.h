// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's other files, the window's program and the module
// hissan-system (targets/system_module.h): beside this program in a build
// tree, else where the package puts them.

#include <filesystem>
#include <memory>
#include <vector>

#include "pdf/pdf_printer.h"
#include "targets/system_module.h"

namespace hissan::cli {

// Where to look for the file `name`, in order.
std::vector<std::filesystem::path> programFile(const char* name);

// The module, loaded at the first call. Throws std::runtime_error naming
// where it looked when it cannot be loaded (an incomplete installation).
const SystemModule& systemModule();

// The installed faces, loaded only when a character needs one: a run of the
// sheets' own face never loads the fonts' libraries.
class LazySystemFaces final : public pdf::FallbackFaces {
 public:
  const pdf::TrueTypeFace* faceFor(char32_t c) override;
  std::string subset(const pdf::TrueTypeFace& face, const std::set<pdf::GlyphId>& glyphs) override;

 private:
  std::unique_ptr<pdf::FallbackFaces> faces_;
};

}  // namespace hissan::cli
