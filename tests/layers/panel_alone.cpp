// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Must compile with the include path of the panel library.
#include "panel/buttons.h"
#include "panel/glyphs.h"
#include "panel/grid_boxes.h"
