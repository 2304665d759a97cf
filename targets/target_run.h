// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A press's run through a print target, the same for every front end:
// the target's printer for the run, the run's steps (print_run.h) with the
// front end's progress and stop callbacks, and the target completing what
// the run wrote, or discarding what it can when a step failed. The
// failure's "sheets sent" counts the documents the printing system took.

#include "targets/print_target.h"
#include "printing/app_state.h"
#include "printing/print_run.h"

namespace hissan {

// What a run stopped by its callbacks leaves: the sheets it printed (the
// window's 中止) or, as far as it can, nothing (a signal on the command line).
enum class StoppedRun { KeepSheets, Discard };

// Returns false when run's callbacks stopped it. Throws the first failure
// (OutputError from the target or its printer, PrintError, ...) after
// discarding what it can.
bool printThrough(PrintTarget& target, AppState& state, const SheetOptions& options, const PrintRun& run,
                  StoppedRun stopped);

}  // namespace hissan
