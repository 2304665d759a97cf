// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TracePrinter: a printer and its drawing surface in one object that writes
// every call, in order, as one JSON object per line (JSON Lines) to a
// stream, as it happens; nothing is kept, so runs of any length stream.
//
//   {"op":"begin","title":"hissan 1/3"}   ("title" only when not empty)
//   {"op":"newPage"}  {"op":"end"}  {"op":"abort"}
//   {"op":"font","family":"HGS教科書体","height":261}
//   {"op":"text","x":1015,"y":1990,"text":"7"}
//   {"op":"picture","picture":"Image13","left":1000,"top":2000,"right":1155,"bottom":2218}
//   {"op":"pen","style":"solid","width":3}    (style "solid" or "dotted")
//   {"op":"moveTo","x":662,"y":1114}  {"op":"lineTo","x":683,"y":1060}
//
// Pictures are named by store slot, "Image1".."Image50"; a slot outside
// that range (the empty scratch slot) is written "none". Strings are UTF-8
// and pass through; quotes, backslashes and control characters are escaped.
// The stream is flushed at the end (or abort) of every document; a stream
// that fails raises PrintError. The page counts as printed at 600 dpi
// (kLayoutResolution), which sets the answer key's 3 mm in pixels.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "printing/surface.h"

namespace hissan {

// s as a JSON string literal, quotes included.
std::string jsonString(std::string_view s);

class TracePrinter final : public Printer, public DrawingSurface {
 public:
  TracePrinter(std::ostream& out, std::int32_t pageWidth, std::int32_t pageHeight);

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
  void writeLine(const std::string& line, bool flush = false);
  void writePoint(const char* op, std::int32_t x, std::int32_t y);

  std::ostream& out_;
  std::int32_t width_;
  std::int32_t height_;
};

}  // namespace hissan
