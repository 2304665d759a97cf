// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tab the print dialog gains: whether a press prints the worked answer
// key (解答) after the sheets.

class QCheckBox;
class QWidget;

namespace hissan {

// A new tab titled "解答" (for QAbstractPrintDialog::setOptionTabs, which
// takes it over) holding one check box, ticked or not.
QWidget* makeKeyOptionTab(bool ticked);
// The tab's check box.
QCheckBox* keyOptionBox(const QWidget& tab);
// Whether the tab's check box is ticked.
bool keyOptionTicked(const QWidget& tab);

}  // namespace hissan
