// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of its presses: a press's choice from the boxes, the
// buttons' menus wired to the presses (presses.h), the progress dialog, and
// closing while a run is on.
#include <QCloseEvent>
#include <QProgressDialog>
#include <algorithm>
#include <memory>
#include <optional>

#include "window/Unit1.h"
#include "window/frozen_sheets.h"
#include "window/window_controls.h"

namespace hissan {
namespace {

// Whether the record is a press of this button: its category or a drill
// of its menu.
bool pressedBy(const RunRecord& record, const Category& button) {
  const auto is = [&record](const Category* c) { return c->id == record.category; };
  const std::vector<const Category*> drills = variantsOf(button);
  return is(&button) || std::any_of(drills.begin(), drills.end(), is);
}

// The progress of a run: a window-modal dialog with 中止, shown only when the
// run lasts longer than the delay, so that a short run never flashes it.
class DialogProgress final : public RunProgress {
 public:
  DialogProgress(QWidget* parent, int delay, std::int32_t maximum, const QString& words)
      : dialog_(words, QString::fromUtf8("中止"), 0, maximum, parent) {
    dialog_.setWindowTitle(parent->windowTitle());
    dialog_.setWindowModality(Qt::WindowModal);
    dialog_.setMinimumDuration(delay);
    dialog_.setAutoClose(false);
    dialog_.setValue(0);
  }
  bool reached(std::int32_t value, const QString& words) override {
    dialog_.setLabelText(words);
    dialog_.setValue(value);  // also lets the Cancel click in
    return !dialog_.wasCanceled();
  }

 private:
  QProgressDialog dialog_;
};

}  // namespace

ProgressMaker TForm1::progressDialogs() {
  return [this](std::int32_t maximum, const QString& words) -> std::unique_ptr<RunProgress> {
    return std::make_unique<DialogProgress>(this, progressDelay_, maximum, words);
  };
}

void TForm1::BitBtn1Click() { presses_.setup(); }

void TForm1::categoryClick(const Category& category) {
  if (presses_.running()) return;  // a press already running (its progress dialog lets events through)
  const RunChoice choice = pressOf(category);
  presses_.print(choice, wholeRun(choice), true);
  afterPress();
}

void TForm1::afterPress() {
  updateLastPressEntries();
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
  choice.keyGuesses = defaultKeyGuesses(&category);
  choice.paper = target_.paper();
  choice.seed = drawPressSeed(*state_.problems.random);
  choice.codeOnPages = target_.codeOnPages();
  return choice;
}

void TForm1::copyBoxes() {
  // A box may still hold an out-of-range number if it kept the focus.
  for (SpinEdit* box : {SpinEdit1, SpinEdit2, SpinEdit3}) box->clampToRange();
  state_.rowsPerSheet = SpinEdit1->value();
  state_.columnsPerSheet = SpinEdit2->value();
  state_.sheetCount = SpinEdit3->value();
}

void TForm1::previewClick(const Category& category) {
  if (presses_.running()) return;
  presses_.preview(pressOf(category));
  if (closeAfterPress_) close();
}

std::optional<RunRecord> TForm1::lastPressOf(const Category& button) {
  for (RunRecord& record : presses_.records()) {
    if (pressedBy(record, button)) return std::move(record);
  }
  return std::nullopt;
}

void TForm1::updateLastPressEntries() {
  const std::vector<RunRecord> records = presses_.records();
  for (const auto& [button, entry] : lastPressEntries_) {
    entry->setEnabled(std::any_of(records.begin(), records.end(),
                                  [button](const RunRecord& record) { return pressedBy(record, *button); }));
  }
}

// Printed again as it was printed: with its code line when it had one.
void TForm1::lastPressClick(const Category& button, bool keyOnly) {
  if (presses_.running()) return;
  const std::optional<RunRecord> last = lastPressOf(button);
  const std::optional<RunChoice> choice = last ? choiceOf(*last) : std::nullopt;
  if (!choice) return;
  presses_.print(*choice, keyOnly ? RunParts{.sheets = false, .key = true} : wholeRun(*choice), false);
  afterPress();
}

void TForm1::historyClick() {
  if (presses_.running()) return;
  HistoryDialog dialog(presses_.records(), this);
  if (dialog.exec() != QDialog::Accepted || !dialog.chosen()) return;
  const std::optional<RunChoice> choice = choiceOf(*dialog.chosen());
  if (!choice) return;
  presses_.print(*choice, dialog.parts(), false);
  afterPress();
}

void TForm1::codeClick() {
  if (presses_.running()) return;
  CodeDialog dialog(this);
  if (dialog.exec() != QDialog::Accepted || !dialog.run()) return;
  // A code comes from a sheet that carried it. A run new to this computer
  // is kept, so that its key can follow later.
  presses_.print(*dialog.run(), dialog.parts(), dialog.parts().sheets);
  afterPress();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (presses_.running()) {
    // The press is still on the stack: stop it after its sheet, close then.
    presses_.stop();
    closeAfterPress_ = true;
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

}  // namespace hissan
