// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The control panel (panel/) as JSON for the page to build its panel from,
// and the panel's rules that keep the boxes and the presets in step, in the
// shape the page calls them.

#include <cstdint>
#include <string>
#include <string_view>

namespace hissan::web {

// {"window":…, "buttons":[…], "headers":[…], "boxes":[…], "ticks":[…],
//  "presets":{…}, "papers":[…], …}
std::string panelJson();

// The preset list's item once a grid was typed into the boxes: its preset,
// or "その他" (the index after the last preset).
int presetAfterTyping(std::int32_t rows, std::int32_t columns);

// The boxes once the list's item `preset` was chosen, as
// {"rows":…,"columns":…,"preset":…}.
std::string gridAfterChoosing(std::int32_t rows, std::int32_t columns, int preset);

// The value a box shows once it loses the focus: the nearest in its range.
// Unknown keys return the value unchanged.
std::int32_t clampBox(std::string_view key, std::int32_t value);

}  // namespace hissan::web
