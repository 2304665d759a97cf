// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far a long run has come, on a terminal: "sheet 412 / 1000".

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>

namespace hissan::cli {

class ProgressLine {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  using AfterSheet = std::function<bool(std::int32_t sheet, std::int32_t sheets)>;

  // Writes to out only when it is a terminal, and only once the run has
  // lasted `delay`: a quick run shows nothing, and neither does a log file.
  ProgressLine(std::ostream& out, bool terminal, std::chrono::milliseconds delay,
               Clock clock = std::chrono::steady_clock::now);
  // Erases the line it showed: what follows on the terminal starts clean.
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  void update(std::int32_t sheet, std::int32_t sheets);
  // A run's after-sheet callback that updates the line and then asks next
  // (when given) whether to go on.
  AfterSheet after(AfterSheet next);

 private:
  std::ostream& out_;
  bool terminal_;
  std::chrono::milliseconds delay_;
  Clock clock_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point shownAt_{};
  bool shown_ = false;
};

// The delay before the line appears: one second, or the milliseconds that
// HISSAN_PROGRESS_DELAY gives.
std::chrono::milliseconds progressDelay();

// Whether standard error is a terminal.
bool stderrIsTerminal();

}  // namespace hissan::cli
