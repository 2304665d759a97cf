// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The module hissan-system: its table, its only exported symbol.
#include "targets/system_module.h"

#include <utility>

#include "pdf/system_faces.h"
#include "targets/cups_print_target.h"

namespace hissan {
namespace {

std::unique_ptr<pdf::FallbackFaces> fallbackFaces() { return std::make_unique<pdf::SystemFaces>(); }

std::unique_ptr<PrintTarget> printer(std::string name) { return std::make_unique<CupsPrintTarget>(std::move(name)); }

constexpr SystemModule kModule{fallbackFaces, printer};

}  // namespace
}  // namespace hissan

extern "C" __attribute__((visibility("default"))) const hissan::SystemModule* hissan_system_module() {
  return &hissan::kModule;
}
