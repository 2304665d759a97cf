#pragma once
// The print routine: sheetCount sheets, one printer document each.

#include <cstdint>
#include <functional>
#include <string>

#include "app_state.h"
#include "problems/problem_table.h"
#include "surface.h"

namespace hissan {

struct PrintRun {
  // Each document is titled "<title> s/N" for the print queue.
  std::string title = "hissan";
  // Called after each finished sheet; returning false stops the run there.
  std::function<bool(std::int32_t sheet, std::int32_t sheets)> afterSheet;
};

// Font of the answer strip.
inline constexpr const char* kAnswerFont = "FC数字書体05";
// Store slots of the name box: the handwritten label and its two brackets.
inline constexpr PictureSlot kNameLabelPicture = 41;
inline constexpr PictureSlot kNameOpenPicture = 42;
inline constexpr PictureSlot kNameClosePicture = 43;

// The quotient, and when the remainder is not 0, "･･･" and the remainder:
// "13･･･4" for 95 / 7, "12" for 96 / 8.
std::string answerText(const DivisionProblem& problem);

// Prints state.sheetCount sheets of the current problem set, one document
// per sheet; nothing when sheetCount <= 0. Each sheet is laid out with
// computeSheetMetrics (which clamps the grid in `state`) before its document
// begins. Anything thrown while a document is open (a PrintError from the
// printer, above all) aborts that document and propagates; no later sheet is
// printed.
void Button1Click(AppState& state, Printer& printer, const SheetOptions& options, const PrintRun& run = {});

}  // namespace hissan
