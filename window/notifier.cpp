// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/notifier.h"

#include <QMessageBox>

namespace hissan {

// QMessageBox::warning and information are modal and block until the box is closed; the button
// they return is not used.
void MessageBoxNotifier::warn(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::warning(parent, title, text);
}

void MessageBoxNotifier::inform(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::information(parent, title, text);
}

}  // namespace hissan
