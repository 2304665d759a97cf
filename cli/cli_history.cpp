// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// hissan history, and the runs that print --again takes from a code or
// from the history.

#include <ctime>
#include <sstream>

#include "cli/cli.h"
#include "cli/cli_internal.h"
#include "cli/print_request.h"
#include "records/history.h"
#include "printing/run_code.h"

namespace hissan::cli {

namespace {

// "2026-12-17 09:30", in the computer's time zone.
std::string localTime(std::int64_t seconds) {
  const auto t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  char text[32] = "?";
  // If localtime_r fails, "?" is returned. The formatted text is sixteen characters, which fits
  // the buffer.
  if (::localtime_r(&t, &tm) != nullptr) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &tm);
  return text;
}

// How the run can be had again: its code, else its seed; the file of a
// problems file run.
std::string againText(const RunRecord& r) {
  // A problems file run is named by its file first. A run codeOf gives no code for falls back to
  // its seed.
  if (!r.problemsFile.empty()) return "file " + r.problemsFile;
  if (const auto code = codeOf(r)) return *code;
  return "seed " + std::to_string(r.seed);
}

bool isRecordNumber(const std::string& text) {
  // At most three digits are read as a history number. Longer input is read as a code, and "0"
  // passes here only to be refused by recordRun's range check.
  return !text.empty() && text.size() <= 3 && text.find_first_not_of("0123456789") == std::string::npos;
}

RunChoice recordRun(const std::string& number) {
  const std::vector<RunRecord> records = HistoryStore().read();
  // std::stoi cannot overflow on three digits. n counts from 1, matching the numbers
  // historyListing prints in the same read order.
  const auto n = static_cast<std::size_t>(std::stoi(number));
  if (n < 1 || n > records.size()) {
    throw UsageError("--again " + number + ": the history has " + std::to_string(records.size()) +
                     (records.size() == 1 ? " record" : " records") + " (see hissan history)");
  }
  const RunRecord& record = records[n - 1];
  // A record that choiceOf cannot turn into a run is reported as a problems file run.
  const std::optional<RunChoice> choice = choiceOf(record);
  if (!choice) {
    throw UsageError("--again " + number + ": that run printed the problems file '" + record.problemsFile +
                     "'; print the file again with --problems");
  }
  return *choice;
}

}  // namespace

RunChoice againRun(const std::string& codeOrNumber) {
  if (isRecordNumber(codeOrNumber)) return recordRun(codeOrNumber);
  // The reading holds either a reason string, when the code does not check out, or the RunChoice
  // it encodes.
  const RunCodeReading reading = readCodeFromSheet(codeOrNumber);
  if (const auto* why = std::get_if<std::string>(&reading)) {
    throw UsageError("the code '" + codeOrNumber + "' does not check out: " + *why +
                     "; give it as printed on the sheet, e.g. HB6A-DU2F-X879-8Q, or a number from hissan history");
  }
  return std::get<RunChoice>(reading);
}

std::string historyListing() {
  std::ostringstream out;
  std::size_t n = 0;
  // The history is read afresh here, as in recordRun, and numbered from 1 in read order. An empty
  // history gives an empty listing.
  for (const RunRecord& r : HistoryStore().read()) {
    // An empty category prints as "-", so every line keeps all of its tab-separated fields.
    out << ++n << '\t' << localTime(r.time) << '\t' << (r.category.empty() ? "-" : r.category) << '\t' << r.sheets
        << (r.sheets == 1 ? " sheet" : " sheets") << '\t' << r.rows << 'x' << r.columns << '\t'
        << (r.key ? "key" : "no key") << '\t' << againText(r) << '\n';
  }
  return out.str();
}

}  // namespace hissan::cli
