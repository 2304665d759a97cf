// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TeePrinter: one printer that hands every call to several, so that the run
// the page makes is its PDF and, when asked for, the pages it shows and the
// desktop's trace of the same calls. The first printer answers the
// questions (page size, resolution).

#include <vector>

#include "printing/surface.h"

namespace hissan::web {

class TeePrinter final : public Printer, public DrawingSurface {
 public:
  // At least one printer; none of them is owned.
  explicit TeePrinter(std::vector<Printer*> printers) : printers_(std::move(printers)) {}

  // Printer
  std::int32_t pageWidth() override { return printers_.front()->pageWidth(); }
  std::int32_t pageHeight() override { return printers_.front()->pageHeight(); }
  std::int32_t resolution() override { return printers_.front()->resolution(); }
  void beginDoc(const DocumentTitle& title) override { each([&](Printer& p) { p.beginDoc(title); }); }
  void newPage() override { each([](Printer& p) { p.newPage(); }); }
  void endDoc() override { each([](Printer& p) { p.endDoc(); }); }
  void abortDoc() override { each([](Printer& p) { p.abortDoc(); }); }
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
  void each(Call call) {
    for (Printer* p : printers_) call(*p);
  }
  template <typename Call>
  void draw(Call call) {
    for (Printer* p : printers_) call(p->canvas());
  }

  std::vector<Printer*> printers_;
};

}  // namespace hissan::web
