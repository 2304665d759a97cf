// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's own display face: the caption buttons name a pop-style
// Japanese face of another system, mapped here onto an installed one.

namespace hissan {

// Installs the window's substitutions with QFont::insertSubstitutions (and
// the shared ones of fonts.h). Idempotent.
void installWindowFontSubstitutions();

}  // namespace hissan
