// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Doubles for the window's tests: a notifier that keeps what the window
// says, and a printer that passes every call on and lets a test act when a
// document ends (the moment to cancel, close or break the printing system).

#include <QGuiApplication>
#include <QStringList>
#include <functional>

#include "printing/surface.h"
#include "window/notifier.h"

namespace hissan {

class RecordingNotifier final : public Notifier {
 public:
  QStringList messages;           // failures
  QStringList notes;              // news that is no failure
  bool cursorWasRestored = true;  // no wait cursor over any failure
  void warn(QWidget*, const QString&, const QString& text) override {
    messages << text;
    cursorWasRestored = cursorWasRestored && QGuiApplication::overrideCursor() == nullptr;
  }
  void inform(QWidget*, const QString&, const QString& text) override { notes << text; }
  // Everything the window said, failures first.
  QStringList said() const { return messages + notes; }
};

class ProbePrinter final : public Printer {
 public:
  explicit ProbePrinter(Printer* real = nullptr) : real(real) {}
  Printer* real;
  // Called after each document that ended, with how many have ended.
  std::function<void(int ended)> onEndDoc;
  int ended = 0;

  std::int32_t pageWidth() override { return real->pageWidth(); }
  std::int32_t pageHeight() override { return real->pageHeight(); }
  std::int32_t resolution() override { return real->resolution(); }
  void beginDoc(const DocumentTitle& title) override { real->beginDoc(title); }
  void newPage() override { real->newPage(); }
  void endDoc() override {
    real->endDoc();
    ++ended;
    if (onEndDoc) onEndDoc(ended);
  }
  void abortDoc() override { real->abortDoc(); }
  DrawingSurface& canvas() override { return real->canvas(); }
};

}  // namespace hissan
