// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Must compile with the include path of the problems library.
#include "problems/categories.h"
#include "problems/problem_file.h"
