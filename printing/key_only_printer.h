// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run's answer key alone: the run draws its sheets as ever (their sets
// and pictures take their draws of the random source), but onto nothing,
// and only the key's document reaches the printer. So the key printed later
// is the very key of the sheets printed earlier.

#include "printing/surface.h"

namespace hissan {

class KeyOnlyPrinter final : public Printer {
 public:
  explicit KeyOnlyPrinter(Printer& printer) : printer_(printer) {}

  std::int32_t pageWidth() override { return printer_.pageWidth(); }
  std::int32_t pageHeight() override { return printer_.pageHeight(); }
  std::int32_t resolution() override { return printer_.resolution(); }
  // A sheet's document names its sheet; the key's stands for the whole run.
  void beginDoc(const DocumentTitle& title) override {
    passing_ = title.sheet == 0;
    if (passing_) printer_.beginDoc(title);
  }
  void newPage() override {
    if (passing_) printer_.newPage();
  }
  void endDoc() override {
    if (passing_) printer_.endDoc();
  }
  void abortDoc() override {
    if (passing_) printer_.abortDoc();
  }
  DrawingSurface& canvas() override { return passing_ ? printer_.canvas() : nothing_; }

 private:
  class Nothing final : public DrawingSurface {
   public:
    void setFont(const std::string&, std::int32_t) override {}
    void textOut(std::int32_t, std::int32_t, const std::string&) override {}
    void stretchPicture(PictureSlot, PixelRect) override {}
    void setPen(PenStyle, std::int32_t) override {}
    void moveTo(std::int32_t, std::int32_t) override {}
    void lineTo(std::int32_t, std::int32_t) override {}
  };

  Printer& printer_;
  Nothing nothing_;
  bool passing_ = false;
};

}  // namespace hissan
