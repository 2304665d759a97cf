// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's presses do: print a category's sheets (the run with
// its progress and 中止), preview them, set up the printer, and what the
// window says when one of them fails.
#include <QCloseEvent>
#include <QGuiApplication>
#include <QProgressDialog>
#include <memory>

#include "output/print_failure.h"
#include "output/target_run.h"
#include "printing/sheet_print.h"
#include "window/Unit1.h"
#include "window/frozen_sheets.h"
#include "window/window_controls.h"

namespace hissan {
namespace {

QString failureMessage(const char* what) {
  return QString::fromUtf8(
             "印刷できませんでした。\n\n%1\n\n"
             "プリンタの電源・用紙・つながりを確かめるか、「プリンタ」ボタンでほかのプリンタを選んでから、"
             "もう一度ボタンを押してください。")
      .arg(QString::fromUtf8(what));
}

// What the window says of a failed press, preview or set-up: a failure of
// the printing or file system in its own words, anything else as it came.
QString failureText(const std::exception& e) {
  const auto* failure = dynamic_cast<const OutputError*>(&e);
  return failure != nullptr ? japaneseMessage(failure->failure()) : failureMessage(e.what());
}

// Restores the cursor however a press ends.
struct WaitCursor {
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// Marks a press as running for as long as it runs, however it ends: a flag
// left set would refuse every later press.
struct Pressing {
  explicit Pressing(bool& flag) : flag_(flag) { flag_ = true; }
  ~Pressing() { flag_ = false; }
  Pressing(const Pressing&) = delete;
  Pressing& operator=(const Pressing&) = delete;
  bool& flag_;
};

}  // namespace

void TForm1::BitBtn1Click() {
  try {
    dialogs_.setup(this);
  } catch (const std::exception& e) {
    notifier_.warn(this, windowTitle(), failureText(e));
  }
}

void TForm1::categoryClick(const Category& category) {
  if (busy_) return;  // a press already running (its progress dialog lets events through)
  {
    const Pressing pressing(busy_);
    cancelRequested_ = false;
    copyBoxes();
    category.generate(state_.problems);
    // The message comes after the wait cursor and the progress are gone.
    if (const QString failure = printSheets(category); !failure.isEmpty()) {
      notifier_.warn(this, windowTitle(), failure);
    } else {
      tellNotice();
    }
  }
  if (closeAfterPress_) close();
}

void TForm1::copyBoxes() {
  // A box may still hold an out-of-range number if it kept the focus.
  for (SpinEdit* box : {SpinEdit1, SpinEdit2, SpinEdit3}) box->clampToRange();
  state_.rowsPerSheet = SpinEdit1->value();
  state_.columnsPerSheet = SpinEdit2->value();
  state_.sheetCount = SpinEdit3->value();
}

void TForm1::previewClick(const Category& category) {
  if (busy_) return;
  {
    const Pressing pressing(busy_);
    copyBoxes();
    category.generate(state_.problems);
    const FrozenSheets sheets(state_, sheetOptions(), drawPictureSeed(*state_.problems.random), runTitle(category),
                              keyShowsGuesses(category));
    const QString title = QString::fromUtf8("プレビュー ― %1（%2枚）")
                              .arg(QString::fromUtf8(category.description.data(),
                                                     static_cast<qsizetype>(category.description.size())))
                              .arg(sheets.sheets());
    QString failure;
    try {
      dialogs_.preview(this, title, [&sheets](Printer& printer, bool key) {
        const WaitCursor wait;
        sheets.draw(printer, key);
      });
    } catch (const std::exception& e) {
      failure = failureText(e);
    }
    if (!failure.isEmpty()) notifier_.warn(this, windowTitle(), failure);
    else tellNotice();
  }
  if (closeAfterPress_) close();
}

void TForm1::tellNotice() {
  if (const QString notice = target_.takeNotice(); !notice.isEmpty()) notifier_.inform(this, windowTitle(), notice);
}

QString TForm1::printSheets(const Category& category) {
  const WaitCursor wait;
  QString problem;
  try {
    problem = target_.preflight();  // may wait on the printing system, under the wait cursor
  } catch (const std::exception& e) {
    return failureText(e);
  }
  if (!problem.isEmpty()) return problem;
  const std::int32_t sheets = state_.sheetCount;
  const bool key = target_.answerKey();
  std::unique_ptr<QProgressDialog> progress;
  if (sheets > 1) {
    // Shown only when the run lasts; a short run never flashes it.
    progress = std::make_unique<QProgressDialog>(QString::fromUtf8("0 / %1 枚").arg(sheets),
                                                 QString::fromUtf8("中止"), 0, key ? 2 * sheets : sheets, this);
    progress->setWindowTitle(windowTitle());
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(progressDelay_);
    progress->setAutoClose(false);
    progress->setValue(0);
  }
  // One step is one sheet, or one sheet's key pages after all the sheets.
  const auto shown = [&](const char* format, std::int32_t value, std::int32_t sheet, std::int32_t total) {
    if (!progress) return !cancelRequested_;
    progress->setLabelText(QString::fromUtf8(format).arg(sheet).arg(total));
    progress->setValue(value);  // also lets the Cancel click in
    return !(progress->wasCanceled() || cancelRequested_);
  };
  PrintRun run;
  run.title = runTitle(category);
  run.afterSheet = [&](std::int32_t sheet, std::int32_t total) { return shown("%1 / %2 枚", sheet, sheet, total); };
  run.key = key;
  run.keyGuesses = keyShowsGuesses(category);
  run.afterKeySheet = [&](std::int32_t sheet, std::int32_t total) {
    return shown("解答 %1 / %2 枚", total + sheet, sheet, total);
  };
  try {
    printThrough(target_, state_, sheetOptions(), run, StoppedRun::KeepSheets);  // a cancelled run keeps its sheets
  } catch (const std::exception& e) {
    return failureText(e);
  }
  return {};
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (busy_) {
    // The press is still on the stack: stop it after its sheet, close then.
    cancelRequested_ = true;
    closeAfterPress_ = true;
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

}  // namespace hissan
