// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Compiles with the include path of the printing library alone: what its
// headers need is there.
#include "printing/sheet_print.h"
#include "printing/trace.h"
#include "problems/categories.h"
