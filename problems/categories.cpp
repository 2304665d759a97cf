// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "problems/categories.h"

#include <algorithm>
#include <array>

#include "problems/generators.h"

namespace hissan {
namespace {

// In the window's order: the picture grid (混合, then the rows of 大分類 and
// 小分類, then 素過程), the upper row of caption buttons, the lower row;
// then the 仮商 drills, which have no button of their own (the window
// offers them in the menus of "Ⅱ÷Ⅱ" and "Ⅲ÷Ⅱ", whose ids their ids extend).
constexpr std::array<Category, 40> kCategories{{
    {"mix", "BitBtn18", "", "Button15Click", Button15Click,
     "1けたでわる混合（2けた÷1けた・3けた÷1けた）",
     "2けた÷1けた、3けた÷1けた（商が2けた）、3けた÷1けた（商が3けた）を100題ずつまぜて出します"},
    {"2-any", "BitBtn2", "", "Button16Click", Button16Click,
     "2けた÷1けた、商が2けた",
     "2けた÷1けたで商が2けたになる問題を、計算のしかたを問わずに出します"},
    {"2-rem", "BitBtn3", "", "Button2Click", Button2Click,
     "2けた÷1けた、商が2けた、十の位であまりが出る",
     "十の位をわるとあまりが出て、あまりと一の位を合わせてわる問題です（わる数は2〜8）"},
    {"2-exact", "BitBtn5", "", "Button5Click", Button5Click,
     "2けた÷1けた、商が2けた、十の位でわりきれる",
     "十の位がわりきれ、一の位だけをわって商の一の位に0でない数がたつ問題です"},
    {"2-end0", "BitBtn6", "", "Button6Click", Button6Click,
     "2けた÷1けた、商が2けた、一の位に0がたつ",
     "十の位がわりきれ、一の位がわる数より小さいので、商の一の位に0がたち一の位がそのままあまりになる問題です"},
    {"3-2q-any", "BitBtn7", "", "Button17Click", Button17Click,
     "3けた÷1けた、商が2けた",
     "百の位がわる数より小さく、上から2けたをわって商が2けたになる問題を、計算のしかたを問わずに出します"},
    {"3-2q-rem", "BitBtn8", "", "Button7Click", Button7Click,
     "3けた÷1けた、商が2けた、はじめの計算であまりが出る",
     "上から2けたをわるとあまりが出て、あまりと一の位を合わせてわる問題です"},
    {"3-2q-exact", "BitBtn12", "", "Button8Click", Button8Click,
     "3けた÷1けた、商が2けた、上から2けたでわりきれる",
     "上から2けたがわりきれ、一の位だけをわって商の一の位に0でない数がたつ問題です"},
    {"3-2q-end0", "BitBtn13", "", "Button9Click", Button9Click,
     "3けた÷1けた、商が2けた、一の位に0がたつ",
     "上から2けたがわりきれ、一の位がわる数より小さいので、商の一の位に0がたつ問題です"},
    {"3-3q-any", "BitBtn14", "", "Button18Click", Button18Click,
     "3けた÷1けた、商が3けた",
     "百の位がわる数以上で商が3けたになる問題を、商に0がたつかどうかを問わずに出します"},
    {"3-3q-nozero", "BitBtn15", "", "Button10Click", Button10Click,
     "3けた÷1けた、商が3けた、商に0がたたない",
     "百・十・一のどの位の計算でも0でない数がたつ問題です"},
    {"3-3q-end0", "BitBtn16", "", "Button11Click", Button11Click,
     "3けた÷1けた、商が3けた、一の位に0がたつ",
     "十の位までの計算でわりきれ、一の位がわる数より小さいので、商の一の位に0がたつ問題です"},
    {"3-3q-mid0", "BitBtn17", "", "Button12Click", Button12Click,
     "3けた÷1けた、商が3けた、十の位に0がたつ",
     "百の位がわりきれ、十の位がわる数より小さいので、商の十の位に0がたつ問題です"},
    {"3-3q-end00", "BitBtn20", "", "Button13Click", Button13Click,
     "3けた÷1けた、商が3けた、十の位と一の位に0がたつ",
     "百の位がわりきれ、わられる数の十の位が0で一の位がわる数より小さいので、商が○00になる問題です"},
    {"facts", "BitBtn10", "", "Button14Click", Button14Click,
     "素過程：2けたまで÷1けた、商が1けた",
     "2けたまでの数を1けたの数でわり、商が1けたであまりが出ることもある、わり算のいちばんもとになる問題です"},
    {"*/1", "BitBtn33", "＊÷Ⅰ", "Button31Click", Button31Click,
     "7けたまで÷1けた（いろいろなけた数）",
     "わられる数のけた数の上限を2けたから7けたまでのどれかに同じ割合で選んで出す、いろいろな大きさの問題です（わる数は1けた、わられる数が1けたの問題もまじります）"},
    {"4/1", "BitBtn26", "Ⅳ÷Ⅰ", "Button24Click", Button24Click,
     "4けたまで÷1けた",
     "4けたまでの数を1けたの数でわる問題です（けたの少ない問題もまじります）"},
    {"5/1", "BitBtn27", "Ⅴ÷Ⅰ", "Button25Click", Button25Click,
     "5けたまで÷1けた",
     "5けたまでの数を1けたの数でわる問題です（けたの少ない問題もまじります）"},
    {"6/1", "BitBtn28", "Ⅵ÷Ⅰ", "Button26Click", Button26Click,
     "6けたまで÷1けた",
     "6けたまでの数を1けたの数でわる問題です（けたの少ない問題もまじります）"},
    {"3/3", "BitBtn35", "Ⅲ÷Ⅲ", "Button33Click", Button33Click,
     "3けた÷3けた、商が1けた",
     "3けたの数を3けたの数でわり、商が1けたになる問題です"},
    {"4/3", "BitBtn23", "Ⅳ÷Ⅲ", "Button21Click", Button21Click,
     "4けたまで÷3けたまで",
     "4けたまでの数を3けたまでの数でわる問題です（けたの少ない問題もまじります）"},
    {"5/3", "BitBtn24", "Ⅴ÷Ⅲ", "Button22Click", Button22Click,
     "5けたまで÷3けたまで",
     "5けたまでの数を3けたまでの数でわる問題です（けたの少ない問題もまじります）"},
    {"*/*", "BitBtn32", "＊÷＊", "Button30Click", Button30Click,
     "いろいろなけた数の混合（6けたまで÷4けたまで、220題）",
     "わられる数が6けたまで、わる数が4けたまでのいろいろな組み合わせを20題ずつ、合わせて220題まぜて出します"},
    {"2/2", "BitBtn34", "Ⅱ÷Ⅱ", "Button32Click", Button32Click,
     "2けた÷2けた、商が1けた",
     "2けたの数を2けたの数でわり、商が1けたになる問題です"},
    {"3/2", "BitBtn21", "Ⅲ÷Ⅱ", "Button19Click", Button19Click,
     "3けたまで÷2けたまで",
     "3けたまでの数を2けたまでの数でわる問題です（けたの少ない問題もまじります）"},
    {"4/2", "BitBtn22", "Ⅳ÷Ⅱ", "Button20Click", Button20Click,
     "4けたまで÷2けたまで",
     "4けたまでの数を2けたまでの数でわる問題です（けたの少ない問題もまじります）"},
    {"5/2", "BitBtn30", "Ⅴ÷Ⅱ", "Button28Click", Button28Click,
     "5けたまで÷2けたまで",
     "5けたまでの数を2けたまでの数でわる問題です（けたの少ない問題もまじります）"},
    {"5/4", "BitBtn31", "Ⅴ÷Ⅳ", "Button29Click", Button29Click,
     "5けたまで÷4けたまで",
     "5けたまでの数を4けたまでの数でわる問題です（けたの少ない問題もまじります）"},
    {"6/4", "BitBtn25", "Ⅵ÷Ⅳ", "Button23Click", Button23Click,
     "6けたまで÷4けたまで",
     "6けたまでの数を4けたまでの数でわる問題です（けたの少ない問題もまじります）"},
    {"2/2-k0", "", "", "Button34Click", Button34Click,
     "2けた÷2けた、仮商の修正なし",
     "2けたの数を2けたの数でわる問題のうち、一の位をかくして見当をつけた商（仮商）がそのまま商になる問題です"},
    {"2/2-k1", "", "", "Button35Click", Button35Click,
     "2けた÷2けた、仮商の修正1回",
     "2けた÷2けたで、一の位をかくして見当をつけた商（仮商）が1大きすぎて、1回なおす問題です"},
    {"2/2-k2", "", "", "Button36Click", Button36Click,
     "2けた÷2けた、仮商の修正2回以上",
     "2けた÷2けたで、一の位をかくして見当をつけた商（仮商）が2以上大きすぎて、2回以上なおす問題です"},
    {"3/2-1q-k0", "", "", "Button37Click", Button37Click,
     "3けた÷2けた、商が1けた、仮商の修正なし",
     "3けた÷2けたで商が1けたになる問題のうち、一の位をかくして見当をつけた商（仮商）がそのまま商になる問題です"},
    {"3/2-1q-k1", "", "", "Button38Click", Button38Click,
     "3けた÷2けた、商が1けた、仮商の修正1回",
     "3けた÷2けたで商が1けたになり、一の位をかくして見当をつけた商（仮商）が1大きすぎて、1回なおす問題です"},
    {"3/2-1q-k2", "", "", "Button39Click", Button39Click,
     "3けた÷2けた、商が1けた、仮商の修正2回以上",
     "3けた÷2けたで商が1けたになり、一の位をかくして見当をつけた商（仮商）が2以上大きすぎて、2回以上なおす問題です"},
    {"3/2-1q-k9", "", "", "Button40Click", Button40Click,
     "3けた÷2けた、商が1けた、9からたてる",
     "3けた÷2けたで商が1けたになり、一の位をかくしてわると10以上になるので、9からたてて、大きすぎればなおしていく問題です"},
    {"3/2-2q-k0", "", "", "Button41Click", Button41Click,
     "3けた÷2けた、商が2けた、仮商の修正なし",
     "3けた÷2けたで商が2けたになる問題のうち、どちらの位でも一の位をかくして見当をつけた商（仮商）がそのまま商になる問題です"},
    {"3/2-2q-k1", "", "", "Button42Click", Button42Click,
     "3けた÷2けた、商が2けた、仮商の修正1回",
     "3けた÷2けたで商が2けたになり、どちらか一方の位だけ、見当をつけた商（仮商）を1回なおす問題です"},
    {"3/2-2q-k2", "", "", "Button43Click", Button43Click,
     "3けた÷2けた、商が2けた、仮商の修正2回以上",
     "3けた÷2けたで商が2けたになり、見当をつけた商（仮商）を2回以上なおす位がある問題です"},
    {"3/2-2q-k9", "", "", "Button44Click", Button44Click,
     "3けた÷2けた、商が2けた、9からたてる位がある",
     "3けた÷2けたで商が2けたになり、一の位をかくしてわると10以上になるので9からたてる位がある問題です"},
}};

}  // namespace

// The span views the static table, so the span and any pointers taken from it stay valid for the
// whole run of the program.
std::span<const Category> categories() { return kCategories; }

// Returns the first row, in table order, whose id, button or caption equals the key. "3/2",
// "BitBtn21" and "Ⅲ÷Ⅱ" all find the same row.
const Category* findCategory(std::string_view key) {
  // Picture buttons have no caption and the drills no button or caption:
  // an empty key names nothing.
  if (key.empty()) return nullptr;
  const auto match = [key](const Category& c) { return c.id == key || c.button == key || c.caption == key; };
  const auto it = std::find_if(kCategories.begin(), kCategories.end(), match);
  return it == kCategories.end() ? nullptr : &*it;
}

// Returns pointers into the static table, in table order. A drill has no button, so asking for a
// drill's variants gives an empty vector.
std::vector<const Category*> variantsOf(const Category& category) {
  std::vector<const Category*> variants;
  if (!category.hasButton()) return variants;
  for (const Category& c : kCategories) {
    // The prefix alone is not enough: the id must also go on with "-" right after the category's
    // id. For "3/2" this collects the eight rows from "3/2-1q-k0" to "3/2-2q-k9", and for "2/2"
    // the three rows "2/2-k0" to "2/2-k2". The substr cannot go out of range, because starts_with
    // has just shown that c.id is at least as long as category.id.
    if (!c.hasButton() && c.id.starts_with(category.id) && c.id.substr(category.id.size()).starts_with("-")) {
      variants.push_back(&c);
    }
  }
  return variants;
}

// This depends on the table alone. The rows with an empty button are exactly the eleven 仮商 drills,
// which together with the 29 buttoned rows make up the 40 entries. A new row without a button
// would also turn this on.
bool keyShowsGuesses(const Category& category) {
  return !category.hasButton();  // the rows without a button are the 仮商 drills
}

}  // namespace hissan
