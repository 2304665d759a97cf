// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/font_warmup.h"

#include <fontconfig/fontconfig.h>

namespace hissan {

// FcInit loads the configuration into fontconfig's process-wide current
// one, the one Qt's font database asks for later.
FontConfigWarmUp::FontConfigWarmUp() : thread_([] { FcInit(); }) {}

FontConfigWarmUp::~FontConfigWarmUp() { wait(); }

void FontConfigWarmUp::wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace hissan
