// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the panel's buttons, headers, boxes and check boxes sit (pixels of
// the window's client area) and what they show. A category's caption and
// tooltip are the category's own (problems/categories.h), found by its id.

#include <cstdint>
#include <span>
#include <string_view>

#include "panel/colours.h"
#include "printing/grid.h"
#include "problems/categories.h"

namespace hissan {

inline constexpr int kPanelWidth = 551;
inline constexpr int kPanelHeight = 545;

struct PanelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend constexpr bool operator==(PanelRect, PanelRect) = default;
};

// A category button shows the glyph of its working ('a'..'o', see
// panel/glyphs.h) or its caption in the colour of its row.
enum class ButtonFace : std::uint8_t { Glyph, MaroonCaption, GreenCaption };

struct CategoryButton {
  std::string_view categoryId;  // Category::id
  PanelRect rect;
  ButtonFace face = ButtonFace::Glyph;
  char glyph = 0;  // for ButtonFace::Glyph only
};

// The 29, in the order of categories(): picture buttons, then the upper and
// lower rows of caption buttons.
std::span<const CategoryButton> categoryButtons();
const CategoryButton* findCategoryButton(std::string_view categoryId);
// The category a button prints; its caption, tooltip and button name.
const Category& categoryOf(const CategoryButton& button);

constexpr Rgb captionColour(ButtonFace face) {
  return face == ButtonFace::MaroonCaption ? kPanelMaroon : kPanelGreen;
}
inline constexpr PanelFace kCaptionFace = PanelFace::Pop;
inline constexpr int kCaptionPixels = 15;

// The grey captions over the groups of buttons (bold, 15 px).
struct HeaderCaption {
  const char* objectName;
  const char* caption;
  PanelRect rect;
  PanelFace face;
};
std::span<const HeaderCaption> headerCaptions();

// The three number boxes, each with its one-letter label on the left.
struct NumberBox {
  const char* objectName;
  const char* labelName;
  const char* label;
  int top;            // of the box; its label sits 3 px lower
  CountRange limits;  // the box's bounds and what a fresh window shows
};
inline constexpr int kBoxLeft = 416, kBoxWidth = 41, kBoxHeight = 26;
inline constexpr int kBoxLabelLeft = 396, kBoxLabelWidth = 16, kBoxLabelHeight = 18;
std::span<const NumberBox> numberBoxes();

// The four options, as a fresh window ticks them.
struct OptionBox {
  const char* objectName;
  const char* caption;
  int top;
  int width;
  PanelFace face;
  bool ticked;
  const char* tooltip;  // empty for none
};
inline constexpr int kOptionLeft = 400, kOptionHeight = 25;
std::span<const OptionBox> optionBoxes();

// The printer set-up and close buttons, their picture above the caption.
struct ToolButton {
  const char* objectName;
  const char* caption;
  PanelRect rect;
};
inline constexpr ToolButton kPrinterSetupButton{"BitBtn1", "プリンタ", {480, 8, 57, 41}};
inline constexpr ToolButton kCloseButton{"close", "閉じる", {480, 56, 57, 41}};
inline constexpr PanelFace kToolFace = PanelFace::PGothic;
inline constexpr int kToolPixels = 11;

// The program's name under the buttons, in yellow.
inline constexpr PanelRect kFooterRect{120, 528, 410, 12};

}  // namespace hissan
