// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window's presses do, apart from its controls: print a run (its
// progress, 中止 and record in the history), preview it, set up the printer,
// and what the window says when one of them fails. TForm1 turns its boxes
// into a RunChoice and wires its buttons and menus to these.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "output/print_dialogs.h"
#include "printing/app_state.h"
#include "printing/run_choice.h"
#include "records/history.h"
#include "window/notifier.h"

class QWidget;

namespace hissan {

// How far a run has come, as the window shows it.
class RunProgress {
 public:
  virtual ~RunProgress() = default;
  // The run reached step `value` (a sheet, or a sheet's key pages), which
  // words say ("3 / 30 枚"). False once the user asked to stop.
  virtual bool reached(std::int32_t value, const QString& words) = 0;
};

// The progress of a run of several sheets, `maximum` steps long, that
// starts with these words; the window's is a dialog with 中止.
using ProgressMaker = std::function<std::unique_ptr<RunProgress>(std::int32_t maximum, const QString& words)>;

class Presses {
 public:
  // Dialogs and messages show over parent, under its title; runs are kept
  // in history when there is one.
  Presses(QWidget* parent, AppState& state, PrintTarget& target, PrintDialogs& dialogs, Notifier& notifier,
          HistoryStore* history, ProgressMaker progress);

  // A run or preview is on (a run's progress lets events through).
  bool running() const { return running_; }
  // Stops the run after the sheet or key pages it is on.
  void stop() { stopAsked_ = true; }

  // Prints the parts of choice's run, exactly as chosen whatever the window
  // shows now, and with record keeps it in the history; state holds the
  // run's set afterwards. Nothing while a run is on.
  void print(const RunChoice& choice, RunParts parts, bool record);
  // Shows choice's run in a preview, from which exactly those sheets (and
  // their key when chosen) are printed.
  void preview(const RunChoice& choice);
  // The printer set-up dialog.
  void setup();
  // The runs kept, newest first; none without a history.
  std::vector<RunRecord> records() const;

 private:
  // Prints the run in state_; the message to show when it failed, else empty.
  QString printSheets(const RunChoice& choice, RunParts parts);
  // Shows what the target has to tell of a run that went well, if anything.
  void tellNotice();
  void warn(const QString& text);

  QWidget* parent_;
  AppState& state_;
  PrintTarget& target_;
  PrintDialogs& dialogs_;
  Notifier& notifier_;
  HistoryStore* history_;
  ProgressMaker progress_;
  bool running_ = false;
  bool stopAsked_ = false;
};

}  // namespace hissan
