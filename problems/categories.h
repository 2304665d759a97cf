// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 29 categories as the window and the command line both see them.

#include <cstdint>
#include <span>
#include <string_view>

#include "problems/problem_table.h"

namespace hissan {

using Generator = void (*)(ProblemState&);

// Where the window shows a category's button (pixels of its client area)
// and what its face shows: the glyph of the working ('a'..'o', drawn by the
// window) or, for 0, the caption in the colour of its row.
enum class ButtonFace : std::uint8_t { Glyph, MaroonCaption, GreenCaption };
struct ButtonPlace {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  ButtonFace face = ButtonFace::Glyph;
  char glyph = 0;
};

struct Category {
  std::string_view id;             // short ASCII id for the command line, e.g. "3/2"
  std::string_view button;         // the window's button, e.g. "BitBtn21"
  std::string_view caption;        // e.g. "Ⅲ÷Ⅱ"; empty for the picture buttons
  std::string_view generatorName;  // e.g. "Button19Click"
  Generator generate;
  std::string_view description;    // one line a teacher understands, e.g. "3けた÷2けた"
  std::string_view tooltip;        // a fuller Japanese line for the button's tooltip
  ButtonPlace place;
};

// All 29, in the order the window lays them out (picture buttons, then the
// upper and lower rows of caption buttons).
std::span<const Category> categories();

// Looks a category up by id, button name or caption; nullptr when none.
const Category* findCategory(std::string_view key);

}  // namespace hissan
