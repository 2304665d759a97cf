// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing surface of the sheets on a QPainter: the printer's page, a PDF
// page or an image in tests. Units are the painter's device pixels.

#include <QFont>
#include <QImage>
#include <QList>
#include <QRawFont>
#include <QPainterPath>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "printing/surface.h"

class QPainter;

namespace hissan {

class TForm2;
// The picture store (Unit2.h), by what it is rather than by its form name.
using PictureStore = TForm2;

class QtSurface : public DrawingSurface {
 public:
  explicit QtSurface(const PictureStore& store);

  // The painter of the page being drawn; nullptr between documents. The
  // font and pen in force are carried over to a new painter. Lines, texts
  // and pictures still pending are drawn on the old painter first, so
  // detach (attach(nullptr)) before ending a page or a painter.
  void attach(QPainter* painter);
  QPainter* painter() const { return painter_; }

  void setFont(const std::string& family, std::int32_t height) override;
  void textOut(std::int32_t x, std::int32_t y, const std::string& text) override;
  void stretchPicture(PictureSlot slot, PixelRect rect) override;
  void setPen(PenStyle style, std::int32_t width) override;
  void moveTo(std::int32_t x, std::int32_t y) override;
  void lineTo(std::int32_t x, std::int32_t y) override;

  // The font that setFont(family, height) selects: its pixel size is chosen
  // so that ascent + descent comes to height.
  QFont fontFor(const std::string& family, std::int32_t height);

 private:
  // A text laid out once: its glyphs (when the font has them all) and its
  // width. Sheets write the same few texts hundreds of times.
  struct Text {
    QList<quint32> indexes;    // empty when the font lacks a glyph
    QList<QPointF> positions;  // from the pen position on the baseline
    QRectF ink;                // the glyphs' outlines, from there too
    qreal width = 0;
  };
  struct SizedFont {
    QFont font;
    QRawFont raw;
    qreal ascent = 0;
    qreal cellHeight = 0;
    std::unordered_map<std::string, Text> texts;
  };
  const Text& laidOut(SizedFont& font, const std::string& text);
  SizedFont& sizedFont(const std::string& family, std::int32_t height);
  void requirePainter() const;
  // Texts and pictures are collected and drawn in three passes: the white
  // boxes, then the glyphs (one run per font), then the pictures. Each
  // state change costs a PDF a dozen operators, and a sheet alternates
  // box, glyph and picture a thousand times. A pass may only move a thing
  // before another that it does not come near (kApart device pixels at the
  // least, so no pixel of a rendering at 75 dpi or more touches both);
  // anything that would have to move further ends the batch first.
  struct GlyphBatch {
    const SizedFont* font;
    QList<quint32> indexes;
    QList<QPointF> positions;
  };
  struct Batch {
    std::vector<QRectF> boxes;
    std::vector<GlyphBatch> runs;
    std::vector<std::pair<QRectF, const SizedFont*>> inks;  // each text's glyph outlines
    std::vector<std::pair<QRectF, const QImage*>> pictures;  // the store's images
    bool empty() const { return boxes.empty() && pictures.empty(); }
    void clear() {
      boxes.clear();
      runs.clear();
      inks.clear();
      pictures.clear();
    }
  };
  bool nearPictures(const QRectF& area) const;
  // Near the glyphs of any font but `except` (of all when nullptr).
  bool nearGlyphs(const QRectF& area, const SizedFont* except) const;
  void batchText(std::int32_t x, std::int32_t y, const Text& laid);
  void flushBatch();
  // Everything pending, in the order it came.
  void flushAll();
  // One stroke from a moveTo or on from the last one.
  struct Segment {
    QPoint from;
    QPoint to;
    bool joined;  // starts where the previous one ended
  };
  // Lines drawn one after another with one pen are stroked as one path, in
  // coordinates relative to its first point: in a PDF the guide lines and
  // brackets of every cell then read alike and compress to almost nothing.
  void flushLines();
  // Dotted strokes of one length at one pitch along one line (the guides)
  // become one line whose dash pattern leaves the gaps between them: the
  // same dots, but a few path elements instead of a dozen per line.
  void strokeDottedRuns(QPainterPath& single, std::map<std::pair<qreal, qreal>, QPainterPath>& runs) const;

  const PictureStore& store_;
  QPainter* painter_ = nullptr;
  // Fonts are sized once per (family, height); a sheet asks for the same
  // two or three hundreds of times.
  std::map<std::pair<std::string, std::int32_t>, SizedFont> fonts_;
  SizedFont* font_ = nullptr;
  QPen pen_;
  bool dotted_ = false;
  QPoint current_;
  std::vector<Segment> segments_;
  Batch batch_;
};

}  // namespace hissan
