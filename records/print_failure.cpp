// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/print_failure.h"

#include <utility>

namespace hissan {

namespace {

using Kind = PrintFailure::Kind;

// What happened, in the words of no front end in particular.
std::string englishWhat(const PrintFailure& f) {
  // Every case returns its own text, so this line is reached only for a kind value outside the
  // listed enumerators.
  const std::string& s = f.subject;
  switch (f.kind) {
    case Kind::SchedulerDown: return "the printing system (CUPS) is not running";
    case Kind::SchedulerSilent: return "the printing system (CUPS) does not answer";
    case Kind::SchedulerLost: return "the printing system (CUPS) went away during the run";
    case Kind::NoPrinter: return "no printer is installed";
    case Kind::NoDefaultPrinter: return "no default printer is set";
    case Kind::UnknownPrinter: return "printer '" + s + "' does not exist (any more)";
    case Kind::PrinterStopped: return "printer '" + s + "' is stopped";
    case Kind::PrinterRejecting: return "printer '" + s + "' is not accepting jobs";
    case Kind::JobRefused: return "printer '" + s + "' refused the job";
    case Kind::FileUnusable: return "cannot write '" + s + "'";
    case Kind::FileWriteFailed: return "writing '" + s + "' failed; nothing was changed there";
    case Kind::Interrupted: return "interrupted by " + s;
  }
  return "printing failed";
}

}  // namespace

std::string knownPrintersText(const PrintFailure& f) {
  std::string list;
  // Names are joined by single spaces with none leading: {"a", "b"} gives "printers: a b".
  for (const std::string& name : f.knownPrinters) list += (list.empty() ? "" : " ") + name;
  return "printers: " + list;
}

std::string englishMessage(const PrintFailure& f, std::string_view advice) {
  std::string text = englishWhat(f);
  // The advice follows the text directly with no separator, so the front end supplies its own
  // leading "; ".
  text += advice;
  if (!f.detail.empty()) text += " (" + f.detail + ")";
  if (!f.knownPrinters.empty()) text += " (" + knownPrintersText(f) + ")";
  // Progress is added only when sheets is positive: 3 of 10 sent gives "; 3 / 10 sheets reached
  // the printer", while 0 of 0 adds nothing.
  if (f.sheets > 0) {
    text += "; " + std::to_string(f.sheetsSent) + " / " + std::to_string(f.sheets) + " sheets reached the printer";
  }
  return text;
}

// what() is fixed here from the failure worded without advice; failure_ keeps the fields so each
// front end can word it its own way.
OutputError::OutputError(PrintFailure failure) : PrintError(englishMessage(failure)), failure_(std::move(failure)) {}

// Works on a copy and builds a new error so that what() includes the counts; this error is left
// unchanged.
OutputError OutputError::withProgress(std::int32_t sent, std::int32_t sheets) const {
  PrintFailure f = failure_;
  f.sheetsSent = sent;
  f.sheets = sheets;
  return OutputError(std::move(f));
}

}  // namespace hissan
