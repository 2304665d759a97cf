// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 仮商 drills in the context menu of the button whose category they
// vary ("Ⅱ÷Ⅱ", "Ⅲ÷Ⅱ"): choosing one prints it as a press of a button of
// its own would.

#include <functional>

class QMenu;
class QPushButton;

namespace hissan {

struct Category;

using PressCategory = std::function<void(const Category&)>;

// Adds a section and one action per drill that varies `category` to `menu`
// (nothing for most categories); choosing one calls press with the drill.
// Each action's objectName is the drill's id. Returns how many were added.
int addVariantActions(QMenu& menu, const Category& category, const PressCategory& press);

// For a button whose category has drills: their menu on a right-click, and
// a line in the button's tooltip saying so. Nothing for any other button.
void attachVariantMenu(QPushButton& button, const Category& category, PressCategory press);

}  // namespace hissan
