// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/fonts.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace hissan {

namespace {

struct Substitution {
  const char* family;      // as the sheet or the window names it (UTF-8)
  const char* candidates;  // installed families, best first, comma-separated
};

// Klee One is a textbook-style hand (close to 教科書体); the IPA families
// stand behind it for any glyph it lacks.
constexpr Substitution kSubstitutions[] = {
    {"HGS教科書体", "Klee One,IPAMincho,IPA明朝,IPAGothic"},
    {"FC数字書体05", "Klee One,IPAMincho,IPA明朝,IPAGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic,IPA Pゴシック,IPAGothic,IPAゴシック"},
    {"MS PGothic", "IPAPGothic,IPA Pゴシック,IPAGothic"},
    {"ＭＳ ゴシック", "IPAGothic,IPAゴシック,IPAexGothic"},
    {"MS Gothic", "IPAGothic,IPAゴシック,IPAexGothic"},
    {"ＭＳ 明朝", "IPAMincho,IPA明朝"},
    // IPAGothic has fixed-width kana and kanji as well as Latin, which the
    // labels in this face ("枚", "行", "列") need.
    {"FixedSys", "IPAGothic,IPAゴシック,Noto Sans Mono,DejaVu Sans Mono,Monospace"},
};

}  // namespace

void installFontSubstitutions() {
  for (const Substitution& s : kSubstitutions) {
    const QString family = QString::fromUtf8(s.family);
    QFont::removeSubstitutions(family);
    QFont::insertSubstitutions(family, QString::fromUtf8(s.candidates).split(u','));
  }
}

}  // namespace hissan
