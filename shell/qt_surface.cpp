#include "qt_surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>

#include "Unit2.h"

namespace hissan {

QtSurface::QtSurface(const TForm2& store) : store_(store), pen_(Qt::black, 1) {}

void QtSurface::attach(QPainter* painter) {
  painter_ = painter;
  if (painter_ == nullptr) return;
  // Pictures are kept exact in PDFs (no JPEG re-encoding of the digits).
  painter_->setRenderHint(QPainter::LosslessImageRendering, true);
  painter_->setPen(pen_);
  if (font_ != nullptr) painter_->setFont(font_->font);
}

void QtSurface::requirePainter() const {
  if (painter_ == nullptr) throw PrintError("描画先のページがありません（印刷が始まっていません）。");
}

const QtSurface::SizedFont& QtSurface::sizedFont(const std::string& family, std::int32_t height) {
  auto key = std::make_pair(family, height);
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;

  // Ascent + descent grows in proportion to the pixel size; measure it once
  // at a large size and scale, so that the cell comes out at height.
  constexpr int kProbe = 1000;
  QFont font(QString::fromStdString(family));
  font.setStyleStrategy(QFont::PreferOutline);
  font.setPixelSize(kProbe);
  QFontMetricsF probe(font);
  const qreal probeCell = probe.ascent() + probe.descent();
  const int pixels = std::max(1, static_cast<int>(std::lround(height * kProbe / probeCell)));
  font.setPixelSize(pixels);
  QFontMetricsF metrics(font);

  SizedFont sized{font, metrics.ascent(), metrics.ascent() + metrics.descent()};
  return fonts_.emplace(key, sized).first->second;
}

QFont QtSurface::fontFor(const std::string& family, std::int32_t height) {
  return sizedFont(family, std::max<std::int32_t>(1, height)).font;
}

void QtSurface::setFont(const std::string& family, std::int32_t height) {
  const SizedFont& next = sizedFont(family, std::max<std::int32_t>(1, height));
  if (&next == font_) return;
  font_ = &next;
  if (painter_ != nullptr) painter_->setFont(font_->font);
}

void QtSurface::textOut(std::int32_t x, std::int32_t y, const std::string& text) {
  requirePainter();
  if (font_ == nullptr) setFont("HGS教科書体", 12);
  const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const qreal width = QFontMetricsF(font_->font).horizontalAdvance(s);
  // The box the text stands on hides whatever was drawn below it.
  painter_->fillRect(QRectF(x, y, width, font_->cellHeight), Qt::white);
  painter_->drawText(QPointF(x, y + font_->ascent), s);
}

void QtSurface::stretchPicture(PictureSlot slot, PixelRect rect) {
  requirePainter();
  if (slot == kNoPicture) return;
  store_.drawPicture(*painter_, slot, QRectF(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top));
}

void QtSurface::setPen(PenStyle style, std::int32_t width) {
  QPen pen(Qt::black, std::max<std::int32_t>(1, width));
  if (style == PenStyle::Dotted) {
    // Dots one pen width long, two widths apart, square ends so each dot
    // is a clean square.
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern({1.0, 2.0});
  } else {
    // Round ends and joins let the short strokes of the bracket meet
    // without notches.
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  pen_ = pen;
  if (painter_ != nullptr) painter_->setPen(pen_);
}

void QtSurface::moveTo(std::int32_t x, std::int32_t y) { current_ = QPointF(x, y); }

void QtSurface::lineTo(std::int32_t x, std::int32_t y) {
  requirePainter();
  const QPointF to(x, y);
  painter_->drawLine(current_, to);
  current_ = to;
}

}  // namespace hissan
