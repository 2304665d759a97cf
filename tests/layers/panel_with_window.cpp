// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile with the include path of the panel library: the window
// is a room above it.
#include "panel/buttons.h"
#include "window/glyphs.h"
