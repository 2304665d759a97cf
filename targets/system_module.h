// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the command line loads only when a run needs it: the printing system
// (libcups) and the installed fonts (fontconfig, HarfBuzz). Those libraries
// and the dozens they bring in took most of the start of a run that needs
// none of them (a PDF of the sheets' own face), so they live in a module of
// their own, `hissan-system`, built from the same sources the window links
// directly.

#include <memory>
#include <string>

#include "pdf/pdf_printer.h"
#include "targets/print_target.h"

namespace hissan {

struct SystemModule {
  // The installed faces for the characters the sheets' face lacks.
  std::unique_ptr<pdf::FallbackFaces> (*fallbackFaces)();
  // A printer (empty: the default one), each sheet a job of its own.
  std::unique_ptr<PrintTarget> (*printer)(std::string name);
};

// The file, and its one exported function: returns the module's table.
inline constexpr char kSystemModuleFile[] = "hissan-system.so";
inline constexpr char kSystemModuleEntry[] = "hissan_system_module";
using SystemModuleEntry = const SystemModule* (*)();

}  // namespace hissan
