// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/frozen_sheets.h"

#include <utility>

#include "printing/print_run.h"
#include "printing/sheet_print.h"

namespace hissan {

std::uint64_t drawPressSeed(RandomSource& own) {
  own.seedRandomFromClock();
  return drawRunSeed(own);
}

SeededRun::SeededRun(AppState& state, const RunChoice& choice)
    : state_(state), own_(std::exchange(state.problems.random, makeSeededRandomSource(choice.seed))) {
  state.rowsPerSheet = choice.grid.rows;
  state.columnsPerSheet = choice.grid.columns;
  state.sheetCount = choice.sheets;
  state.image = kNoPicture;
  state.problems.draw = choice.draw;
  choice.category->generate(state.problems);
}

SeededRun::~SeededRun() { state_.problems.random = std::move(own_); }

FrozenSheets::FrozenSheets(const RunChoice& choice, std::string title, std::string codeLine)
    : choice_(choice), title_(std::move(title)), codeLine_(std::move(codeLine)) {}

void FrozenSheets::draw(Printer& printer, bool key) const {
  AppState state;
  const SeededRun seeded(state, choice_);
  PrintRun run;
  run.title = title_;
  run.subject = runSubject(*choice_.category);
  run.key = key;
  run.keyGuesses = choice_.keyGuesses;
  run.codeLine = codeLine_;
  Button1Click(state, printer, choice_.options, run);
}

}  // namespace hissan
