// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One sheet of a run as a printer document, and the names a run goes by.

#include <cstdint>
#include <string>
#include <string_view>

#include "printing/app_state.h"
#include "printing/digit_drawing.h"
#include "printing/print_run.h"
#include "printing/surface.h"
#include "problems/categories.h"
#include "problems/problem_table.h"

namespace hissan {

// The title a run is printed under: the program and what is printed.
inline std::string runTitle(std::string_view what) { return "hissan " + std::string(what); }

// A category goes by its caption, or by its id when it has none (the
// picture buttons); a drill, which has no button, by its description, in
// the words a teacher reads.
inline std::string runTitle(const Category& category) {
  if (!category.hasButton()) return runTitle(category.description);
  return runTitle(category.caption.empty() ? category.id : category.caption);
}

// What a run of a category prints, in the words its key's headings use: the
// caption, or the description where there is none.
inline std::string runSubject(const Category& category) {
  return std::string(category.caption.empty() ? category.description : category.caption);
}

// The quotient, and when the remainder is not 0, "･･･" and the remainder:
// "13･･･4" for 95 / 7, "12" for 96 / 8.
std::string answerText(const DivisionProblem& problem);

// Sheet `sheet` of `sheets` as a document of its own, laid out with
// computeSheetMetrics (which clamps the grid in `state`) before the document
// begins. Anything thrown while the document is open (a PrintError from the
// printer, above all) aborts it and propagates. A whole run: print_run.h.
// A codeLine (code_line.h) stands at the bottom edge with the sheet's number,
// the sheet laid out above it; an empty one changes nothing.
void printSheet(AppState& state, Printer& printer, const SheetOptions& options, const std::string& title,
                std::int32_t sheet, std::int32_t sheets, const std::string& codeLine = {});

}  // namespace hissan
