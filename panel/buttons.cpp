// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/buttons.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace hissan {
namespace {

using enum ButtonFace;
using enum PanelFace;

// In the order of categories(): the picture grid (混合, the rows of 大分類
// and 小分類, 素過程), the upper row of caption buttons, the lower row.
constexpr std::array<CategoryButton, 29> kButtons{{
    {"mix", {16, 48, 65, 305}, Glyph, 'm'},
    {"2-any", {96, 48, 65, 89}, Glyph, 'a'},
    {"2-rem", {176, 48, 65, 89}, Glyph, 'b'},
    {"2-exact", {248, 48, 65, 89}, Glyph, 'c'},
    {"2-end0", {320, 48, 65, 89}, Glyph, 'd'},
    {"3-2q-any", {96, 144, 65, 89}, Glyph, 'e'},
    {"3-2q-rem", {176, 144, 65, 89}, Glyph, 'f'},
    {"3-2q-exact", {248, 144, 65, 89}, Glyph, 'g'},
    {"3-2q-end0", {320, 144, 65, 89}, Glyph, 'h'},
    {"3-3q-any", {96, 240, 65, 113}, Glyph, 'i'},
    {"3-3q-nozero", {176, 240, 65, 113}, Glyph, 'j'},
    {"3-3q-end0", {248, 240, 65, 113}, Glyph, 'k'},
    {"3-3q-mid0", {320, 240, 65, 113}, Glyph, 'l'},
    {"3-3q-end00", {392, 272, 65, 81}, Glyph, 'n'},
    {"facts", {472, 416, 65, 73}, Glyph, 'o'},
    {"*/1", {16, 376, 57, 57}, MaroonCaption},
    {"4/1", {80, 376, 57, 57}, MaroonCaption},
    {"5/1", {144, 376, 57, 57}, MaroonCaption},
    {"6/1", {208, 376, 57, 57}, MaroonCaption},
    {"3/3", {272, 376, 57, 57}, MaroonCaption},
    {"4/3", {336, 376, 57, 57}, MaroonCaption},
    {"5/3", {400, 376, 57, 57}, MaroonCaption},
    {"*/*", {16, 456, 57, 57}, GreenCaption},
    {"2/2", {80, 456, 57, 57}, GreenCaption},
    {"3/2", {144, 456, 57, 57}, GreenCaption},
    {"4/2", {208, 456, 57, 57}, GreenCaption},
    {"5/2", {272, 456, 57, 57}, GreenCaption},
    {"5/4", {336, 456, 57, 57}, GreenCaption},
    {"6/4", {400, 456, 57, 57}, GreenCaption},
}};

// Four grey captions: only 小分類 spans three button columns (176 to 385, over the buttons at 176,
// 248 and 320) and is set in Gothic; each of the others is one 65 px button wide.
constexpr std::array<HeaderCaption, 4> kHeaders{{{"BitBtn19", "混合", {16, 8, 65, 33}, PGothic},
                                                 {"BitBtn4", "大分類", {96, 8, 65, 33}, PGothic},
                                                 {"BitBtn9", "小分類", {176, 8, 209, 33}, Gothic},
                                                 {"BitBtn11", "素過程", {472, 376, 65, 33}, PGothic}}};

// The boxes stack 40 px apart (tops 16, 56, 96) at kBoxLeft. Their bounds and fresh values come
// from the sheet, row and column ranges.
constexpr std::array<NumberBox, 3> kBoxes{{{"SpinEdit3", "Label3", "枚", 16, kSheetRange},
                                           {"SpinEdit1", "Label1", "行", 56, kRowRange},
                                           {"SpinEdit2", "Label2", "列", 96, kColumnRange}}};

// The options stack 33 px apart from top 128. Only the last starts unticked and has a tooltip; the
// others' empty string means no tooltip.
constexpr std::array<OptionBox, 4> kOptions{
    {{"name", "名前", 128, 65, FixedSys, true, ""},
     {"CheckBox2", "縦線", 161, 65, FixedSys, true, ""},
     {"CheckBox3", "カット", 194, 57, PGothic, true, ""},
     {"CheckBox1", "答え", 227, 65, FixedSys, false,
      "用紙の下に答えを印刷します。途中の計算までのせた解答は、"
      "「プリンタ」の画面の「オプション >>」を開いた「解答」タブで選べます。"}}};

}  // namespace

// The span views the static table itself, so pointers taken from it, such as findCategoryButton's
// result, stay valid for the whole run.
std::span<const CategoryButton> categoryButtons() { return kButtons; }

// Linear search over the 29 entries by id; the first match wins, and an unknown id gives nullptr.
const CategoryButton* findCategoryButton(std::string_view categoryId) {
  const auto it = std::find_if(kButtons.begin(), kButtons.end(),
                               [categoryId](const CategoryButton& b) { return b.categoryId == categoryId; });
  return it == kButtons.end() ? nullptr : &*it;
}

// Returns a reference, so there is no null result to pass on: a button whose id findCategory does
// not know stops the program instead.
const Category& categoryOf(const CategoryButton& button) {
  const Category* category = findCategory(button.categoryId);
  if (category == nullptr) std::abort();  // the table names only known ids (tests/panel checks each)
  return *category;
}

// These spans also view static tables, in the order written above.
std::span<const HeaderCaption> headerCaptions() { return kHeaders; }
std::span<const NumberBox> numberBoxes() { return kBoxes; }
std::span<const OptionBox> optionBoxes() { return kOptions; }

}  // namespace hissan
