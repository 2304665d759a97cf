// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Compiles with the include path of the records library alone: what its
// headers need is there.
#include "records/checked_file.h"
#include "records/history.h"
#include "records/print_failure.h"
