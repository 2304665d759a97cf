// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's fixed colours and the faces its captions are set in, the
// Windows names the window was drawn with (a front end maps them onto the
// faces it has).

#include <cstdint>

namespace hissan {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kPanelGreen{0, 128, 0};      // the window's ground; captions of the lower row
inline constexpr Rgb kPanelMaroon{128, 0, 0};     // captions of the upper row; the glyphs' own digits
inline constexpr Rgb kGlyphOlive{128, 128, 0};    // the glyphs' products and remainders
inline constexpr Rgb kGlyphGrey{135, 135, 135};   // a glyph's digit that is not written yet
inline constexpr Rgb kHeaderGrey{128, 128, 128};  // the header captions (pressing them does nothing)
inline constexpr Rgb kFooterYellow{255, 255, 0};  // the program's name under the buttons
inline constexpr Rgb kWhite{255, 255, 255};       // the labels on the green ground
inline constexpr Rgb kBlack{0, 0, 0};             // the boxes' text and arrows, the tool captions

enum class PanelFace : std::uint8_t { PGothic, Gothic, FixedSys, Pop };

// The Windows family name a face stands for.
constexpr const char* faceName(PanelFace face) {
  switch (face) {
    case PanelFace::PGothic: return "ＭＳ Ｐゴシック";
    case PanelFace::Gothic: return "ＭＳ ゴシック";
    case PanelFace::FixedSys: return "FixedSys";
    case PanelFace::Pop: return "HGP創英角ﾎﾟｯﾌﾟ体";
  }
  return "";
}

}  // namespace hissan
