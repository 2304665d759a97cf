// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worked answer key (解答): after the sheets, one more document titled
// "<run title> 解答" with a page per sheet (more where the 3 mm rule splits
// a sheet's key), every problem worked out in the sheet's handwritten
// digits, bracket and bars. See key_layout.h for where everything goes.

#include <cstdint>
#include <string>

#include "printing/app_state.h"
#include "printing/key_layout.h"
#include "printing/surface.h"

namespace hissan {

struct KeyRun {
  std::string subject;  // what the headings name, e.g. "Ⅲ÷Ⅱ" (PrintRun::subject)
  // The first guesses to strike out beside the quotient digits of two-digit
  // divisors (guesses.h).
  bool guesses = false;
  // The run's code line (code_line.h) at the bottom of every page, with the
  // number of the sheet the page answers; empty for none.
  std::string codeLine;
};

// The heading of a key page, as a workbook's reads: "解答　（Ⅲ÷Ⅱ）　1/2"
// ("解答　1/2" without a subject), and on a sheet split over pages, the rows
// it shows ("　1〜6行目").
std::string keyHeading(const std::string& subject, std::int32_t sheet, std::int32_t sheets, const KeyLayout& layout,
                       std::int32_t page);

// One sheet's key cell: label, divisor, bracket, dividend, quotient and the
// working below it. state.image carries the picture shown last from digit
// to digit.
void drawKeyCell(AppState& state, DrawingSurface& surface, const KeyLayout& layout, const KeyCell& cell);

// The key pages of sheet `sheet` of `sheets`, in the key's document, begun
// by the caller (print_run.h): one document for the whole key. The sheet is
// laid out as it was printed (the same page size and answer option).
void printKeySheet(AppState& state, Printer& printer, bool answerStrip, const KeyRun& run, std::int32_t sheet,
                   std::int32_t sheets);

}  // namespace hissan
