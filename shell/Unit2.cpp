#include "shell/Unit2.h"

#include <QPainter>
#include <QString>
#include <QSvgRenderer>

namespace hissan {

// A slot holds either a bitmap or a vector drawing, never both.
struct TForm2::Slot {
  QImage image;
  std::unique_ptr<QSvgRenderer> drawing;
  QSize nominal;
};

namespace {

enum class Kind { None, Digit, Sign, Label, Bracket, Illustration };

struct Source {
  Kind kind = Kind::None;
  QString path;  // below ":/assets/"
};

QString illustrationPath(int number) {
  return QStringLiteral("illustrations/%1.svg").arg(number, 2, 10, QLatin1Char('0'));
}

// Which picture each slot holds. The slot numbers are how the rest of the
// program names the pictures, so the odd interleaving is deliberate.
Source sourceOf(PictureSlot slot) {
  static const char* const signs[] = {"equals", "plus", "minus", "times", "divide"};
  if (slot >= 1 && slot <= 10) return {Kind::Illustration, illustrationPath(slot)};
  if (slot >= 11 && slot <= 20)
    return {Kind::Digit, QStringLiteral("digits/digit-%1.png").arg((slot - 10) % 10)};
  if (slot >= 21 && slot <= 30) return {Kind::Illustration, illustrationPath(slot - 10)};
  if (slot >= 31 && slot <= 35)
    return {Kind::Sign, QStringLiteral("signs/%1.png").arg(QLatin1String(signs[slot - 31]))};
  if (slot >= 36 && slot <= 40) return {Kind::Illustration, illustrationPath(slot - 15)};
  if (slot == 41) return {Kind::Label, QStringLiteral("namebox/label.png")};
  if (slot == 42) return {Kind::Bracket, QStringLiteral("namebox/bracket-open.png")};
  if (slot == 43) return {Kind::Bracket, QStringLiteral("namebox/bracket-close.png")};
  if (slot >= 44 && slot <= 50) return {Kind::Illustration, illustrationPath(slot - 18)};
  return {};
}

QSize nominalSizeOf(Kind kind) {
  switch (kind) {
    case Kind::Digit:
    case Kind::Sign: return {101, 142};
    case Kind::Label: return {300, 100};
    case Kind::Bracket: return {35, 113};
    case Kind::Illustration: return {120, 120};
    case Kind::None: break;
  }
  return {};
}

}  // namespace

TForm2::TForm2() {
  for (PictureSlot slot = 1; slot < static_cast<PictureSlot>(slots_.size()); ++slot) {
    const Source source = sourceOf(slot);
    auto entry = std::make_unique<Slot>();
    entry->nominal = nominalSizeOf(source.kind);
    const QString resource = QStringLiteral(":/assets/") + source.path;
    if (source.kind == Kind::Illustration) {
      auto drawing = std::make_unique<QSvgRenderer>(resource);
      if (drawing->isValid()) entry->drawing = std::move(drawing);
    } else {
      // Loaded as stored (8-bit grey): every later draw uses this very
      // object, which lets a PDF carry each picture once per document.
      entry->image = QImage(resource);
    }
    slots_[static_cast<std::size_t>(slot)] = std::move(entry);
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
