// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the page asks for, read from its address's fragment with the command
// line's names, and the set it stands for: made, laid out and drawn as SVG
// pages, or as the desktop's JSON trace of the same drawing calls.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "printing/app_state.h"
#include "printing/grid.h"
#include "printing/paper.h"
#include "problems/categories.h"
#include "web/svg_printer.h"

namespace hissan::web {

struct Settings {
  const Category* category = nullptr;  // none: nothing to make yet
  std::optional<std::uint64_t> seed;   // none: one is drawn when the set is made
  std::int32_t sheets = kSheetRange.fallback;
  std::int32_t rows = kRowRange.fallback;
  std::int32_t columns = kColumnRange.fallback;
  SheetOptions options;
  bool key = false;
  std::optional<bool> guesses;  // the key's guesses; by default for the 仮商 drills
  const Paper* paper = &kPapers[kDefaultPaper];
};

// The settings a fragment ("category=3/2&seed=7&rows=4", with or without
// its "#") asks for. A key with a bad value keeps its default and adds one
// Japanese line to `problems`; unknown keys are ignored.
Settings readFragment(std::string_view fragment, std::vector<std::string>& problems);

// The fragment that reproduces the settings, every key written.
std::string writeFragment(const Settings& settings);

// A seed for a press: from the browser's source of randomness.
std::uint64_t drawSeed();

// The made set: its pages, drawn at once.
struct MadeSet {
  Settings settings;  // with the seed it was made from
  std::vector<SvgPage> pages;
  std::int32_t sheetPages = 0;  // the pages before the key's
};

// Draws the run of `settings` (which must name a category and a seed) on
// `printer`, exactly as `hissan print` does; afterSheet reports progress
// and may stop the run.
void drawRun(const Settings& settings, Printer& printer,
             const std::function<bool(std::int32_t sheet, std::int32_t sheets)>& afterSheet = {});

// The desktop's trace of the same run, JSON lines.
std::string traceOf(const Settings& settings);

}  // namespace hissan::web
