// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/program_files.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace hissan::cli {

std::vector<std::filesystem::path> programFile(const char* name) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  return {folder / name, (folder / HISSAN_LIBEXEC_FROM_PROGRAM / name).lexically_normal()};
}

const SystemModule& systemModule() {
  std::string tried;
  for (const std::filesystem::path& file : programFile(kSystemModuleFile)) {
    // Loaded once for the process: dlopen counts the handles of a file that
    // is loaded already, and the module stays until the program ends.
    if (void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
      if (void* entry = ::dlsym(module, kSystemModuleEntry)) {
        return *reinterpret_cast<SystemModuleEntry>(entry)();
      }
    }
    const char* why = ::dlerror();
    tried += (tried.empty() ? "" : "; ") + std::string(why != nullptr ? why : file.c_str());
  }
  throw std::runtime_error("cannot load the printing system's and fonts' module (" + tried + ")");
}

const pdf::TrueTypeFace* LazySystemFaces::faceFor(char32_t c) {
  if (!faces_) faces_ = systemModule().fallbackFaces();
  return faces_->faceFor(c);
}

std::string LazySystemFaces::subset(const pdf::TrueTypeFace& face, const std::set<pdf::GlyphId>& glyphs) {
  // Only a face this gave is a fallback face; the sheets' own face is cut
  // by the writer.
  return faces_ ? faces_->subset(face, glyphs) : face.subset(glyphs);
}

}  // namespace hissan::cli
