// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What only the page has. Everything else on its panel (buttons, captions,
// colours, boxes and their limits, options, presets and their rules, the
// window's size and footer) is the control panel's (panel/).

#include <array>
#include <string_view>

#include "panel/buttons.h"

namespace hissan::web {

// The page's name for each number box and option, as its address spells
// them, by the window's object name (panel/buttons.h).
struct PageKey {
  std::string_view objectName;
  std::string_view key;
};
inline constexpr std::array<PageKey, 7> kPageKeys{{{"SpinEdit3", "sheets"},
                                                   {"SpinEdit1", "rows"},
                                                   {"SpinEdit2", "columns"},
                                                   {"name", "name"},
                                                   {"CheckBox2", "guides"},
                                                   {"CheckBox3", "illustration"},
                                                   {"CheckBox1", "answers"}}};

// The page has no printer set-up: its settings (key and paper) sit where
// the window has プリンタ.
inline constexpr PanelRect kSettingsRect = kPrinterSetupButton.rect;

// The answers option's tooltip names where the worked key is chosen; on the
// page that is its settings, not the printer dialog.
inline constexpr std::string_view kAnswersTooltip =
    "用紙の下に答えを印刷します。途中の計算までのせた解答は、設定の「解答」で選べます。";

// The page's title, also its footer (the window makes the same line in Qt).
inline constexpr const char* kProgramTitle = "hissan " HISSAN_VERSION " ― わり算の筆算プリント";

}  // namespace hissan::web
