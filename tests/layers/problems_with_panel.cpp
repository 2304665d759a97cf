// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile with the include path of the problems library: it
// knows no pixels.
#include "problems/categories.h"
#include "panel/buttons.h"
