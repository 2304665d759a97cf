// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the window tells the user that something went wrong. An interface so
// that tests see exactly which message was shown, without a real dialog.

#include <QString>

class QWidget;

namespace hissan {

class Notifier {
 public:
  virtual ~Notifier() = default;
  // Shows a warning over parent and returns when the user has read it.
  virtual void warn(QWidget* parent, const QString& title, const QString& text) = 0;
  // The same for news that is no failure (where a file went).
  virtual void inform(QWidget* parent, const QString& title, const QString& text) = 0;
};

// The real one: a modal message box.
class MessageBoxNotifier final : public Notifier {
 public:
  void warn(QWidget* parent, const QString& title, const QString& text) override;
  void inform(QWidget* parent, const QString& title, const QString& text) override;
};

}  // namespace hissan
