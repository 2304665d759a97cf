// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile with the include path of the records library: the Qt
// rooms above it are not on it.
#include "records/history.h"
#include "targets/print_target.h"
