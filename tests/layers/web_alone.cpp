// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Compiles with the include path of the web library: it sees problems/,
// printing/ and the control panel (panel/).
#include "web/web_run.h"
#include "printing/sheet_print.h"
#include "problems/categories.h"
#include "panel/grid_boxes.h"
