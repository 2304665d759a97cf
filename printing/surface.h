// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two boundaries of the printing engine: the drawing surface it draws on
// and the printer that hands out pages. The engine never knows which device
// is behind them (a QPainter, a recording for tests, a JSON trace).

#include <cstdint>
#include <stdexcept>
#include <string>

namespace hissan {

enum class PenStyle { Solid, Dotted };

// Rectangles run from (left, top) to (right, bottom) in device pixels.
struct PixelRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Picture slots of the store are numbered 1..50 (Image1..Image50); 0 means
// "nothing", which is what the scratch slot holds before anything is put in it.
using PictureSlot = std::int32_t;
inline constexpr PictureSlot kNoPicture = 0;

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;
  // Family as the sheet names it ("HGS教科書体"); height is the full
  // character cell in device pixels. Stays in force until the next call.
  virtual void setFont(const std::string& family, std::int32_t height) = 0;
  // Text (UTF-8) in black on an opaque white box, top-left corner at (x, y).
  virtual void textOut(std::int32_t x, std::int32_t y, const std::string& text) = 0;
  // The picture of a store slot, opaque, stretched onto the rectangle.
  virtual void stretchPicture(PictureSlot slot, PixelRect rect) = 0;
  virtual void setPen(PenStyle style, std::int32_t width) = 0;
  virtual void moveTo(std::int32_t x, std::int32_t y) = 0;
  virtual void lineTo(std::int32_t x, std::int32_t y) = 0;
};

// Raised by a printer (or its surface) when the printing system fails; the
// print routine aborts the running document and lets it propagate.
class PrintError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a printer document is called: the run's title and, for one sheet of
// it, the sheet's number and the run's count, kept apart so that a queue can
// show "hissan Ⅲ÷Ⅱ 2/5" and a file can be titled "hissan Ⅲ÷Ⅱ".
struct DocumentTitle {
  std::string run;
  std::int32_t sheet = 0;  // 0: the document stands for the whole run
  std::int32_t sheets = 0;

  // "<run> <sheet>/<sheets>", or the run's title alone without a sheet.
  std::string text() const {
    if (sheet <= 0 || run.empty()) return run;
    return run + " " + std::to_string(sheet) + "/" + std::to_string(sheets);
  }
  friend bool operator==(const DocumentTitle&, const DocumentTitle&) = default;
};

// The resolution the sheets are laid out at unless a printer says otherwise.
inline constexpr std::int32_t kLayoutResolution = 600;

class Printer {
 public:
  virtual ~Printer() = default;
  // The printable area, in device pixels, as the printer reports it now.
  virtual std::int32_t pageWidth() = 0;
  virtual std::int32_t pageHeight() = 0;
  // Device pixels per inch, for sizes that must come out in millimetres
  // (the smallest digits of the answer key).
  virtual std::int32_t resolution() { return kLayoutResolution; }
  // One document per sheet; the title names it for the print queue.
  virtual void beginDoc(const DocumentTitle& title) = 0;
  // Another page in the open document (a document of several pages, such
  // as an answer key); the surface keeps its font and pen.
  virtual void newPage() = 0;
  virtual void endDoc() = 0;
  virtual void abortDoc() = 0;
  virtual DrawingSurface& canvas() = 0;
};

// One document: draw runs between beginDoc and endDoc. Anything thrown on
// the way aborts the document and propagates; a failing abort does not
// replace the first failure, which is the one to report.
template <typename Draw>
void printDocument(Printer& printer, const DocumentTitle& title, Draw&& draw) {
  printer.beginDoc(title);
  try {
    draw();
    printer.endDoc();
  } catch (...) {
    try {
      printer.abortDoc();
    } catch (...) {
    }
    throw;
  }
}

}  // namespace hissan
