// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Unit2.h"

#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include "printing/pictures.h"

namespace hissan {

// A slot holds either a bitmap or a vector drawing, never both.
struct TForm2::Slot {
  QImage image;
  std::unique_ptr<QSvgRenderer> drawing;
  QSize nominal;
};

TForm2::TForm2(Rasters rasters) {
  for (const PictureEntry& picture : kPictures) {
    auto entry = std::make_unique<Slot>();
    entry->nominal = QSize(picture.width, picture.height);
    const QString resource = QStringLiteral(":/assets/") + QString::fromUtf8(picture.asset.data(), static_cast<qsizetype>(picture.asset.size()));
    if (picture.kind == PictureKind::Illustration) {
      auto drawing = std::make_unique<QSvgRenderer>(resource);
      if (drawing->isValid()) entry->drawing = std::move(drawing);
    } else {
      // Loaded as stored (8-bit grey): every later draw uses this very
      // object, which lets a PDF carry each picture once per document.
      entry->image = QImage(resource);
      if (rasters == Rasters::Rgb32) entry->image = entry->image.convertToFormat(QImage::Format_RGB32);
    }
    slots_[static_cast<std::size_t>(picture.slot)] = std::move(entry);
  }
}

TForm2::~TForm2() = default;

namespace {
template <typename Table>
auto* slotAt(const Table& table, PictureSlot slot) {
  const bool inRange = slot >= 1 && slot < static_cast<PictureSlot>(table.size());
  return inRange ? table[static_cast<std::size_t>(slot)].get() : nullptr;
}
}  // namespace

bool TForm2::has(PictureSlot slot) const {
  const Slot* entry = slotAt(slots_, slot);
  return entry != nullptr && (!entry->image.isNull() || entry->drawing != nullptr);
}

const QImage& TForm2::raster(PictureSlot slot) const {
  static const QImage none;
  const Slot* entry = slotAt(slots_, slot);
  return entry != nullptr ? entry->image : none;
}

QSvgRenderer* TForm2::vector(PictureSlot slot) const {
  const Slot* entry = slotAt(slots_, slot);
  return entry != nullptr ? entry->drawing.get() : nullptr;
}

QSize TForm2::nominalSize(PictureSlot slot) const {
  const Slot* entry = slotAt(slots_, slot);
  return entry != nullptr ? entry->nominal : QSize();
}

void TForm2::drawPicture(QPainter& painter, PictureSlot slot, const QRectF& target) const {
  // Opaque: whatever was under the rectangle is covered, even when the slot
  // is empty.
  painter.fillRect(target, Qt::white);
  const Slot* entry = slotAt(slots_, slot);
  if (entry == nullptr) return;
  if (!entry->image.isNull()) {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Keeps the PNG data as it is in a PDF instead of re-encoding it as JPEG.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.drawImage(target, entry->image);
    painter.restore();
  } else if (entry->drawing != nullptr) {
    entry->drawing->render(&painter, target);
  }
}

}  // namespace hissan
