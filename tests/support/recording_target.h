// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RecordingTarget: the print target of the window's and the presses' tests.
// It counts what is asked of it and answers as the test sets it (the key
// and code options, a failure before the run, a notice after it). Alone it
// prints onto a RecordingPrinter, through a ProbePrinter so that a test can
// act when a document ends, and its preview draws the sheets twice, as Qt's
// preview does when the user prints from it. Given a real target, it passes
// the run on to it and tells the test as each sheet reaches it.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "output/print_dialogs.h"
#include "support/recording.h"
#include "support/window_doubles.h"

namespace hissan {

class RecordingTarget final : public DialogPrintTarget {
 public:
  explicit RecordingTarget(PrintTarget* real = nullptr) : real_(real) {}

  RecordingPrinter recording{4800, 6800};
  ProbePrinter printer{&recording};
  std::optional<PrintFailure> preflightFailure;
  bool preflightThrows = false;
  int runs = 0, completed = 0, discarded = 0, setups = 0;
  bool key = false;   // what the set-up dialog's 解答 tab would say
  bool code = false;  // and its code option
  std::string notice;  // what the next good run or preview has to tell
  // Called as each sheet reaches the real target.
  std::function<void(int sheet)> onReached;
  QString previewTitle;
  std::vector<std::unique_ptr<RecordingPrinter>> previewed;

  std::optional<PrintFailure> preflight() override {
    if (preflightThrows) throw std::runtime_error("the printing system fell over");
    if (real_ != nullptr) return real_->preflight();
    return preflightFailure;
  }
  bool followSheets(SheetReached reached) override {
    if (real_ == nullptr) return false;
    return real_->followSheets([this, reached = std::move(reached)](std::int32_t sheet, std::int32_t sheets) {
      const bool goOn = reached(sheet, sheets);
      if (onReached) onReached(sheet);
      return goOn;
    });
  }
  Printer& beginRun() override {
    ++runs;
    return real_ != nullptr ? real_->beginRun() : printer;
  }
  void finishRun(bool ok) override {
    ++(ok ? completed : discarded);
    if (real_ != nullptr) real_->finishRun(ok);
  }
  bool setup(QWidget*) override {
    ++setups;
    return false;
  }
  void preview(QWidget*, const QString& title, const PreviewDraw& draw) override {
    previewTitle = title;
    for (int shownThenPrinted = 0; shownThenPrinted < 2; ++shownThenPrinted) {
      previewed.push_back(std::make_unique<RecordingPrinter>(4800, 6800));
      draw(*previewed.back(), key);
    }
  }
  bool answerKey() const override { return key; }
  bool codeOnPages() const override { return code; }
  std::string takeNotice() override {
    if (real_ != nullptr) return real_->takeNotice();
    return std::exchange(notice, std::string());
  }

 private:
  PrintTarget* real_;
};

}  // namespace hissan
