#pragma once
// The print routine: sheetCount sheets, one printer document each.

#include <cstdint>
#include <functional>
#include <string>

#include "app_state.h"
#include "surface.h"

namespace hissan {

struct PrintRun {
  // Each document is titled "<title> s/N" for the print queue.
  std::string title = "hissan";
  // Called after each finished sheet; returning false stops the run there.
  std::function<bool(std::int32_t sheet, std::int32_t sheets)> afterSheet;
};

// Prints state.sheetCount sheets of the current problem set. A PrintError
// from the printer aborts the running document and propagates.
void Button1Click(AppState& state, Printer& printer, const SheetOptions& options, const PrintRun& run = {});

}  // namespace hissan
