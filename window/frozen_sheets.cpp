// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/frozen_sheets.h"

#include <utility>

#include "printing/print_run.h"
#include "printing/run_code.h"

namespace hissan {

// The source is reseeded from the clock before every draw, so a press's seed depends on when it is
// made, not on what the source drew before.
std::uint64_t drawPressSeed(RandomSource& own) {
  own.seedRandomFromClock();
  return drawRunSeed(own);
}

// The state's source is moved aside before startRun, which then works on the state as a fresh
// program would; the destructor moves it back.
SeededRun::SeededRun(AppState& state, const RunChoice& choice)
    : state_(state), own_(std::move(state.problems.random)) {
  startRun(state, choice);
}

SeededRun::~SeededRun() { state_.problems.random = std::move(own_); }

// A fresh state is built from the choice on each call, so a preview and its print draw the same
// sheets.
void FrozenSheets::draw(Printer& printer, bool key) const {
  AppState state = runState(choice_);
  Button1Click(state, printer, choice_.options, printRunOf(choice_, RunParts{.sheets = true, .key = key}));
}

}  // namespace hissan
