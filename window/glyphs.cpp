// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/glyphs.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QString>
#include <algorithm>
#include <array>
#include <vector>

namespace hissan {
namespace {

constexpr std::string_view kThreeDigitQuotientAny =
    "Q MMM; D MMM; M..; bar 1-3; OO.; OO.; bar 1-3; .OO; .OO; bar 2-3; ..M";

constexpr std::array<GlyphFace, 15> kGlyphs{{
    {'a', 58, 75, "Q MM; D MM; M.; bar 1-2; OM; OO; bar 1-2; .O", {}},
    {'b', 58, 75, "Q MM; D MM; M.; bar 1-2; MM; GM; bar 1-2; .M", {}},
    {'c', 58, 75, "Q MM; D MM; M.; bar 1-2; .M; .M; bar 1-2; .M", {}},
    {'d', 58, 75, "Q M0; D MM; M.; bar 1-2; .M", {}},
    {'e', 58, 75, "Q .MM; D MMM; OM.; bar 1-3; .OM; .OO; bar 2-3; ..O", {}},
    {'f', 58, 75, "Q .MM; D MMM; GM.; bar 1-3; .MM; .GM; bar 2-3; ..M", {}},
    {'g', 58, 75, "Q .MM; D MMM; MM.; bar 1-3; ..M; ..M; bar 2-3; ..M", {}},
    {'h', 58, 75, "Q .M0; D MMM; MM.; bar 1-3; ..M", {}},
    {'i', 57, 100, kThreeDigitQuotientAny, {}},
    {'j', 57, 100, "Q MMM; D MMM; M..; bar 1-3; GM.; GM.; bar 1-3; .GM; .GM; bar 2-3; ..M", {}},
    {'k', 57, 100, "Q MM0; D MMM; M..; bar 1-3; GM.; GM.; bar 1-3; ..M", {}},
    {'l', 57, 100, "Q M0M; D MMM; M..; bar 1-3; .MM; .GM; bar 1-3; ..M", {}},
    {'m', 58, 200, "Q .MM; D OMM; OM.; bar 1-3; .OM; .OO; bar 2-3; ..O", kThreeDigitQuotientAny},
    {'n', 57, 61, "Q M00; D M0M; M..; bar 1-3; ..M", {}},
    {'o', 38, 47, "Q .M; D GM; GM; bar 1-2; .M", {}},
}};

// One parsed diagram: rows of letters, and after which row each bar lies.
struct Bar {
  int afterRow;
  int firstColumn;  // 1-based, as written
  int lastColumn;
};
struct Diagram {
  std::vector<std::string_view> rows;  // row 0 is Q, row 1 is D
  std::vector<Bar> bars;
  int columns() const { return rows.size() > 1 ? static_cast<int>(rows[1].size()) : 0; }
  int height() const { return kGlyphPitch * (static_cast<int>(rows.size()) - 1) + kGlyphSquareHeight; }
  int width() const { return 2 * 8 + kGlyphPitch * (columns() - 1) + kGlyphSquareWidth; }
};

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

Diagram parse(std::string_view text) {
  Diagram d;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(';'), text.size());
    std::string_view item = trimmed(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    if (item.starts_with("bar ")) {
      const int first = item[4] - '0';
      const int last = item[6] - '0';
      d.bars.push_back({static_cast<int>(d.rows.size()) - 1, first, last});
    } else {
      if (item.starts_with("Q ") || item.starts_with("D ")) item.remove_prefix(2);
      d.rows.push_back(item);
    }
  }
  return d;
}

int contentHeight(const GlyphFace& glyph) {
  if (glyph.lowerDiagram.empty()) return parse(glyph.diagram).height();
  return kLowerDiagramOffset + parse(glyph.lowerDiagram).height();
}

// Top-left of the first dividend square of a diagram whose top row is at y.
QPoint diagramOrigin(const GlyphFace& glyph, const Diagram& d, int y) {
  return {(glyph.width - d.width()) / 2 + 16, y};
}

void paintSquare(QPainter& p, char letter, int x, int y) {
  const QRect box(x, y, kGlyphSquareWidth, kGlyphSquareHeight);
  switch (letter) {
    case 'M': p.fillRect(box, kGlyphMaroon); break;
    case 'O': p.fillRect(box, kGlyphOlive); break;
    case 'G': p.fillRect(box, kGlyphGrey); break;
    case '0':
      p.setPen(QPen(Qt::black, 0));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(x + 0.5, y + 0.5, kGlyphSquareWidth - 1, kGlyphSquareHeight - 1));
      break;
    default: break;  // an empty place
  }
}

void hLine(QPainter& p, int x1, int x2, int y) { p.fillRect(QRect(x1, y, x2 - x1 + 1, 1), Qt::black); }

// The bar over the dividend and the bracket that closes it on the left,
// between the divisor square and the first dividend square.
void paintDividendBracket(QPainter& p, QPoint origin, int columns) {
  const int barY = origin.y() + 10;  // middle of the gap between Q and D
  const int left = origin.x() - 5;
  hLine(p, left, origin.x() + kGlyphPitch * (columns - 1) + 9, barY);
  p.setPen(QPen(Qt::black, 0));
  p.drawLine(left, barY, left + 2, barY + 2);
  p.drawLine(left + 2, barY + 3, left + 2, barY + 8);
  p.drawLine(left + 1, barY + 9, left, barY + 10);
}

void paintDiagram(QPainter& p, const Diagram& d, QPoint origin) {
  const auto column = [&](int c) { return origin.x() + kGlyphPitch * c; };
  const auto row = [&](int r) { return origin.y() + kGlyphPitch * r; };
  for (std::size_t r = 0; r < d.rows.size(); ++r)
    for (std::size_t c = 0; c < d.rows[r].size(); ++c)
      paintSquare(p, d.rows[r][c], column(static_cast<int>(c)), row(static_cast<int>(r)));
  paintSquare(p, 'M', origin.x() - 16, row(1));  // the divisor
  paintDividendBracket(p, origin, d.columns());
  for (const Bar& bar : d.bars)
    hLine(p, column(bar.firstColumn - 1) - 2, column(bar.lastColumn - 1) + 9, row(bar.afterRow) + 10);
}

}  // namespace

std::span<const GlyphFace> glyphFaces() { return kGlyphs; }

const GlyphFace* findGlyph(char label) {
  for (const GlyphFace& g : kGlyphs)
    if (g.label == label) return &g;
  return nullptr;
}

QPoint glyphOrigin(const GlyphFace& glyph) {
  return diagramOrigin(glyph, parse(glyph.diagram), (glyph.height - contentHeight(glyph)) / 2);
}

QImage paintGlyph(const GlyphFace& glyph) {
  QImage image(glyph.width, glyph.height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QPoint origin = glyphOrigin(glyph);
  paintDiagram(p, parse(glyph.diagram), origin);
  if (!glyph.lowerDiagram.empty()) {
    const Diagram lower = parse(glyph.lowerDiagram);
    paintDiagram(p, lower, diagramOrigin(glyph, lower, origin.y() + kLowerDiagramOffset));
  }
  return image;
}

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
  for (std::size_t i = 0; i < kGlyphs.size(); ++i) {
    const GlyphFace& g = kGlyphs[i];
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
