// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TeePrinter: one printer that hands every call to two, so that the run the
// page shows is also written as the desktop's trace of it. The first printer
// answers the questions (page size, resolution).

#include "printing/surface.h"

namespace hissan::web {

class TeePrinter final : public Printer, public DrawingSurface {
 public:
  TeePrinter(Printer& first, Printer& second) : first_(first), second_(second) {}

  // Printer
  std::int32_t pageWidth() override { return first_.pageWidth(); }
  std::int32_t pageHeight() override { return first_.pageHeight(); }
  std::int32_t resolution() override { return first_.resolution(); }
  void beginDoc(const DocumentTitle& title) override { both([&](Printer& p) { p.beginDoc(title); }); }
  void newPage() override { both([](Printer& p) { p.newPage(); }); }
  void endDoc() override { both([](Printer& p) { p.endDoc(); }); }
  void abortDoc() override { both([](Printer& p) { p.abortDoc(); }); }
  DrawingSurface& canvas() override { return *this; }

  // DrawingSurface
  void setFont(const std::string& family, std::int32_t height) override {
    draw([&](DrawingSurface& c) { c.setFont(family, height); });
  }
  void textOut(std::int32_t x, std::int32_t y, const std::string& text) override {
    draw([&](DrawingSurface& c) { c.textOut(x, y, text); });
  }
  void stretchPicture(PictureSlot slot, PixelRect rect) override {
    draw([&](DrawingSurface& c) { c.stretchPicture(slot, rect); });
  }
  void setPen(PenStyle style, std::int32_t width) override { draw([&](DrawingSurface& c) { c.setPen(style, width); }); }
  void moveTo(std::int32_t x, std::int32_t y) override { draw([&](DrawingSurface& c) { c.moveTo(x, y); }); }
  void lineTo(std::int32_t x, std::int32_t y) override { draw([&](DrawingSurface& c) { c.lineTo(x, y); }); }

 private:
  template <typename Call>
  void both(Call call) {
    call(first_);
    call(second_);
  }
  template <typename Call>
  void draw(Call call) {
    call(first_.canvas());
    call(second_.canvas());
  }

  Printer& first_;
  Printer& second_;
};

}  // namespace hissan::web
