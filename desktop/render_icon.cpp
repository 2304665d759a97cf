// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A build tool, not part of the program: renders the icon's drawing into
// the PNG sizes of the desktop's icon theme.
//   render_icon DRAWING.svg SIZE OUTPUT.png

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: render_icon DRAWING.svg SIZE OUTPUT.png\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  QSvgRenderer drawing(QString::fromLocal8Bit(argv[1]));
  bool ok = false;
  const int size = QString::fromLatin1(argv[2]).toInt(&ok);
  if (!drawing.isValid() || !ok || size < 1) {
    std::fprintf(stderr, "render_icon: cannot render %s at '%s'\n", argv[1], argv[2]);
    return 1;
  }
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  drawing.render(&painter, QRectF(0, 0, size, size));
  painter.end();
  if (!icon.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "render_icon: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
