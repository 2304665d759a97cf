// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/print_run.h"

#include "printing/key_print.h"
#include "printing/sheet_print.h"

namespace hissan {

// keyOnly_ is declared before printer_, so it is emplaced before printer_ binds to it; when the
// sheets are not wanted, every document then goes through the KeyOnlyPrinter.
SheetRun::SheetRun(AppState& state, Printer& printer, const SheetOptions& options, const PrintRun& run)
    : state_(state),
      printer_(run.parts.sheets ? printer : keyOnly_.emplace(printer)),
      options_(options),
      title_(run.title),
      subject_(run.subject),
      codeLine_(run.codeLine),
      key_(run.parts.key),
      keyGuesses_(run.keyGuesses),
      sheets_(state.sheetCount),
      stage_(state.sheetCount > 0 ? Stage::Sheets : Stage::Done) {}

SheetRun::~SheetRun() {
  if (keyOpen_) abortKey();
}

void SheetRun::abortKey() {
  keyOpen_ = false;
  try {
    printer_.abortDoc();
  } catch (...) {
    // The first failure, or none, is the one to report.
  }
}

void SheetRun::step() {
  if (done()) return;
  // After the last sheet, with a key still due, sheet_ restarts at 0 so that the increment below
  // makes the key's first step sheet 1; with 3 sheets, the steps print sheets 1, 2, 3, then key 1,
  // 2, 3.
  if (stage_ == Stage::Sheets && sheet_ == sheets_) {  // on to the key
    stage_ = Stage::Key;
    sheet_ = 0;
  }
  ++sheet_;
  inKey_ = stage_ == Stage::Key;
  try {
    if (!inKey_) {
      printSheet(state_, printer_, options_, title_, sheet_, sheets_, codeLine_);
      if (sheet_ == sheets_ && !key_) stage_ = Stage::Done;
      return;
    }
    // The key's document is begun only once, on the first key step, and stays open across steps
    // until finish().
    if (!keyOpen_) {
      printer_.beginDoc(DocumentTitle{title_ + " 解答"});
      keyOpen_ = true;
    }
    printKeySheet(state_, printer_, options_.answers, KeyRun{subject_, keyGuesses_, codeLine_}, sheet_, sheets_);
  } catch (...) {
    stage_ = Stage::Done;  // printSheet has aborted its own document
    if (keyOpen_) abortKey();
    throw;
  }
  if (sheet_ == sheets_) stage_ = Stage::Done;  // finish() ends the key
}

void SheetRun::finish() {
  stage_ = Stage::Done;
  if (!keyOpen_) return;
  keyOpen_ = false;
  try {
    printer_.endDoc();
  } catch (...) {
    // Set back to true only so that abortKey, which clears it again, aborts the document whose end
    // failed.
    keyOpen_ = true;
    abortKey();
    throw;
  }
}

bool Button1Click(AppState& state, Printer& printer, const SheetOptions& options, const PrintRun& run) {
  SheetRun steps(state, printer, options, run);
  while (!steps.done()) {
    steps.step();
    // inKey() tells which kind of step just ran, so the matching callback is the one called.
    const auto& after = steps.inKey() ? run.afterKeySheet : run.afterSheet;
    if (after && !after(steps.sheet(), steps.sheets())) {
      steps.finish();
      return false;
    }
  }
  steps.finish();
  return true;
}

}  // namespace hissan
