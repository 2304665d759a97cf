// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run's code on its pages, when the teacher asks for it: one small line
// at the bottom edge of each sheet and of each key page, "Ⅲ÷Ⅱ  2244-7CMX-XBRC-KK
// 2/30", so that a collected sheet finds its key. The sheet is laid out on
// the page above the line's band, so the line never touches a problem or
// the answer strip; without a line nothing of the page changes.

#include <cstdint>
#include <string>
#include <string_view>

#include "printing/surface.h"
#include "problems/categories.h"

namespace hissan {

// The line's type: about 8 points, small but readable on paper.
inline constexpr std::int32_t kCodeLineMicrons = 3000;

struct CodeLineBand {
  std::int32_t fontHeight = 0;    // 0: there is no line
  std::int32_t top = 0;           // of the text's box, which ends at the page bottom
  std::int32_t layoutHeight = 0;  // the page the sheet is laid out on
};

// The band of `line` on a printable page this high at this resolution; an
// empty line takes none (layoutHeight is the page's). The line is never
// taller than a fortieth of the page, and the free room above it is as
// tall as the line.
CodeLineBand codeLineBand(const std::string& line, std::int32_t pageHeight, std::int32_t resolution);

// The run's line as it stands on sheet `sheet` of `sheets`.
std::string codeLineText(const std::string& line, std::int32_t sheet, std::int32_t sheets);

// Draws the text in the band, from `left`, in the answers' font. Nothing
// when the band holds no line.
void drawCodeLine(DrawingSurface& surface, const CodeLineBand& band, std::int32_t left, const std::string& text);

// What a run of this category prints before its code: the caption, or the
// short description of a category without one (a drill, a picture button).
std::string codeLine(const Category& category, std::string_view code);

}  // namespace hissan
