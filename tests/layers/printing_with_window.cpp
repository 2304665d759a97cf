// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile with the include path of the printing library: the rooms
// above it are not on it.
#include "printing/sheet_print.h"
#include "window/Unit1.h"
