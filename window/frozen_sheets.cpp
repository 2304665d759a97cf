// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/frozen_sheets.h"

#include <utility>

#include "printing/print_run.h"

namespace hissan {

std::uint64_t drawPressSeed(RandomSource& own) {
  own.seedRandomFromClock();
  return drawRunSeed(own);
}

SeededRun::SeededRun(AppState& state, const RunSpec& spec)
    : state_(state), own_(std::exchange(state.problems.random, makeSeededRandomSource(spec.seed))) {
  state.rowsPerSheet = spec.grid.rows;
  state.columnsPerSheet = spec.grid.columns;
  state.sheetCount = spec.sheets;
  state.image = kNoPicture;
  spec.category->generate(state.problems);
}

SeededRun::~SeededRun() { state_.problems.random = std::move(own_); }

FrozenSheets::FrozenSheets(const RunSpec& spec, std::string title, std::string codeLine)
    : spec_(spec), title_(std::move(title)), codeLine_(std::move(codeLine)) {}

void FrozenSheets::draw(Printer& printer, bool key) const {
  AppState state;
  const SeededRun seeded(state, spec_);
  PrintRun run;
  run.title = title_;
  run.key = key;
  run.keyGuesses = spec_.keyGuesses;
  run.codeLine = codeLine_;
  Button1Click(state, printer, spec_.options, run);
}

}  // namespace hissan
