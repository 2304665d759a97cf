// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work of building the window that needs no fonts, done while fontconfig is
// still being read on the other core (see output/font_warmup.h): the close
// button's icon comes from the desktop's icon theme, and reading the theme's
// index is the largest such step. Qt keeps what it read, so the window
// builds the same icon, only sooner. Needs the QApplication.

#include <QIcon>
#include <QStyle>

namespace hissan {

void prepareWindowWithoutFonts();

// The close button's icon, as `style` draws it: the window shows it and the
// warm-up asks for the same one ahead of the window.
QIcon closeButtonIcon(const QStyle& style);

}  // namespace hissan
