// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SvgPrinter: a printer and its drawing surface that write each page as one
// SVG document at the layout's device pixels, for the browser to show and
// print. Pictures are images on a white ground, referenced as
// "asset:<file below assets/>" for the page to point at its embedded copy;
// text stays text in the page's font, sized as the
// desktop sizes it, so that a printed PDF stays searchable.

#include <cstdint>
#include <string>
#include <vector>

#include "printing/surface.h"

namespace hissan::web {

// What the page's font is to the surface: the CSS family that carries the
// sheet's faces, and its vertical metrics in font units.
struct FontMetrics {
  std::string cssFamily;
  double unitsPerEm = 1000;
  double ascent = 880;
  double descent = 120;
};

struct SvgPage {
  std::string title;  // the document the page belongs to ("hissan Ⅲ÷Ⅱ 1/2")
  std::string svg;
};

class SvgPrinter final : public Printer, public DrawingSurface {
 public:
  SvgPrinter(std::int32_t pageWidth, std::int32_t pageHeight, FontMetrics font);

  const std::vector<SvgPage>& pages() const { return pages_; }
  // Hands over the pages finished so far, leaving none; a document open now
  // and aborted later drops only its pages still held.
  std::vector<SvgPage> takePages() {
    std::vector<SvgPage> taken;
    taken.swap(pages_);
    docStart_ = 0;
    return taken;
  }

  // Printer
  std::int32_t pageWidth() override { return width_; }
  std::int32_t pageHeight() override { return height_; }
  void beginDoc(const DocumentTitle& title) override;
  void newPage() override;
  void endDoc() override;
  void abortDoc() override;
  DrawingSurface& canvas() override { return *this; }

  // DrawingSurface
  void setFont(const std::string& family, std::int32_t height) override;
  void textOut(std::int32_t x, std::int32_t y, const std::string& text) override;
  void stretchPicture(PictureSlot slot, PixelRect rect) override;
  void setPen(PenStyle style, std::int32_t width) override;
  void moveTo(std::int32_t x, std::int32_t y) override;
  void lineTo(std::int32_t x, std::int32_t y) override;

 private:
  void openPage();
  void closePage();
  void closePath();

  std::int32_t width_;
  std::int32_t height_;
  FontMetrics font_;
  std::vector<SvgPage> pages_;
  std::string title_;
  std::string body_;
  bool open_ = false;
  std::size_t docStart_ = 0;  // the first page of the open document
  // The font in force: the desktop's pixel size and baseline offset.
  std::int32_t fontPixels_ = 12;
  double baseline_ = 10;
  // The pen in force and the strokes drawn with it that join up.
  PenStyle penStyle_ = PenStyle::Solid;
  std::int32_t penWidth_ = 1;
  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
  std::string path_;
  std::int32_t pathX_ = 0;  // where the path's last stroke ended
  std::int32_t pathY_ = 0;
};

// s with &, <, > and " written as entities.
std::string xmlEscaped(const std::string& s);

}  // namespace hissan::web
