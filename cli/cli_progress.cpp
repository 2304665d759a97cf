// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_progress.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <unistd.h>
#include <utility>

namespace hissan::cli {

namespace {

// Often enough to be seen moving, rarely enough to cost nothing.
constexpr std::chrono::milliseconds kRedrawEvery{100};

}  // namespace

ProgressLine::ProgressLine(std::ostream& out, bool terminal, std::chrono::milliseconds delay, Clock clock)
    : out_(out), terminal_(terminal), delay_(delay), clock_(std::move(clock)), start_(clock_()) {}

ProgressLine::~ProgressLine() {
  // The cursor stands at the start of the line: erase to its end.
  if (shown_) out_ << "\033[K" << std::flush;
}

void ProgressLine::update(std::int32_t sheet, std::int32_t sheets) {
  if (!terminal_) return;
  const auto now = clock_();
  if (now - start_ < delay_) return;
  if (shown_ && now - shownAt_ < kRedrawEvery && sheet != sheets) return;
  // Written from the start of the line, which it leaves the cursor at, so
  // that any message that follows overwrites it.
  out_ << "sheet " << sheet << " / " << sheets << "\033[K\r" << std::flush;
  shown_ = true;
  shownAt_ = now;
}

ProgressLine::AfterSheet ProgressLine::after(AfterSheet next) {
  return [this, next = std::move(next)](std::int32_t sheet, std::int32_t sheets) {
    update(sheet, sheets);
    return next ? next(sheet, sheets) : true;
  };
}

std::chrono::milliseconds progressDelay() {
  const char* text = std::getenv("HISSAN_PROGRESS_DELAY");
  unsigned milliseconds = 0;
  if (text != nullptr && *text != '\0') {
    const char* end = text + std::strlen(text);
    if (auto [ptr, ec] = std::from_chars(text, end, milliseconds); ec == std::errc() && ptr == end) {
      return std::chrono::milliseconds(milliseconds);
    }
  }
  return std::chrono::seconds(1);
}

bool stderrIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

}  // namespace hissan::cli
