// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/frozen_sheets.h"

#include <utility>

#include "printing/sheet_print.h"

namespace hissan {

FrozenSheets::FrozenSheets(const AppState& state, const SheetOptions& options, std::uint64_t pictureSeed,
                           std::string title, bool keyGuesses)
    : table_(state.problems.ProblemTable),
      problemCount_(state.problems.problemCount),
      rowsPerSheet_(state.rowsPerSheet),
      columnsPerSheet_(state.columnsPerSheet),
      sheetCount_(state.sheetCount),
      options_(options),
      pictureSeed_(pictureSeed),
      title_(std::move(title)),
      keyGuesses_(keyGuesses) {}

void FrozenSheets::draw(Printer& printer, bool key) const {
  AppState state(makeSeededRandomSource(pictureSeed_));
  state.problems.ProblemTable = table_;
  state.problems.problemCount = problemCount_;
  state.rowsPerSheet = rowsPerSheet_;
  state.columnsPerSheet = columnsPerSheet_;
  state.sheetCount = sheetCount_;
  PrintRun run;
  run.title = title_;
  run.key = key;
  run.keyGuesses = keyGuesses_;
  Button1Click(state, printer, options_, run);
}

std::uint64_t drawPictureSeed(RandomSource& source) {
  source.seedRandomFromClock();
  std::uint64_t seed = 0;
  for (int part = 0; part < 4; ++part) seed = (seed << 16) | static_cast<std::uint64_t>(source.randomBelow(1 << 16));
  return seed;
}

}  // namespace hissan
