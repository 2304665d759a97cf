// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/presses.h"

#include <QGuiApplication>
#include <QWidget>
#include <ctime>
#include <optional>

#include "targets/target_run.h"
#include "panel/run_words.h"
#include "window/frozen_sheets.h"
#include "window/qt_text.h"
#include "window/window_failure.h"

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
struct Running {
  explicit Running(bool& flag) : flag_(flag) { flag_ = true; }
  ~Running() { flag_ = false; }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;
  bool& flag_;
};


}  // namespace

Presses::Presses(QWidget* parent, AppState& state, PrintTarget& target, PrintDialogs& dialogs, Notifier& notifier,
                 HistoryStore* history, ProgressMaker progress)
    : parent_(parent),
      state_(state),
      target_(target),
      dialogs_(dialogs),
      notifier_(notifier),
      history_(history),
      progress_(std::move(progress)) {}

void Presses::warn(const QString& text) { notifier_.warn(parent_, parent_->windowTitle(), text); }

void Presses::tellNotice() {
  const QString notice = QString::fromStdString(target_.takeNotice());
  if (!notice.isEmpty()) notifier_.inform(parent_, parent_->windowTitle(), notice);
}

std::vector<RunRecord> Presses::records() const {
  return history_ != nullptr ? history_->read() : std::vector<RunRecord>{};
}

void Presses::setup() {
  try {
    dialogs_.setup(parent_);
  } catch (const std::exception& e) {
    warn(failureText(e));
  }
}

void Presses::print(const RunChoice& choice, RunParts parts, bool record) {
  if (running_) return;
  const Running running(running_);
  stopAsked_ = false;
  const SeededRun seeded(state_, choice);
  // The message comes after the wait cursor and the progress are gone.
  if (const QString failure = printSheets(choice, parts); !failure.isEmpty()) {
    warn(failure);
    return;
  }
  if (record && history_ != nullptr) history_->append(recordOf(choice, std::time(nullptr)));
  tellNotice();
}

void Presses::preview(const RunChoice& choice) {
  if (running_) return;
  const Running running(running_);
  const SeededRun seeded(state_, choice);
  const FrozenSheets sheets(choice);
  const QString title =
      QString::fromUtf8("プレビュー ― %1（%2枚）").arg(qtText(choice.category->description)).arg(sheets.sheets());
  try {
    dialogs_.preview(parent_, title, [&sheets](Printer& printer, bool key) {
      const WaitCursor wait;
      sheets.draw(printer, key);
    });
  } catch (const std::exception& e) {
    warn(failureText(e));
    return;
  }
  tellNotice();
}

QString Presses::printSheets(const RunChoice& choice, RunParts parts) {
  const WaitCursor wait;
  std::optional<PrintFailure> problem;
  try {
    problem = target_.preflight();  // may wait on the printing system, under the wait cursor
  } catch (const std::exception& e) {
    return failureText(e);
  }
  if (problem) return japaneseMessage(*problem);
  const std::int32_t sheets = state_.sheetCount;
  // A key alone: the sheets are drawn onto nothing first, so that their
  // draws of the random source give the key of the sheets printed before.
  const std::int32_t shownSheets = parts.sheets ? sheets : 0;
  // Shown only for a run of several sheets, and only when it lasts.
  std::unique_ptr<RunProgress> progress;
  if (sheets > 1 && progress_) {
    progress = progress_(shownSheets + (parts.key ? sheets : 0), QString::fromStdString(progressWords(false, 0, sheets)));
  }
  // One step is one sheet, or one sheet's key pages after all the sheets.
  const auto shown = [&](bool inKey, std::int32_t value, std::int32_t sheet, std::int32_t total) {
    if (!progress) return !stopAsked_;
    const bool goOn = progress->reached(value, QString::fromStdString(progressWords(inKey, sheet, total)));
    return goOn && !stopAsked_;
  };
  PrintRun run = printRunOf(choice, parts);
  run.afterSheet = [&](std::int32_t sheet, std::int32_t total) {
    return !parts.sheets || shown(false, sheet, sheet, total);
  };
  run.afterKeySheet = [&](std::int32_t sheet, std::int32_t total) {
    return shown(true, shownSheets + sheet, sheet, total);
  };
  try {
    printThrough(target_, state_, choice.options, run, StoppedRun::KeepSheets);  // a stopped run keeps its sheets
  } catch (const std::exception& e) {
    return failureText(e);
  }
  return {};
}

}  // namespace hissan
