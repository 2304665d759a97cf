// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A press's run follows from its seed alone: its set and its pictures come
// from a source seeded with it, as `hissan print CATEGORY --seed` draws
// them, so that the history or a code can print the same sheets again. The
// window's own source only draws the seeds. A preview's sheets are drawn
// from the seed again and again alike: a preview draws them to show them
// and again to print them, and what is printed must be what was shown.

#include <cstdint>
#include <memory>

#include "printing/app_state.h"
#include "printing/run_choice.h"
#include "printing/surface.h"

namespace hissan {

// A press's seed, one a code can carry, drawn from the window's own source
// reseeded from the clock.
std::uint64_t drawPressSeed(RandomSource& own);

// For its lifetime, state holds the run of choice as a fresh program would
// (startRun). The state's own source comes back at the end.
class SeededRun {
 public:
  SeededRun(AppState& state, const RunChoice& choice);
  ~SeededRun();
  SeededRun(const SeededRun&) = delete;
  SeededRun& operator=(const SeededRun&) = delete;

 private:
  AppState& state_;
  std::unique_ptr<RandomSource> own_;
};

class FrozenSheets {
 public:
  // The run of choice, under its title and with its code line when chosen.
  explicit FrozenSheets(const RunChoice& choice) : choice_(choice) {}

  // Prints the sheets on printer, one document each, as a press does; with
  // key, their worked answer key after them.
  void draw(Printer& printer, bool key = false) const;
  std::int32_t sheets() const { return choice_.sheets; }

 private:
  RunChoice choice_;
};

}  // namespace hissan
