// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/glyphs.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QString>

namespace hissan {
namespace {

// Fill uses the mark's own colour; Ring and Line use a black zero-width pen, which Qt draws one
// pixel wide whatever the scale.
void paintMark(QPainter& p, const GlyphMark& mark) {
  const PanelRect& b = mark.box;
  switch (mark.kind) {
    case GlyphMarkKind::Fill: p.fillRect(QRect(b.left, b.top, b.width, b.height), qtColour(mark.colour)); break;
    case GlyphMarkKind::Ring:
      p.setPen(QPen(Qt::black, 0));
      p.setBrush(Qt::NoBrush);
      // The half-pixel inset and one-pixel shrink keep the outline inside the box: a box at left
      // 0, width 16 gives an ellipse spanning 0.5 to 15.5.
      p.drawEllipse(QRectF(b.left + 0.5, b.top + 0.5, b.width - 1, b.height - 1));
      break;
    case GlyphMarkKind::Line:
      p.setPen(QPen(Qt::black, 0));
      p.drawLine(mark.x1, mark.y1, mark.x2, mark.y2);
      break;
  }
}

}  // namespace

QColor qtColour(Rgb colour) { return {colour.red, colour.green, colour.blue}; }

// Antialiasing is off so every mark lands on whole pixels; the transparent fill lets the button's
// own face show between the marks.
QImage paintGlyph(const GlyphFace& glyph) {
  QImage image(glyph.width, glyph.height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  for (const GlyphMark& mark : glyphMarks(glyph)) paintMark(p, mark);
  return image;
}

// Glyphs go eight to a row in 76 px cells, centred under a 22 px label; the second band starts one
// first-row height down, so glyph 9 sits in slot 1 with its top at 105 + 22 = 127. The finished
// sheet is doubled without smoothing, so pixels stay square.
QImage glyphSheet() {
  constexpr int kCell = 76, kLabel = 22, kScale = 2;
  constexpr int kFirstRow = 8;  // a..h, then i..o
  const int rowHeights[2] = {75 + kLabel + 8, 200 + kLabel + 8};
  QImage sheet(kCell * kFirstRow, rowHeights[0] + rowHeights[1], QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter p(&sheet);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(13);
  p.setFont(font);
  const std::span<const GlyphFace> faces = glyphFaces();
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const GlyphFace& g = faces[i];
    const int slot = static_cast<int>(i) % kFirstRow, band = static_cast<int>(i) / kFirstRow;
    const int x = slot * kCell + (kCell - g.width) / 2, y = band * rowHeights[0] + kLabel;
    p.setPen(Qt::black);
    p.drawText(QRect(slot * kCell, y - kLabel, kCell, kLabel), Qt::AlignCenter, QStringLiteral("(%1)").arg(g.label));
    p.fillRect(QRect(x, y, g.width, g.height), QColor(236, 233, 216));  // a button face
    p.drawImage(x, y, paintGlyph(g));
  }
  p.end();
  return sheet.scaled(sheet.size() * kScale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Shapes painted later cover earlier ones: the body hides the lower edge of the feeder paper, and
// the outgoing paper covers the body's bottom rows.
QPixmap printerSetupPicture() {
  QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setPen(QPen(Qt::black, 0));
  p.setBrush(Qt::white);
  p.drawRect(4, 1, 7, 5);                    // paper in the feeder
  p.setBrush(QColor(192, 192, 192));
  p.drawRect(1, 5, 13, 6);                   // body
  p.setBrush(Qt::white);
  p.drawRect(3, 10, 9, 4);                   // paper coming out
  p.fillRect(QRect(11, 7, 2, 1), QColor(0, 160, 0));  // power lamp
  p.setPen(QPen(QColor(0, 0, 128), 2));      // spanner across the corner
  p.drawLine(9, 15, 14, 10);
  p.setPen(QPen(QColor(0, 0, 128), 0));
  p.setBrush(QColor(0, 0, 128));
  p.drawEllipse(QRect(12, 7, 3, 3));
  p.end();
  return QPixmap::fromImage(image);
}

}  // namespace hissan
