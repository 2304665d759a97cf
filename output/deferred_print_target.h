// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A print target made when it is first needed. Setting up a printer loads
// the printing system's plugin and asks it for the default printer, which
// the window need not wait for before it shows: the first press or the
// printer set-up makes the real target, and every later call goes to it.

#include <functional>
#include <memory>

#include "output/print_dialogs.h"

namespace hissan {

class DeferredPrintTarget final : public DialogPrintTarget {
 public:
  using Maker = std::function<std::unique_ptr<DialogPrintTarget>()>;
  explicit DeferredPrintTarget(Maker make) : make_(std::move(make)) {}

  std::optional<PrintFailure> preflight() override { return target().preflight(); }
  Printer& beginRun() override { return target().beginRun(); }
  bool followSheets(SheetReached reached) override { return target().followSheets(std::move(reached)); }
  void finishRun(bool completed) override {
    if (made_) made_->finishRun(completed);  // nothing can have begun yet
  }
  bool setup(QWidget* parent) override { return target().setup(parent); }
  void preview(QWidget* parent, const QString& title, const PreviewDraw& draw) override {
    target().preview(parent, title, draw);
  }
  std::string takeNotice() override { return made_ ? made_->takeNotice() : std::string(); }
  // Off until chosen in the set-up dialog, which makes the real target.
  bool answerKey() const override { return made_ != nullptr && made_->answerKey(); }
  bool codeOnPages() const override { return made_ != nullptr && made_->codeOnPages(); }
  const Paper* paper() const override { return made_ != nullptr ? made_->paper() : PrintTarget::paper(); }

  // True once the real target exists.
  bool made() const { return made_ != nullptr; }

 private:
  DialogPrintTarget& target() {
    if (!made_) made_ = make_();
    return *made_;
  }

  Maker make_;
  std::unique_ptr<DialogPrintTarget> made_;
};

}  // namespace hissan
