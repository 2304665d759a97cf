// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/run_choice.h"

#include <array>

#include "printing/code_line.h"
#include "printing/run_code.h"
#include "printing/sheet_print.h"
#include "problems/random_source.h"

namespace hissan {

// The four sheet options are compared as one array of their flags, so an option added to
// SheetOptions must also be added to this lambda to count for equality.
bool operator==(const RunChoice& a, const RunChoice& b) {
  const auto options = [](const SheetOptions& o) { return std::array{o.name, o.answers, o.guides, o.illustration}; };
  return a.category == b.category && a.grid == b.grid && a.sheets == b.sheets &&
         options(a.options) == options(b.options) && a.key == b.key && a.keyGuesses == b.keyGuesses &&
         a.paper == b.paper && a.seed == b.seed && a.codeOnPages == b.codeOnPages && a.draw == b.draw;
}

// Tries each known draw in turn: version 1 gives EachSlotAfresh, 2 gives NoRepeats, and any other
// number, such as 0 or 3, gives none.
std::optional<SetDraw> drawOfVersion(std::uint64_t version) {
  for (const SetDraw draw : {SetDraw::EachSlotAfresh, SetDraw::NoRepeats}) {
    if (drawVersion(draw) == version) return draw;
  }
  return std::nullopt;
}

bool defaultKeyGuesses(const Category* category) { return category != nullptr && keyShowsGuesses(*category); }

RunParts wholeRun(const RunChoice& choice) { return RunParts{.sheets = true, .key = choice.key}; }

// The draw must be set before generate runs, because the category draws its set from the freshly
// seeded source in the way state.problems.draw says.
void startRun(AppState& state, const RunChoice& choice) {
  state.problems.random = makeSeededRandomSource(choice.seed);
  state.rowsPerSheet = choice.grid.rows;
  state.columnsPerSheet = choice.grid.columns;
  state.sheetCount = choice.sheets;
  state.image = kNoPicture;
  state.problems.draw = choice.draw;
  if (choice.category != nullptr) choice.category->generate(state.problems);
}

// The constructor's source is replaced by startRun with another seeded the same way.
AppState runState(const RunChoice& choice) {
  AppState state(makeSeededRandomSource(choice.seed));
  startRun(state, choice);
  return state;
}

std::string codeLineOf(const RunChoice& choice) {
  // Checking whyNotCodable first keeps runCode from throwing here; such a choice just prints no
  // code line.
  if (!choice.codeOnPages || whyNotCodable(choice)) return {};
  return codeLine(*choice.category, runCode(choice));
}

PrintRun printRunOf(const RunChoice& choice, RunParts parts) {
  PrintRun run;
  // Without a category the title and subject keep PrintRun's defaults.
  if (choice.category != nullptr) {
    run.title = runTitle(*choice.category);
    run.subject = runSubject(*choice.category);
  }
  run.parts = parts;
  run.keyGuesses = choice.keyGuesses;
  run.codeLine = codeLineOf(choice);
  return run;
}

}  // namespace hissan
