// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture buttons' glyphs (panel/glyphs.h) painted with Qt, and the
// printer set-up button's picture.

#include <QColor>
#include <QImage>
#include <QPixmap>

#include "panel/glyphs.h"

namespace hissan {

QColor qtColour(Rgb colour);

// The glyph at its size, on a transparent background.
QImage paintGlyph(const GlyphFace& glyph);

// All fifteen side by side, each under its letter, on white; for the docs.
QImage glyphSheet();

// The 16 x 16 picture of the printer set-up button: a printer and a spanner.
QPixmap printerSetupPicture();

}  // namespace hissan
