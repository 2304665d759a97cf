// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print routine: sheetCount sheets, one printer document each.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "printing/app_state.h"
#include "printing/digit_drawing.h"
#include "problems/categories.h"
#include "problems/problem_table.h"
#include "printing/surface.h"

namespace hissan {

struct PrintRun {
  // The run's title; each sheet's document carries it with its number.
  std::string title = "hissan";
  // Called after each finished sheet; returning false stops the run there.
  std::function<bool(std::int32_t sheet, std::int32_t sheets)> afterSheet;
  // After the last sheet, the worked answer key as one more document
  // (key_print.h); afterKeySheet is called after each sheet's key pages.
  bool key = false;
  bool keyGuesses = false;  // the key shows the guesses to strike out
  std::function<bool(std::int32_t sheet, std::int32_t sheets)> afterKeySheet;
};

// The title a run is printed under: the program and what is printed.
inline std::string runTitle(std::string_view what) { return "hissan " + std::string(what); }

// A category goes by its caption, or by its id when it has none (the
// picture buttons); a drill, which has no button, by its description, in
// the words a teacher reads.
inline std::string runTitle(const Category& category) {
  if (!category.hasButton()) return runTitle(category.description);
  return runTitle(category.caption.empty() ? category.id : category.caption);
}

// The quotient, and when the remainder is not 0, "･･･" and the remainder:
// "13･･･4" for 95 / 7, "12" for 96 / 8.
std::string answerText(const DivisionProblem& problem);

// Prints state.sheetCount sheets of the current problem set, one document
// per sheet; nothing when sheetCount <= 0. Each sheet is laid out with
// computeSheetMetrics (which clamps the grid in `state`) before its document
// begins. Anything thrown while a document is open (a PrintError from the
// printer, above all) aborts that document and propagates; no later sheet is
// printed. A run stopped by afterSheet prints no key.
void Button1Click(AppState& state, Printer& printer, const SheetOptions& options, const PrintRun& run = {});

}  // namespace hissan
