// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window_warmup.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

namespace hissan {

void prepareWindowWithoutFonts() {
  // The same request as the close button's (TForm1::buildPresetsAndTools).
  [[maybe_unused]] const QIcon close = QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton);
}

}  // namespace hissan
