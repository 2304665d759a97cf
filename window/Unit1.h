// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: sheets, rows and columns, the preset list kept in step
// with them, the four sheet options, printer set-up, close, and the 29
// category buttons that generate a problem set and print it at once.
//
// Every control's objectName is its name (SpinEdit1, RadioGroup1, name,
// CheckBox1, BitBtn21, close, ...), so tests and scripts can find it.
//
// Scripted use: when the environment variable HISSAN_AUTOPRESS is set,
// runMainWindow plays it once, right after the window is shown. It is a
// list of steps separated by ";": "Name=text" types text into a box,
// "Name=1"/"Name=0" ticks or unticks a check box, "RadioGroup1=k" selects
// preset k, and a bare "Name" presses that button, e.g.
//   HISSAN_AUTOPRESS="SpinEdit3=3;BitBtn21;close"
// "Name>entry" chooses an entry of that button's context menu, e.g.
//   HISSAN_AUTOPRESS="SpinEdit3=3;BitBtn21>プレビュー"
//
// Every press draws a seed from which its set and pictures follow, and is
// kept in the history (records/history.h): a button's menu prints its last
// press again (sheets or key), opens the history, or prints a run from the
// code on a sheet.
// An unknown name stops the script and the program with exit code 2.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "records/history.h"
#include "output/print_dialogs.h"
#include "window/notifier.h"
#include "window/presses.h"
#include "window/run_dialogs.h"
#include "printing/app_state.h"
#include "printing/run_choice.h"
#include "problems/categories.h"

class QAction;
class QApplication;
class QCheckBox;
class QPushButton;

namespace hissan {

class SpinEdit;
class RadioGroup;

class TForm1 : public QWidget {
  Q_OBJECT
 public:
  // Presses are kept in history when there is one.
  TForm1(AppState& state, PrintTarget& target, PrintDialogs& dialogs, Notifier& notifier,
         HistoryStore* history = nullptr, QWidget* parent = nullptr);

  // Rule S: either box changed -> select the preset matching the grid.
  void SpinEdit1Change();
  void SpinEdit2Change() { SpinEdit1Change(); }
  // Rule P: a preset selected -> set rows, then columns.
  void RadioGroup1Click();
  void BitBtn1Click();
  // What every category button does: copy the boxes, generate, print.
  void categoryClick(const Category& category);
  // The button's "プレビュー": generates the set as a press does and shows
  // its sheets in a print preview, from which exactly they can be printed.
  void previewClick(const Category& category);
  // The menus' entries: the last press of this button's category or its
  // drills, its sheets as they were printed (with their key if it had one),
  // or its key alone; the history dialog; a run from its code.
  void lastPressClick(const Category& button, bool keyOnly);
  void historyClick();
  void codeClick();

  SheetOptions sheetOptions() const;
  // How long a run of several sheets goes before its progress shows (1 s:
  // a quick run never flashes the dialog).
  void setProgressDelay(int milliseconds) { progressDelay_ = milliseconds; }
  bool pressing() const { return presses_.running(); }
  // Plays a HISSAN_AUTOPRESS script; false (with a warning) at the first
  // step it cannot do.
  bool playScript(const QString& script);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildOptions();
  void buildPresetsAndTools();
  void buildCategoryButtons();
  // The button's context menu (right-click) and the tooltip line naming it.
  void buildCategoryMenu(QPushButton* button, const Category& category);
  void copyBoxes();
  // A press of category with the boxes and options as they stand and a
  // seed drawn now.
  RunChoice pressOf(const Category& category);
  // The newest record of a press of this button (its category or drills).
  std::optional<RunRecord> lastPressOf(const Category& button);
  // Greys the last-press entries of the buttons that have none.
  void updateLastPressEntries();
  // After a press: the last-press entries brought up to date, and the
  // window closed when that was asked for during the press.
  void afterPress();
  // The window's progress of a run: a dialog with 中止 (setProgressDelay).
  ProgressMaker progressDialogs();
  bool playStep(const QString& step);

  AppState& state_;
  PrintTarget& target_;
  // Each button's last-press entries, with the button's category.
  std::vector<std::pair<const Category*, QAction*>> lastPressEntries_;
  SpinEdit* SpinEdit1 = nullptr;
  SpinEdit* SpinEdit2 = nullptr;
  SpinEdit* SpinEdit3 = nullptr;
  RadioGroup* RadioGroup1 = nullptr;
  QCheckBox* name = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QCheckBox* CheckBox3 = nullptr;
  int progressDelay_ = 1000;
  bool closeAfterPress_ = false;
  Presses presses_;  // last: it is made with progressDialogs()
};

// Shows the main window and runs the event loop until it closes; the
// sheets go to the printer the user chose (the system's default at first).
int runMainWindow(QApplication& app, AppState& state);
// The same with a given print target, its dialogs and a notifier.
int runMainWindow(QApplication& app, AppState& state, PrintTarget& target, PrintDialogs& dialogs,
                  Notifier& notifier, HistoryStore* history = nullptr);

}  // namespace hissan
