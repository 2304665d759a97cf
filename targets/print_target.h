// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a press prints: a printer's jobs or a PDF file (the program, the
// command line), a trace file (the command line), a recording printer in
// tests. The window's dialogs that choose the printer and preview the
// sheets are apart from it (output/print_dialogs.h).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "printing/paper.h"
#include "records/print_failure.h"
#include "printing/surface.h"

namespace hissan {

// Told of each sheet as it reaches where the run prints; returning false
// stops the run before the next sheet goes.
using SheetReached = std::function<bool(std::int32_t sheet, std::int32_t sheets)>;

class PrintTarget {
 public:
  virtual ~PrintTarget() = default;
  // What would stop a run now, asked within bounded waits; nothing when a
  // run can start. The front end words it.
  virtual std::optional<PrintFailure> preflight() = 0;
  // The printer for the sheets of one run (Button1Click begins and ends a
  // document per sheet on it). Throws PrintError when it cannot be had.
  virtual Printer& beginRun() = 0;
  // A target that hands sheets over later than the run draws them (a
  // printer that gets a few at a time) takes reached, calls it for each
  // sheet of the next run as it is handed over, in order, and returns true;
  // the run's progress and stops then go by those calls. Others return
  // false: a sheet has reached them once drawn.
  virtual bool followSheets(SheetReached reached) {
    (void)reached;
    return false;
  }
  // Completes what the run wrote (e.g. closes and moves the PDF into place);
  // with completed false, discards what it can. Throws PrintError.
  virtual void finishRun(bool completed) = 0;
  // Whether runs print the worked answer key after the sheets, as chosen in
  // the set-up dialog (off until chosen, and where there is none).
  virtual bool answerKey() const { return false; }
  // Whether the sheets and key pages carry the run's code at their foot,
  // as chosen beside the 解答 option (off until chosen).
  virtual bool codeOnPages() const { return false; }
  // The listed paper a run's code names: the paper of a PDF file or the
  // one chosen in the set-up, when it is listed; else the default paper, as
  // the command line assumes for a printer.
  virtual const Paper* paper() const { return &kPapers[kDefaultPaper]; }
  // What the user should learn of the last run or preview that went well,
  // beyond its sheets (a PDF written under a new name, so as not to replace
  // an earlier one), once; empty when there is nothing to say.
  virtual std::string takeNotice() { return {}; }
};

}  // namespace hissan
