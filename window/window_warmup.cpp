// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window_warmup.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

namespace hissan {

void prepareWindowWithoutFonts() {
  // The icon is dropped at once; the call is made only for the icon-theme reading it sets off
  // inside Qt.
  [[maybe_unused]] const QIcon close = closeButtonIcon(*QApplication::style());
}

QIcon closeButtonIcon(const QStyle& style) {
  return style.standardIcon(QStyle::SP_DialogCloseButton);
}

}  // namespace hissan
