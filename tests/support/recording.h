// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RecordingPrinter: a printer and its drawing surface in one object that
// keeps every call, in order, as a plain value (DrawCall). Tests build the
// calls they expect with the DrawCall factories and compare:
//
//   RecordingPrinter printer(4800, 6800);
//   Button1Click(state, printer, options);
//   EXPECT_EQ(printer.calls().front(), DrawCall::begin("hissan 1/1"));
//
// A document's title is recorded as the queue shows it (DocumentTitle::text).
//   EXPECT_EQ(printer.count(DrawOp::Begin), 1);
//
// It can also fail on purpose: failAtCall(n) makes call number n (counting
// from 0 since construction or the last clear(), page-size queries and
// canvas() not counted) throw PrintError instead of being recorded, once.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "printing/surface.h"

namespace hissan {

enum class DrawOp { Begin, End, Abort, Font, Text, Picture, Pen, MoveTo, LineTo, NewPage };

// One call. Only the fields of its op are set; the others keep their zero
// values, so whole records can be compared.
struct DrawCall {
  DrawOp op = DrawOp::Begin;
  std::string text;                    // Begin: title, Font: family, Text: the text
  std::int32_t x = 0;                  // Text, MoveTo, LineTo
  std::int32_t y = 0;                  // Text, MoveTo, LineTo
  std::int32_t size = 0;               // Font: height, Pen: width
  PenStyle pen = PenStyle::Solid;      // Pen
  PictureSlot picture = kNoPicture;    // Picture
  PixelRect rect;                      // Picture

  static DrawCall begin(std::string title);
  static DrawCall end();
  static DrawCall newPage();
  static DrawCall abort();
  static DrawCall font(std::string family, std::int32_t height);
  static DrawCall textAt(std::int32_t x, std::int32_t y, std::string text);
  static DrawCall stretch(PictureSlot slot, PixelRect rect);
  static DrawCall penOf(PenStyle style, std::int32_t width);
  static DrawCall moveTo(std::int32_t x, std::int32_t y);
  static DrawCall lineTo(std::int32_t x, std::int32_t y);

  friend bool operator==(const DrawCall&, const DrawCall&) = default;
};

// Readable form for test failure messages, e.g. picture Image13 (1000,2000)-(1155,2218).
std::ostream& operator<<(std::ostream& out, const DrawCall& call);
std::ostream& operator<<(std::ostream& out, DrawOp op);

class RecordingPrinter final : public Printer, public DrawingSurface {
 public:
  RecordingPrinter(std::int32_t pageWidth, std::int32_t pageHeight);

  // Printer
  std::int32_t pageWidth() override { return width_; }
  std::int32_t pageHeight() override { return height_; }
  std::int32_t resolution() override { return resolution_; }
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

  void setPageSize(std::int32_t pageWidth, std::int32_t pageHeight);
  void setResolution(std::int32_t dotsPerInch) { resolution_ = dotsPerInch; }
  // The call with this index throws PrintError(message) instead of being
  // recorded; one failure only.
  void failAtCall(std::size_t index, std::string message = "printer failure");

  const std::vector<DrawCall>& calls() const { return calls_; }
  std::vector<DrawCall> callsOf(DrawOp op) const;
  std::ptrdiff_t count(DrawOp op) const;
  // The calls of each document, Begin to End or Abort inclusive.
  std::vector<std::vector<DrawCall>> documents() const;
  void clear() {
    calls_.clear();
    seen_ = 0;
  }

 private:
  void record(DrawCall call);

  std::int32_t width_;
  std::int32_t height_;
  std::int32_t resolution_ = kLayoutResolution;
  std::vector<DrawCall> calls_;
  std::size_t seen_ = 0;  // calls made, failed ones included
  std::optional<std::size_t> failAt_;
  std::string failMessage_;
};

}  // namespace hissan
