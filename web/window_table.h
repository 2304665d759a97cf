// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop window's controls that only the window's own code knows
// today (window/Unit1.cpp): the caption-only headers, the places of the
// boxes, ticks and the preset list, and the window's colours. The category
// buttons, the limits and the presets come from problems/ and printing/.
// The page draws its panel from this table; it is the window's, copied,
// and goes when the control panel gets a room of its own.

#include <array>
#include <cstdint>

namespace hissan::web {

struct Place {
  int left, top, width, height;
};

struct HeaderControl {
  const char* caption;
  Place place;
};

struct TickControl {
  const char* key;      // the fragment's name for it
  const char* caption;
  Place place;
  const char* tooltip;  // empty: none
};

struct BoxControl {
  const char* key;
  const char* caption;  // the label left of the box
  Place label;
  Place box;
};

inline constexpr Place kWindowSize{0, 0, 551, 545};
inline constexpr const char* kWindowGreen = "#008000";
inline constexpr const char* kCaptionMaroon = "#800000";
inline constexpr const char* kHeaderGrey = "#808080";
inline constexpr const char* kFooterYellow = "#ffff00";

inline constexpr std::array<HeaderControl, 4> kHeaderControls{{{"混合", {16, 8, 65, 33}},
                                                              {"大分類", {96, 8, 65, 33}},
                                                              {"小分類", {176, 8, 209, 33}},
                                                              {"素過程", {472, 376, 65, 33}}}};

// 枚, 行, 列 in the window's order.
inline constexpr std::array<BoxControl, 3> kBoxControls{{{"sheets", "枚", {396, 19, 16, 18}, {416, 16, 41, 26}},
                                                        {"rows", "行", {396, 59, 16, 18}, {416, 56, 41, 26}},
                                                        {"columns", "列", {396, 99, 16, 18}, {416, 96, 41, 26}}}};

inline constexpr std::array<TickControl, 4> kTickControls{
    {{"name", "名前", {400, 128, 65, 25}, ""},
     {"guides", "縦線", {400, 161, 65, 25}, ""},
     {"illustration", "カット", {400, 194, 57, 25}, ""},
     {"answers", "答え", {400, 227, 65, 25}, "用紙の下に答えを印刷します。途中の計算までのせた解答は、設定の「解答」で選べます。"}}};

inline constexpr const char* kPresetTitle = "１枚あたり";
inline constexpr const char* kOtherPresetCaption = "その他";
inline constexpr Place kPresetPlace{472, 104, 65, 257};
// Where the window has its printer set-up and close buttons, the page has
// its settings and preview.
inline constexpr Place kSettingsPlace{480, 8, 57, 41};
inline constexpr Place kFooterPlace{120, 528, 410, 12};
// The window's title, also its footer.
inline constexpr const char* kProgramTitle = "hissan " HISSAN_VERSION " ― わり算の筆算プリント";

}  // namespace hissan::web
