// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's presses do: print a category's sheets (the run with
// its progress and 中止), preview them, set up the printer, and what the
// window says when one of them fails.
#include <QCloseEvent>
#include <QGuiApplication>
#include <QProgressDialog>
#include <algorithm>
#include <ctime>
#include <memory>
#include <optional>

#include "output/print_failure.h"
#include "output/target_run.h"
#include "printing/code_line.h"
#include "printing/key_only_printer.h"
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

// The key of a run alone: its sheets go onto nothing.
class KeyOnlyTarget final : public PrintTarget {
 public:
  explicit KeyOnlyTarget(PrintTarget& target) : target_(target) {}
  QString preflight() override { return target_.preflight(); }
  Printer& beginRun() override { return printer_.emplace(target_.beginRun()); }
  void finishRun(bool completed) override { target_.finishRun(completed); }
  QString takeNotice() override { return target_.takeNotice(); }

 private:
  PrintTarget& target_;
  std::optional<KeyOnlyPrinter> printer_;
};

// Whether the record is a press of this button: its category or a drill
// of its menu.
bool pressedBy(const RunRecord& record, const Category& button) {
  const auto is = [&record](const Category* c) { return c->id == record.category; };
  const std::vector<const Category*> drills = variantsOf(button);
  return is(&button) || std::any_of(drills.begin(), drills.end(), is);
}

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
  const RunChoice choice = pressOf(category);
  printRun(choice, RunParts{.sheets = true, .key = choice.key}, target_.codeLine(), true);
}

void TForm1::printRun(const RunChoice& choice, RunParts parts, bool withCode, bool record) {
  if (busy_) return;
  {
    const Pressing pressing(busy_);
    cancelRequested_ = false;
    const SeededRun seeded(state_, choice);
    const std::string line = codeLineOf(choice, withCode);
    // The message comes after the wait cursor and the progress are gone.
    if (const QString failure = printSheets(choice, parts, line); !failure.isEmpty()) {
      notifier_.warn(this, windowTitle(), failure);
    } else {
      if (record && history_ != nullptr) {
        history_->append(recordOf(choice, !line.empty(), std::time(nullptr)));
        updateLastPressEntries();
      }
      tellNotice();
    }
  }
  if (closeAfterPress_) close();
}

RunChoice TForm1::pressOf(const Category& category) {
  copyBoxes();
  RunChoice choice;
  choice.category = &category;
  choice.grid = {state_.rowsPerSheet, state_.columnsPerSheet};
  choice.sheets = state_.sheetCount;
  choice.options = sheetOptions();
  choice.key = target_.answerKey();
  choice.keyGuesses = keyShowsGuesses(category);
  choice.paper = target_.paper();
  choice.seed = drawPressSeed(*state_.problems.random);
  return choice;
}

std::string TForm1::codeLineOf(const RunChoice& choice, bool wanted) {
  if (!wanted || whyNotCodable(choice)) return {};
  return codeLine(*choice.category, runCode(choice));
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
    const RunChoice choice = pressOf(category);
    const SeededRun seeded(state_, choice);
    const FrozenSheets sheets(choice, runTitle(category), codeLineOf(choice, target_.codeLine()));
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

std::optional<RunRecord> TForm1::lastPressOf(const Category& button) {
  if (history_ == nullptr) return std::nullopt;
  for (RunRecord& record : history_->read()) {
    if (pressedBy(record, button)) return std::move(record);
  }
  return std::nullopt;
}

void TForm1::updateLastPressEntries() {
  std::vector<RunRecord> records;
  if (history_ != nullptr) records = history_->read();
  for (const auto& [button, entry] : lastPressEntries_) {
    entry->setEnabled(std::any_of(records.begin(), records.end(),
                                  [button](const RunRecord& record) { return pressedBy(record, *button); }));
  }
}

// Printed again as it was printed: with its code line when it had one.
void TForm1::lastPressClick(const Category& button, bool keyOnly) {
  if (busy_) return;
  const std::optional<RunRecord> last = lastPressOf(button);
  const std::optional<RunChoice> choice = last ? choiceOf(*last) : std::nullopt;
  if (!choice) return;
  printRun(*choice, keyOnly ? RunParts{.sheets = false, .key = true} : RunParts{.sheets = true, .key = choice->key},
           last->codeLine);
}

void TForm1::historyClick() {
  if (busy_) return;
  HistoryDialog dialog(history_ != nullptr ? history_->read() : std::vector<RunRecord>{}, this);
  if (dialog.exec() != QDialog::Accepted || !dialog.chosen()) return;
  const std::optional<RunChoice> choice = choiceOf(*dialog.chosen());
  if (choice) printRun(*choice, dialog.parts(), dialog.chosen()->codeLine);
}

void TForm1::codeClick() {
  if (busy_) return;
  CodeDialog dialog(this);
  if (dialog.exec() != QDialog::Accepted || !dialog.run()) return;
  // A code comes from a sheet that carried it. A run new to this computer
  // is kept, so that its key can follow later.
  printRun(*dialog.run(), dialog.parts(), true, dialog.parts().sheets);
}

void TForm1::tellNotice() {
  if (const QString notice = target_.takeNotice(); !notice.isEmpty()) notifier_.inform(this, windowTitle(), notice);
}

QString TForm1::printSheets(const RunChoice& choice, RunParts parts, const std::string& codeLine) {
  const WaitCursor wait;
  QString problem;
  try {
    problem = target_.preflight();  // may wait on the printing system, under the wait cursor
  } catch (const std::exception& e) {
    return failureText(e);
  }
  if (!problem.isEmpty()) return problem;
  const std::int32_t sheets = state_.sheetCount;
  const bool key = parts.key;
  // A key alone: the sheets are drawn onto nothing first, so that their
  // draws of the random source give the key of the sheets printed before.
  const std::int32_t shownSheets = parts.sheets ? sheets : 0;
  std::unique_ptr<QProgressDialog> progress;
  if (sheets > 1) {
    // Shown only when the run lasts; a short run never flashes it.
    progress = std::make_unique<QProgressDialog>(QString::fromUtf8("0 / %1 枚").arg(sheets),
                                                 QString::fromUtf8("中止"), 0,
                                                 shownSheets + (key ? sheets : 0), this);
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
  run.title = runTitle(*choice.category);
  run.subject = runSubject(*choice.category);
  run.afterSheet = [&](std::int32_t sheet, std::int32_t total) {
    return !parts.sheets || shown("%1 / %2 枚", sheet, sheet, total);
  };
  run.key = key;
  run.keyGuesses = choice.keyGuesses;
  run.codeLine = codeLine;
  run.afterKeySheet = [&](std::int32_t sheet, std::int32_t total) {
    return shown("解答 %1 / %2 枚", shownSheets + sheet, sheet, total);
  };
  KeyOnlyTarget keyOnly(target_);
  PrintTarget& on = parts.sheets ? target_ : keyOnly;
  try {
    printThrough(on, state_, choice.options, run, StoppedRun::KeepSheets);  // a cancelled run keeps its sheets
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
