// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture store: slots Image1..Image50, compiled into the program. The
// bitmaps are used where they lie in the program's memory (nothing to
// decode at start), the illustrations are parsed on first use. The drawing
// surfaces ask it to draw a slot onto a rectangle.

#include <QImage>
#include <QRectF>
#include <array>
#include <memory>

#include "printing/pictures.h"

class QPainter;
class QSvgRenderer;

namespace hissan {

class TForm2 {
 public:
  // How the raster pictures are held: as stored (8-bit grey, which a PDF
  // carries once per document), or as 32-bit RGB, which Qt's print preview
  // records by reference instead of converting a copy at every drawing.
  enum class Rasters { AsStored, Rgb32 };
  explicit TForm2(Rasters rasters = Rasters::AsStored);
  ~TForm2();
  TForm2(const TForm2&) = delete;
  TForm2& operator=(const TForm2&) = delete;

  // True for 1..50 when the slot holds a picture.
  bool has(PictureSlot slot) const;
  // Raster slots (digits, signs, label, brackets): the picture; a null
  // image for an illustration slot or an unknown slot.
  const QImage& raster(PictureSlot slot) const;
  // Illustration slots: their vector drawing; nullptr otherwise.
  QSvgRenderer* vector(PictureSlot slot) const;
  // Pixel size the slot stands for (e.g. 101 x 142 for a digit).
  QSize nominalSize(PictureSlot slot) const;
  // Draws the slot opaque (white ground) stretched onto target.
  void drawPicture(QPainter& painter, PictureSlot slot, const QRectF& target) const;

 private:
  struct Slot;
  std::array<std::unique_ptr<Slot>, kPictureSlots + 1> slots_;  // index 0 unused
};

}  // namespace hissan
