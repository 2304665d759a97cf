// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the overview of the 15 button glyphs (docs/glyphs.png) from the
// painter the window uses, or each glyph at its size into a folder as
// <label>.png (the browser edition's buttons, web/glyphs/). Run by
// scripts/render-button-glyphs.sh.
//   glyph_sheet OUTPUT.png
//   glyph_sheet --each FOLDER

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstring>

#include "window/glyphs.h"

namespace {

int writeEach(const QString& folder) {
  for (const hissan::GlyphFace& glyph : hissan::glyphFaces()) {
    const QString path = QDir(folder).filePath(QString(QChar::fromLatin1(glyph.label)) + QStringLiteral(".png"));
    if (!hissan::paintGlyph(glyph).save(path)) {
      std::fprintf(stderr, "glyph_sheet: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool each = argc == 3 && std::strcmp(argv[1], "--each") == 0;
  if (argc != 2 && !each) {
    std::fprintf(stderr, "usage: glyph_sheet OUTPUT.png | glyph_sheet --each FOLDER\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  if (each) return writeEach(QString::fromLocal8Bit(argv[2]));
  if (!hissan::glyphSheet().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "glyph_sheet: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
