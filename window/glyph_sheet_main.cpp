// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the overview of the 15 button glyphs (docs/glyphs.png) from the
// painter the window uses. Run by scripts/render-button-glyphs.sh.
//   glyph_sheet OUTPUT.png

#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "window/glyphs.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: glyph_sheet OUTPUT.png\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  if (!hissan::glyphSheet().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "glyph_sheet: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
