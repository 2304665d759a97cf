// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/target_run.h"

namespace hissan {

bool printThrough(PrintTarget& target, AppState& state, const SheetOptions& options, const PrintRun& run,
                  StoppedRun stopped) {
  bool begun = false;
  try {
    Printer& printer = target.beginRun();
    begun = true;
    const bool whole = Button1Click(state, printer, options, run);
    target.finishRun(whole || stopped == StoppedRun::KeepSheets);
    return whole;
  } catch (...) {
    if (begun) {
      try {
        target.finishRun(false);
      } catch (...) {
        // The first failure is the one to report.
      }
    }
    throw;
  }
}

}  // namespace hissan
