// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the page asks for, read from its address's fragment with the command
// line's names, and the set it stands for: made, laid out and drawn as SVG
// pages, or as the desktop's JSON trace of the same drawing calls.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "printing/app_state.h"
#include "printing/grid.h"
#include "printing/paper.h"
#include "printing/print_run.h"
#include "problems/categories.h"
#include "web/svg_printer.h"

namespace hissan::web {

struct Settings {
  const Category* category = nullptr;  // none: nothing to make yet
  std::optional<std::uint64_t> seed;   // none: one is drawn when the set is made
  SetDraw draw = kNewestDraw;          // how the set is drawn (problem_table.h)
  std::int32_t sheets = kSheetRange.fallback;
  std::int32_t rows = kRowRange.fallback;
  std::int32_t columns = kColumnRange.fallback;
  SheetOptions options;
  bool key = false;
  std::optional<bool> guesses;  // the key's guesses; by default for the 仮商 drills
  const Paper* paper = &kPapers[kDefaultPaper];
  bool codeLine = false;  // the run's code at the bottom of every page
};

// The settings a fragment ("category=3/2&seed=7&draw=2&rows=4", with or
// without its "#") asks for. A key with a bad value keeps its default and
// adds one Japanese line to `problems`; unknown keys are ignored. "code=2244-…"
// asks for the run a code stands for, with its code line on (as the command
// line's --again); keys after it change that run. An address that names a
// seed but no draw was written before sets were drawn without repeats: its
// set is drawn each slot afresh, as it was then.
Settings readFragment(std::string_view fragment, std::vector<std::string>& problems);

// The fragment that reproduces the settings, every key written.
std::string writeFragment(const Settings& settings);

// A seed for a press, one that a run code carries: from the browser's
// source of randomness.
std::uint64_t drawSeed();

// The run code of the settings (which name a seed), or none when they
// cannot be coded (a seed from beyond the codes' seeds).
std::optional<std::string> codeOf(const Settings& settings);

// The run of `settings` (which must name a category and a seed) drawn on a
// printer a step at a time, exactly as `hissan print` draws it: one sheet,
// or one sheet's key pages after all the sheets, so that the page shows its
// progress and may stop between steps. A run dropped before done() leaves
// the key's document aborted.
class SetRun {
 public:
  SetRun(const Settings& settings, Printer& printer);
  SetRun(const SetRun&) = delete;
  SetRun& operator=(const SetRun&) = delete;

  bool done() const { return done_; }
  // The next step; the last one also ends the run (the key's document).
  void step();
  // Where the run stands, as the desktop's progress says it: "3 / 30 枚",
  // "解答 2 / 30 枚"; value() of maximum() steps taken.
  std::string progress() const;
  std::int32_t value() const;
  std::int32_t maximum() const;

 private:
  AppState state_;
  SheetRun run_;
  bool key_;
  bool done_;
};

// Draws the whole run of `settings` on `printer` at once (Button1Click, as
// the command line does); afterSheet reports progress and may stop the run.
void drawRun(const Settings& settings, Printer& printer,
             const std::function<bool(std::int32_t sheet, std::int32_t sheets)>& afterSheet = {});

// The desktop's trace of the same run, JSON lines.
std::string traceOf(const Settings& settings);

}  // namespace hissan::web
