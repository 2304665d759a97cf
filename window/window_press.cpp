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
  const RunSpec spec = pressOf(category);
  printRun(spec, RunParts{.sheets = true, .key = spec.key}, true);
}

void TForm1::printRun(const RunSpec& spec, RunParts parts, bool record) {
  if (busy_) return;
  {
    const Pressing pressing(busy_);
    cancelRequested_ = false;
    const SeededRun seeded(state_, spec);
    // The message comes after the wait cursor and the progress are gone.
    if (const QString failure = printSheets(spec, parts); !failure.isEmpty()) {
      notifier_.warn(this, windowTitle(), failure);
    } else {
      if (record && history_ != nullptr) {
        history_->append(recordOf(spec, !codeLineOf(spec).empty(), std::time(nullptr)));
        updateLastPressEntries();
      }
      tellNotice();
    }
  }
  if (closeAfterPress_) close();
}

RunSpec TForm1::pressOf(const Category& category) {
  copyBoxes();
  RunSpec spec;
  spec.category = &category;
  spec.grid = {state_.rowsPerSheet, state_.columnsPerSheet};
  spec.sheets = state_.sheetCount;
  spec.options = sheetOptions();
  spec.key = target_.answerKey();
  spec.keyGuesses = keyShowsGuesses(category);
  spec.seed = drawPressSeed(*state_.problems.random);
  return spec;
}

std::string TForm1::codeLineOf(const RunSpec& spec) const {
  if (!target_.codeLine() || whyNotCodable(spec)) return {};
  return codeLine(*spec.category, runCode(spec));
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
    const RunSpec spec = pressOf(category);
    const SeededRun seeded(state_, spec);
    const FrozenSheets sheets(spec, runTitle(category), codeLineOf(spec));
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
  const std::vector<const Category*> drills = variantsOf(button);
  for (RunRecord& record : history_->read()) {
    const auto pressed = [&record](const Category* c) { return c->id == record.category; };
    if (pressed(&button) || std::any_of(drills.begin(), drills.end(), pressed)) return std::move(record);
  }
  return std::nullopt;
}

void TForm1::updateLastPressEntries() {
  std::vector<RunRecord> records;
  if (history_ != nullptr) records = history_->read();
  for (const auto& [category, entry] : lastPressEntries_) {
    const std::vector<const Category*> drills = variantsOf(*category);
    const auto ofButton = [&](const RunRecord& record) {
      const auto pressed = [&record](const Category* c) { return c->id == record.category; };
      return pressed(category) || std::any_of(drills.begin(), drills.end(), pressed);
    };
    entry->setEnabled(std::any_of(records.begin(), records.end(), ofButton));
  }
}

void TForm1::lastPressClick(const Category& button, bool keyOnly) {
  if (busy_) return;
  const std::optional<RunRecord> last = lastPressOf(button);
  const std::optional<RunSpec> spec = last ? specOf(*last) : std::nullopt;
  if (!spec) return;
  printRun(*spec, keyOnly ? RunParts{.sheets = false, .key = true} : RunParts{.sheets = true, .key = spec->key});
}

void TForm1::historyClick() {
  if (busy_) return;
  HistoryDialog dialog(history_ != nullptr ? history_->read() : std::vector<RunRecord>{}, this);
  if (dialog.exec() != QDialog::Accepted || !dialog.run()) return;
  printRun(*dialog.run(), dialog.parts());
}

void TForm1::codeClick() {
  if (busy_) return;
  CodeDialog dialog(this);
  if (dialog.exec() != QDialog::Accepted || !dialog.run()) return;
  // A run new to this computer: kept, so that its key can follow later.
  printRun(*dialog.run(), dialog.parts(), dialog.parts().sheets);
}

void TForm1::tellNotice() {
  if (const QString notice = target_.takeNotice(); !notice.isEmpty()) notifier_.inform(this, windowTitle(), notice);
}

QString TForm1::printSheets(const RunSpec& spec, RunParts parts) {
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
  run.title = runTitle(*spec.category);
  run.afterSheet = [&](std::int32_t sheet, std::int32_t total) {
    return !parts.sheets || shown("%1 / %2 枚", sheet, sheet, total);
  };
  run.key = key;
  run.keyGuesses = spec.keyGuesses;
  run.codeLine = codeLineOf(spec);
  run.afterKeySheet = [&](std::int32_t sheet, std::int32_t total) {
    return shown("解答 %1 / %2 枚", shownSheets + sheet, sheet, total);
  };
  KeyOnlyTarget keyOnly(target_);
  PrintTarget& on = parts.sheets ? target_ : keyOnly;
  try {
    printThrough(on, state_, spec.options, run, StoppedRun::KeepSheets);  // a cancelled run keeps its sheets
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
