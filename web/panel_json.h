// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's controls as JSON for the page to build its panel from, and
// the rules that keep the boxes and the presets in step.

#include <cstdint>
#include <string>
#include <string_view>

namespace hissan::web {

// {"window":…, "buttons":[…], "headers":[…], "boxes":[…], "ticks":[…],
//  "presets":{…}, "papers":[…], …}
std::string panelJson();

// The window's rule: a grid typed into the boxes selects the preset of that
// grid, or "その他" (the index after the last preset) when there is none.
int presetFor(std::int32_t rows, std::int32_t columns);

// The value a box shows once it loses the focus: the nearest in its range.
// Unknown keys return the value unchanged.
std::int32_t clampBox(std::string_view key, std::int32_t value);

}  // namespace hissan::web
