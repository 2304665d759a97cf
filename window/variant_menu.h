// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 仮商 drills in the context menu of the button whose category they
// vary ("Ⅱ÷Ⅱ", "Ⅲ÷Ⅱ"): choosing one prints it as a press of a button of
// its own would.

#include <functional>

class QWidget;

namespace hissan {

struct Category;

using PressCategory = std::function<void(const Category&)>;

// Adds to the widget's actions (its context menu, when the widget shows
// its actions as one) a separator and one action per drill that varies
// `category`; nothing for most categories. Choosing one calls press with
// the drill. Each action's objectName is the drill's id, its tooltip the
// drill's. Returns how many drills were added.
int addVariantActions(QWidget& widget, const Category& category, const PressCategory& press);

}  // namespace hissan
