// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window_fonts.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include "output/fonts.h"
#include "panel/colours.h"

namespace hissan {

void installWindowFontSubstitutions() {
  installFontSubstitutions();
  // RocknRoll One (fonts-rocknroll) is a heavy, rounded pop face like the
  // one the caption buttons name, and it has the Roman numerals Ⅰ..Ⅵ, ÷
  // and ＊ that the captions are made of.
  const QString pop = QString::fromUtf8(faceName(PanelFace::Pop));
  QFont::removeSubstitutions(pop);
  QFont::insertSubstitutions(pop, {QStringLiteral("RocknRoll One"), QStringLiteral("IPAPGothic"),
                                   QStringLiteral("IPAGothic")});
}

}  // namespace hissan
