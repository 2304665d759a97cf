// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a run could not print or write, kept apart from its wording: the
// command line says it in English with its own advice (cli_failure.h), the
// window in Japanese (window_failure.h), both with the printing system's or
// the file system's own words.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "printing/surface.h"

namespace hissan {

struct PrintFailure {
  enum class Kind {
    SchedulerDown,     // nothing answers where the printing system should be
    SchedulerSilent,   // it accepted the connection but did not answer in time
    SchedulerLost,     // it went away during the run
    NoPrinter,         // it has no printer at all
    NoDefaultPrinter,  // printers, but none is the default
    UnknownPrinter,    // no printer of that name (any more)
    PrinterStopped,    // paused: jobs would wait in the queue
    PrinterRejecting,  // not accepting jobs
    JobRefused,        // the job or its document was refused
    FileUnusable,      // the target cannot be written (folder, kind, name)
    FileWriteFailed,   // writing or moving it into place failed
    Interrupted,       // a signal asked the run to stop
  };
  Kind kind = Kind::JobRefused;
  std::string subject;  // the printer or the file
  std::string detail{};  // what the printing or file system said, may be empty
  // The printers there are, when no printer of the name (or no default) is.
  std::vector<std::string> knownPrinters = {};
  // For a run that stopped part-way: sheets that reached the printer, of
  // how many (0 of 0 when the run had not started).
  std::int32_t sheetsSent = 0;
  std::int32_t sheets = 0;
};

// "printers: a b c", the known printers as the command line lists them.
std::string knownPrintersText(const PrintFailure& failure);
// One English line: what happened, then `advice` (a front end's "; do
// this"), then the system's own words, the printers there are and the
// sheets sent.
std::string englishMessage(const PrintFailure& failure, std::string_view advice = {});

// The exception a printer or target throws; what() is the English line
// without advice.
class OutputError : public PrintError {
 public:
  explicit OutputError(PrintFailure failure);
  const PrintFailure& failure() const { return failure_; }
  // The same failure, counting the sheets of the run it stopped.
  OutputError withProgress(std::int32_t sent, std::int32_t sheets) const;

 private:
  PrintFailure failure_;
};

}  // namespace hissan
