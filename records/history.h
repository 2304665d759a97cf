// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history of presses: what the window and the command line printed, the
// last kHistoryRecords of it, so that a set can be printed again (its key
// later, say). A record of what was printed, never a setting: nothing in it
// changes what a fresh window shows.
//
// One file, $XDG_STATE_HOME/hissan/history (~/.local/state/hissan/history by
// default), readable by its user only: a header line, then a record a line,
// oldest first, its fields separated by tabs; a run drawn without repeats
// has one field more, the draw's version, and a record without it draws its
// set each slot afresh, as every run did before. Every change rewrites it whole
// through CheckedFile under a lock on a file beside it, so two programs
// recording at once both land, and a crash or a full disk leaves the old
// file as it was. A line this version cannot read is skipped, never fatal.
// Plain C++ and POSIX: no Qt.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "printing/app_state.h"
#include "printing/run_choice.h"

namespace hissan {

inline constexpr std::size_t kHistoryRecords = 50;

struct RunRecord {
  std::int64_t time = 0;     // seconds since 1970-01-01 UTC
  std::string category;      // the category's id; empty for a problems file
  std::string problemsFile;  // the problems file's name; such a run is not printed again
  std::uint64_t seed = 0;
  std::int32_t sheets = 1;
  std::int32_t rows = 1;
  std::int32_t columns = 1;
  SheetOptions options;
  bool key = false;
  bool keyGuesses = false;
  std::string paper;         // a name of kPapers; empty when the run's paper was none of them
  bool codeOnPages = false;  // the sheets carried their code
  SetDraw draw = kNewestDraw;  // a line without it: kUnnamedDraw (run_choice.h)

  friend bool operator==(const RunRecord& a, const RunRecord& b);
};

// The record of a run of choice, printed at time.
RunRecord recordOf(const RunChoice& choice, std::int64_t time);
// The run of a record, to print again: none for a problems file or a
// category this version does not have. A record without a listed paper
// gives the default paper.
std::optional<RunChoice> choiceOf(const RunRecord& record);
// The record's code, when its run can be coded (a listed paper, a seed of
// the code's space).
std::optional<std::string> codeOf(const RunRecord& record);

// $XDG_STATE_HOME/hissan/history, or ~/.local/state/hissan/history when
// XDG_STATE_HOME is unset, empty or relative; empty when neither it nor
// HOME is usable.
std::string defaultHistoryPath();

// One history file. Messages (a damaged line skipped, a record that could
// not be kept) go to `messages`, each kind once in the store's life: the
// program goes on without its history.
class HistoryStore {
 public:
  explicit HistoryStore(std::string path = defaultHistoryPath());
  HistoryStore(std::string path, std::ostream& messages);

  // The records, newest first; none when there is no file or it cannot be
  // read.
  std::vector<RunRecord> read();
  // Adds record as the newest and keeps the last kHistoryRecords; the
  // folder is made when missing. False (said once) when it could not be
  // kept.
  bool append(const RunRecord& record);
  // The newest record of that category id.
  std::optional<RunRecord> lastPressOf(std::string_view categoryId);

  const std::string& path() const { return path_; }

 private:
  std::vector<RunRecord> readOldestFirst();
  void say(bool& said, const std::string& what);

  std::string path_;
  std::ostream* messages_;
  bool saidDamaged_ = false;
  bool saidUnkept_ = false;
};

// The line of a record in the file, and the record of a line (none for a
// line this version cannot read).
std::string historyLine(const RunRecord& record);
std::optional<RunRecord> parseHistoryLine(std::string_view line);

}  // namespace hissan
