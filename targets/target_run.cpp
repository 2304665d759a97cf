// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "targets/target_run.h"

namespace hissan {

namespace {

// The run as the front end sees it when the target hands sheets over later
// than they are drawn: its afterSheet goes by the sheets handed over, and
// once it asks to stop, the run stops after the sheet being drawn.
class FollowedRun {
 public:
  explicit FollowedRun(const PrintRun& run) : run_(run) {}

  bool reached(std::int32_t sheet, std::int32_t sheets) {
    if (!stopped_ && run_.afterSheet && !run_.afterSheet(sheet, sheets)) stopped_ = true;
    return !stopped_;
  }
  PrintRun drawn() const {
    PrintRun run = run_;
    run.afterSheet = [this](std::int32_t, std::int32_t) { return !stopped_; };
    return run;
  }

 private:
  const PrintRun& run_;
  bool stopped_ = false;
};

}  // namespace

bool printThrough(PrintTarget& target, AppState& state, const SheetOptions& options, const PrintRun& run,
                  StoppedRun stopped) {
  FollowedRun followed(run);
  const bool follows =
      target.followSheets([&followed](std::int32_t sheet, std::int32_t sheets) { return followed.reached(sheet, sheets); });
  const PrintRun steps = follows ? followed.drawn() : run;
  bool begun = false;
  try {
    Printer& printer = target.beginRun();
    begun = true;
    const bool whole = Button1Click(state, printer, options, steps);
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
