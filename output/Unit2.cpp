// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Unit2.h"

#include <QPainter>
#include <QResource>
#include <QString>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdio>

#include "printing/pictures.h"

namespace hissan {

// A slot holds either a bitmap or a vector drawing, never both. Drawings
// are parsed when first asked for: a sheet shows one of the 32, and the
// window needs none of them to open.
struct TForm2::Slot {
  QImage image;
  QString drawingResource;
  mutable std::unique_ptr<QSvgRenderer> drawing;
  mutable bool drawingParsed = false;
  QSize nominal;

  QSvgRenderer* vector() const {
    if (!drawingParsed && !drawingResource.isEmpty()) {
      drawingParsed = true;
      auto parsed = std::make_unique<QSvgRenderer>(drawingResource);
      if (parsed->isValid()) drawing = std::move(parsed);
    }
    return drawing.get();
  }
};

namespace {

// The pixels of a grey picture as the build stored them (a binary PGM,
// uncompressed in the program): the image is made over that memory, with
// nothing decoded or copied. A null image when the resource is not in that
// form.
QImage storedPixels(const QString& path) {
  const QResource resource(path);
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) return {};
  const uchar* data = resource.data();
  const qint64 size = resource.size();
  int width = 0, height = 0, maxValue = 0, header = 0;
  const QByteArray head(reinterpret_cast<const char*>(data), static_cast<qsizetype>(std::min<qint64>(size, 32)));
  if (std::sscanf(head.constData(), "P5 %d %d %d%n", &width, &height, &maxValue, &header) != 3 || maxValue != 255 ||
      width <= 0 || height <= 0 || header + 1 + qint64(width) * height != size) {
    return {};
  }
  return QImage(data + header + 1, width, height, width, QImage::Format_Grayscale8);
}

QString assetPath(const PictureEntry& picture) {
  return QString::fromUtf8(picture.asset.data(), static_cast<qsizetype>(picture.asset.size()));
}

}  // namespace

TForm2::TForm2(Rasters rasters) {
  for (const PictureEntry& picture : kPictures) {
    auto entry = std::make_unique<Slot>();
    entry->nominal = QSize(picture.width, picture.height);
    const QString asset = assetPath(picture);
    if (picture.kind == PictureKind::Illustration) {
      entry->drawingResource = QStringLiteral(":/assets/") + asset;
    } else {
      // Every later draw uses this very object, which lets a PDF carry each
      // picture once per document. The PNG is the fallback should the
      // stored pixels be missing.
      QString pixels = QStringLiteral(":/pixels/") + asset;
      pixels.replace(pixels.size() - 4, 4, QStringLiteral(".pgm"));
      entry->image = storedPixels(pixels);
      if (entry->image.isNull()) entry->image = QImage(QStringLiteral(":/assets/") + asset);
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
  return entry != nullptr && (!entry->image.isNull() || entry->vector() != nullptr);
}

const QImage& TForm2::raster(PictureSlot slot) const {
  static const QImage none;
  const Slot* entry = slotAt(slots_, slot);
  return entry != nullptr ? entry->image : none;
}

QSvgRenderer* TForm2::vector(PictureSlot slot) const {
  const Slot* entry = slotAt(slots_, slot);
  return entry != nullptr ? entry->vector() : nullptr;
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
  } else if (QSvgRenderer* drawing = entry->vector(); drawing != nullptr) {
    drawing->render(&painter, target);
  }
}

}  // namespace hissan
