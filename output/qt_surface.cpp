// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/qt_surface.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>

#include "output/Unit2.h"
#include "printing/digit_drawing.h"

namespace hissan {
namespace {

// How far apart (device pixels) two things must be for a batch to draw
// them in another order than they came: a pixel of a 75-dpi rendering of
// a 600-dpi page, so that no pixel of any print or screen view at 75 dpi
// or more shows both. (The digits of the smallest grid stand 14 apart.)
constexpr qreal kApart = 8;

QRectF around(const QRectF& r) { return r.adjusted(-kApart, -kApart, kApart, kApart); }

// The dots of the dotted pen, in pen widths: one on, two off.
constexpr qreal kDotOn = 1.0;
constexpr qreal kDotOff = 2.0;

// The dash pattern (in pen widths) of one line standing for strokes
// `length` long and `gap` apart, each dotted from its own start as a
// stroke of its own would be.
QList<qreal> dottedRunPattern(qreal width, qreal length, qreal gap) {
  const qreal dots[2] = {kDotOn * width, kDotOff * width};
  QList<qreal> pattern;
  for (qreal at = 0; at < length;) {
    const qreal dash = std::min(dots[pattern.size() % 2], length - at);
    pattern.append(dash);
    at += dash;
  }
  if (pattern.size() % 2 == 1) {
    pattern.append(gap);
  } else {
    pattern.back() += gap;
  }
  for (qreal& dash : pattern) dash /= width;
  return pattern;
}

// Coordinates are whole device pixels: the tests below are exact.
qint64 cross(QPoint a, QPoint b) { return qint64(a.x()) * b.y() - qint64(a.y()) * b.x(); }
qint64 dot(QPoint a, QPoint b) { return qint64(a.x()) * b.x() + qint64(a.y()) * b.y(); }

// Adds a stroke to a path relative to origin, going on from its last point
// when the stroke starts there.
void addStroke(QPainterPath& path, QPoint from, QPoint to, QPoint origin) {
  const QPointF start(from - origin);
  if (path.isEmpty() || path.currentPosition() != start) path.moveTo(start);
  path.lineTo(QPointF(to - origin));
}

}  // namespace

QtSurface::QtSurface(const PictureStore& store) : store_(store), pen_(Qt::black, 1) {}

void QtSurface::attach(QPainter* painter) {
  flushAll();
  painter_ = painter;
  if (painter_ == nullptr) return;
  // Pictures are kept exact in PDFs (no JPEG re-encoding of the digits).
  painter_->setRenderHint(QPainter::LosslessImageRendering, true);
  painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter_->setPen(pen_);
  painter_->setBrush(Qt::NoBrush);
  if (font_ != nullptr) painter_->setFont(font_->font);
}

void QtSurface::requirePainter() const {
  if (painter_ == nullptr) throw PrintError("描画先のページがありません（印刷が始まっていません）。");
}

QtSurface::SizedFont& QtSurface::sizedFont(const std::string& family, std::int32_t height) {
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

  SizedFont sized{font, QRawFont::fromFont(font), metrics.ascent(), metrics.ascent() + metrics.descent(), {}};
  return fonts_.emplace(key, std::move(sized)).first->second;
}

QFont QtSurface::fontFor(const std::string& family, std::int32_t height) {
  return sizedFont(family, std::max<std::int32_t>(1, height)).font;
}

void QtSurface::setFont(const std::string& family, std::int32_t height) {
  SizedFont& next = sizedFont(family, std::max<std::int32_t>(1, height));
  if (&next == font_) return;
  font_ = &next;
  if (painter_ != nullptr) painter_->setFont(font_->font);
}

void QtSurface::textOut(std::int32_t x, std::int32_t y, const std::string& text) {
  requirePainter();
  if (!segments_.empty()) flushAll();
  if (font_ == nullptr) setFont(kDigitFont, 12);
  const Text& laid = laidOut(*font_, text);
  if (!laid.indexes.isEmpty()) {
    batchText(x, y, laid);
    return;
  }
  // A glyph the font lacks: drawText finds a fallback font.
  flushAll();
  // The box the text stands on hides whatever was drawn below it.
  painter_->fillRect(QRectF(x, y, laid.width, font_->cellHeight), Qt::white);
  painter_->drawText(QPointF(x, y + font_->ascent), QString::fromStdString(text));
}

bool QtSurface::nearPictures(const QRectF& area) const {
  const QRectF zone = around(area);
  return std::any_of(batch_.pictures.begin(), batch_.pictures.end(),
                     [&](const auto& picture) { return zone.intersects(picture.first); });
}

bool QtSurface::nearGlyphs(const QRectF& area, const SizedFont* except) const {
  const QRectF zone = around(area);
  return std::any_of(batch_.inks.begin(), batch_.inks.end(),
                     [&](const auto& ink) { return ink.second != except && zone.intersects(ink.first); });
}

void QtSurface::batchText(std::int32_t x, std::int32_t y, const Text& laid) {
  const QRectF box(x, y, laid.width, font_->cellHeight);
  const QPointF origin(x, y + font_->ascent);
  const QRectF ink = laid.ink.translated(origin);
  // The box goes before every glyph and picture gathered so far, the
  // glyphs before the pictures and before the other fonts' glyphs; each
  // only past things it does not come near. (The box hides what was drawn
  // below it: moved before something it covers, it would not.)
  const bool boxMoves = nearPictures(box) || nearGlyphs(box, nullptr);
  const bool glyphsMove = nearPictures(ink) || nearGlyphs(ink, font_);
  if (boxMoves || glyphsMove) flushBatch();

  batch_.boxes.push_back(box);
  if (!ink.isEmpty()) batch_.inks.emplace_back(ink, font_);
  auto run = std::find_if(batch_.runs.begin(), batch_.runs.end(), [&](const GlyphBatch& r) { return r.font == font_; });
  if (run == batch_.runs.end()) run = batch_.runs.insert(batch_.runs.end(), GlyphBatch{font_, {}, {}});
  run->indexes.append(laid.indexes);
  for (const QPointF& at : laid.positions) run->positions.append(origin + at);
}

void QtSurface::flushBatch() {
  if (batch_.empty() || painter_ == nullptr) return;
  if (!batch_.boxes.empty()) {
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(Qt::white);
    // One rectangle at a time, each filled on its own as fillRect would.
    for (const QRectF& box : batch_.boxes) painter_->drawRect(box);
    painter_->setBrush(Qt::NoBrush);
    painter_->setPen(pen_);
  }
  for (const GlyphBatch& run : batch_.runs) {
    // Positions are whole 64ths of a pixel (font units), so adding the
    // origin to them here places every glyph exactly where a run of its
    // own would.
    QGlyphRun glyphs;
    glyphs.setRawFont(run.font->raw);
    glyphs.setGlyphIndexes(run.indexes);
    glyphs.setPositions(run.positions);
    painter_->drawGlyphRun(QPointF(0, 0), glyphs);
  }
  for (const auto& [target, image] : batch_.pictures) painter_->drawImage(target, *image);
  batch_.clear();
}

void QtSurface::flushAll() {
  flushBatch();
  flushLines();
}

const QtSurface::Text& QtSurface::laidOut(SizedFont& font, const std::string& text) {
  auto found = font.texts.find(text);
  if (found != font.texts.end()) return found->second;
  const QString s = QString::fromStdString(text);
  Text laid;
  laid.width = QFontMetricsF(font.font).horizontalAdvance(s);
  // Glyphs straight from the font, placed by their advances: no shaping at
  // every call. Only when the font has every glyph; otherwise drawText
  // finds a fallback font.
  const QList<quint32> indexes = font.raw.isValid() ? font.raw.glyphIndexesForString(s) : QList<quint32>{};
  if (!indexes.isEmpty() && !indexes.contains(0u)) {
    const QList<QPointF> advances = font.raw.advancesForGlyphIndexes(indexes);
    QPointF pen;
    for (qsizetype i = 0; i < indexes.size(); ++i) {
      laid.positions.append(pen);
      laid.ink |= font.raw.boundingRect(indexes[i]).translated(pen);
      pen += advances[i];
    }
    laid.indexes = indexes;
  }
  return font.texts.emplace(text, std::move(laid)).first->second;
}

void QtSurface::stretchPicture(PictureSlot slot, PixelRect rect) {
  requirePainter();
  if (!segments_.empty()) flushAll();
  if (slot == kNoPicture) return;
  const QRectF target(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  const QImage& raster = store_.raster(slot);
  if (!raster.isNull() && !raster.hasAlphaChannel()) {
    // An opaque bitmap covers its rectangle by itself; drawn straight, a
    // PDF gets one image reference per digit and nothing around it. It
    // comes last in its batch, after all that came before it.
    batch_.pictures.emplace_back(target, &raster);
  } else {
    flushAll();
    store_.drawPicture(*painter_, slot, target);
  }
}

void QtSurface::setPen(PenStyle style, std::int32_t width) {
  QPen pen(Qt::black, std::max<std::int32_t>(1, width));
  if (style == PenStyle::Dotted) {
    // Dots one pen width long and two widths apart; flat ends keep each
    // dot exactly that long.
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern({kDotOn, kDotOff});
  } else {
    // Round ends and joins let the short strokes of the bracket meet
    // without notches.
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  flushAll();
  pen_ = pen;
  dotted_ = style == PenStyle::Dotted;
  if (painter_ != nullptr) painter_->setPen(pen_);
}

void QtSurface::moveTo(std::int32_t x, std::int32_t y) { current_ = QPoint(x, y); }

void QtSurface::lineTo(std::int32_t x, std::int32_t y) {
  requirePainter();
  const QPoint to(x, y);
  const bool joined = !segments_.empty() && segments_.back().to == current_;
  segments_.push_back({current_, to, joined});
  current_ = to;
}

void QtSurface::strokeDottedRuns(QPainterPath& single,
                                 std::map<std::pair<qreal, qreal>, QPainterPath>& runs) const {
  const QPoint origin = segments_.front().from;
  const std::size_t n = segments_.size();
  // A stroke that a joined one goes on from keeps its own path: the dots
  // run on round the corner.
  auto alone = [&](std::size_t i) { return !segments_[i].joined && (i + 1 == n || !segments_[i + 1].joined); };
  std::size_t i = 0;
  while (i < n) {
    const Segment& first = segments_[i];
    const QPoint stroke = first.to - first.from;
    const qint64 strokeSquared = dot(stroke, stroke);
    std::size_t end = i + 1;
    QPoint pitch;
    if (end < n && alone(i) && alone(end) && strokeSquared > 0) {
      pitch = segments_[end].from - first.from;
      if (cross(stroke, pitch) == 0 && dot(stroke, pitch) > strokeSquared) {
        while (end < n && alone(end) && segments_[end].to - segments_[end].from == stroke &&
               segments_[end].from - segments_[end - 1].from == pitch) {
          ++end;
        }
      }
    }
    if (end - i < 2) {
      addStroke(single, first.from, first.to, origin);
      i += 1;
      continue;
    }
    const qreal length = std::sqrt(qreal(strokeSquared));
    const qreal gap = std::sqrt(qreal(dot(pitch, pitch))) - length;
    QPainterPath& run = runs[{length, gap}];
    run.moveTo(QPointF(first.from - origin));
    run.lineTo(QPointF(segments_[end - 1].to - origin));
    i = end;
  }
}

void QtSurface::flushLines() {
  if (segments_.empty() || painter_ == nullptr) return;
  flushBatch();  // it came first
  const QPoint origin = segments_.front().from;
  QPainterPath single;
  std::map<std::pair<qreal, qreal>, QPainterPath> runs;
  if (dotted_) {
    strokeDottedRuns(single, runs);
  } else {
    for (const Segment& s : segments_) addStroke(single, s.from, s.to, origin);
  }
  // Translated there and back, the pen set back by hand: the brush stays
  // none from attach() on, and saving and restoring the whole painter cost
  // more than the strokes themselves.
  painter_->translate(origin);
  if (!single.isEmpty()) painter_->drawPath(single);
  for (const auto& [key, run] : runs) {
    QPen pen = pen_;
    pen.setDashPattern(dottedRunPattern(pen_.widthF(), key.first, key.second));
    painter_->setPen(pen);
    painter_->drawPath(run);
  }
  painter_->translate(-origin);
  if (!runs.empty()) painter_->setPen(pen_);
  segments_.clear();
}

}  // namespace hissan
