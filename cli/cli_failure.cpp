// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_failure.h"

namespace hissan::cli {

namespace {

using Kind = PrintFailure::Kind;

// What a user at a terminal can do about the failure: the commands and
// options that mend it or go around it.
std::string advice(const PrintFailure& f) {
  const std::string& s = f.subject;
  switch (f.kind) {
    case Kind::SchedulerDown: return "; start it, or print to a file with --pdf FILE";
    case Kind::SchedulerSilent: return "; it may be stuck: restart it, or print to a file with --pdf FILE";
    case Kind::NoPrinter: return "; add one, or print to a file with --pdf FILE";
    case Kind::NoDefaultPrinter: return "; name one with --printer NAME";
    case Kind::PrinterStopped: return "; start it again (cupsenable " + s + ") and print again";
    case Kind::PrinterRejecting: return "; let it accept them (cupsaccept " + s + ") and print again";
    default: return {};
  }
}

}  // namespace

std::string commandLineMessage(const PrintFailure& failure) { return englishMessage(failure, advice(failure)); }

std::string commandLineMessage(const std::exception& e) {
  const auto* failure = dynamic_cast<const OutputError*>(&e);
  return failure != nullptr ? commandLineMessage(failure->failure()) : std::string(e.what());
}

}  // namespace hissan::cli
