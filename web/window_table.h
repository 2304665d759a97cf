// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What only the page has. Everything else on its panel (buttons, captions,
// colours, boxes and their limits, options, presets and their rules, the
// window's size and footer) is the control panel's (panel/), and the names
// its address gives the boxes and options are panel/run_words.h's.

#include <array>
#include <string_view>

#include "panel/buttons.h"

namespace hissan::web {

// The page has no printer set-up: its settings (key and paper) sit where
// the window has プリンタ.
inline constexpr PanelRect kSettingsRect = kPrinterSetupButton.rect;

// The answers option's tooltip names where the worked key is chosen; on the
// page that is its settings, not the printer dialog.
inline constexpr std::string_view kAnswersTooltip =
    "用紙の下に答えを印刷します。途中の計算までのせた解答は、設定の「解答」で選べます。";

}  // namespace hissan::web
