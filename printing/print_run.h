// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A press's run: sheetCount sheets, one printer document each, and after
// them, when asked for, the worked answer key as one more document. The run
// goes a step at a time (one sheet, or one sheet's key pages), so that a
// front end shows progress and offers to stop between steps, with or
// without threads; Button1Click takes all the steps at once.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "printing/app_state.h"
#include "printing/key_only_printer.h"
#include "printing/surface.h"

namespace hissan {

// Which parts of a run to print: its sheets, its worked answer key, or
// both. Without the sheets they are still drawn, onto nothing, so that
// their draws of the random source give the key of the sheets printed
// before (key_only_printer.h).
struct RunParts {
  bool sheets = true;
  bool key = false;

  friend bool operator==(const RunParts&, const RunParts&) = default;
};

struct PrintRun {
  // The run's title; each sheet's document carries it with its number.
  std::string title = "hissan";
  // What the run prints, as the key's headings name it (runSubject in
  // sheet_print.h); empty: the headings name nothing but the sheet.
  std::string subject{};
  // Called after each finished sheet; returning false stops the run there.
  std::function<bool(std::int32_t sheet, std::int32_t sheets)> afterSheet{};
  // The sheets, and after the last sheet the worked answer key as one more
  // document (key_print.h); afterKeySheet is called after each sheet's key
  // pages.
  RunParts parts{};
  bool keyGuesses = false;  // the key shows the guesses to strike out
  // The run's category and code ("Ⅲ÷Ⅱ  2244-7CMX-XBRC-KK"), printed with the
  // sheet's number at the bottom of every sheet and key page (code_line.h);
  // empty: no line, and the pages are as they always were.
  std::string codeLine{};
  std::function<bool(std::int32_t sheet, std::int32_t sheets)> afterKeySheet{};
};

class SheetRun {
 public:
  // The run of state.sheetCount sheets, as many as there are now; nothing to
  // do when that is 0 or less. run's callbacks are not called here: the
  // caller decides between steps. printer and state must outlive the run.
  SheetRun(AppState& state, Printer& printer, const SheetOptions& options, const PrintRun& run);
  // A key left open (a run dropped without finish()) is aborted.
  ~SheetRun();
  SheetRun(const SheetRun&) = delete;
  SheetRun& operator=(const SheetRun&) = delete;

  bool done() const { return stage_ == Stage::Done; }
  // Prints the next sheet, or the next sheet's key pages. A failure aborts
  // the document that was open and propagates; the run is then done.
  void step();
  // Ends the run after the step just taken, the last or not: no more sheets
  // and no key; the key's document, once begun, ends with the pages drawn
  // so far. Throws as step() does.
  void finish();

  // What the last step printed: sheet (or that sheet's key pages) number
  // sheet() of sheets().
  bool inKey() const { return inKey_; }
  std::int32_t sheet() const { return sheet_; }
  std::int32_t sheets() const { return sheets_; }

 private:
  enum class Stage { Sheets, Key, Done };
  void abortKey();  // quietly

  AppState& state_;
  std::optional<KeyOnlyPrinter> keyOnly_;  // the key alone: the sheets go onto nothing
  Printer& printer_;
  SheetOptions options_;
  std::string title_;
  std::string subject_;
  std::string codeLine_;
  bool key_;
  bool keyGuesses_;
  std::int32_t sheets_;
  Stage stage_;
  std::int32_t sheet_ = 0;
  bool inKey_ = false;
  bool keyOpen_ = false;
};

// Takes every step of the run on printer, calling run.afterSheet after each
// sheet and run.afterKeySheet after each sheet's key pages; either stops the
// run by returning false (a run stopped among the sheets prints no key).
// Each sheet is laid out with computeSheetMetrics, which clamps the grid in
// `state`. A failure aborts the document open and propagates; no later
// sheet is printed. Returns false when a callback stopped the run.
bool Button1Click(AppState& state, Printer& printer, const SheetOptions& options, const PrintRun& run = {});

}  // namespace hissan
