// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheets and the window name fonts of another system ("HGS教科書体",
// "ＭＳ ゴシック", ...). They are mapped once, at start, onto fonts that
// ship with the program's Debian dependencies.

namespace hissan {

// Installs the substitutions with QFont::insertSubstitutions. Idempotent;
// needs no running application object.
void installFontSubstitutions();

}  // namespace hissan
