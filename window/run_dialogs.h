// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two small dialogs of the category buttons' menus that choose a run
// printed before: the history of presses (newest first), and a code typed
// from a sheet. Each ends with the run and what of it to print.

#include <QDialog>
#include <optional>
#include <vector>

#include "records/history.h"
#include "printing/run_choice.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace hissan {

// The presses, newest first: time, the category, sheets and grid, with
// buttons that print the chosen one's sheets, its key alone, or both. A
// run that cannot be printed again (a problems file) can only be seen.
class HistoryDialog final : public QDialog {
  Q_OBJECT
 public:
  // records: newest first, as HistoryStore::read gives them.
  HistoryDialog(std::vector<RunRecord> records, QWidget* parent = nullptr);
  // After exec() accepted: the chosen press (one that can be printed
  // again) and what of it to print.
  const std::optional<RunRecord>& chosen() const { return chosen_; }
  RunParts parts() const { return parts_; }

 private:
  void choose(RunParts parts);
  void updateButtons();

  std::vector<RunRecord> records_;
  QTreeWidget* list_;
  std::vector<QPushButton*> printButtons_;
  std::optional<RunRecord> chosen_;
  RunParts parts_;
};

// A code as printed at a sheet's foot, typed in: a code that does not
// check out is refused in the dialog, which stays open.
class CodeDialog final : public QDialog {
  Q_OBJECT
 public:
  explicit CodeDialog(QWidget* parent = nullptr);
  const std::optional<RunChoice>& run() const { return run_; }
  RunParts parts() const { return parts_; }

 private:
  void choose(RunParts parts);

  QLineEdit* code_;
  QLabel* message_;
  std::optional<RunChoice> run_;
  RunParts parts_;
};

}  // namespace hissan
