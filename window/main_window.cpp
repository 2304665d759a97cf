// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's window put together: the picture store, the print target
// made when first needed, message boxes; a HISSAN_AUTOPRESS script played
// once the window shows.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <memory>

#include "output/Unit2.h"
#include "output/deferred_print_target.h"
#include "output/qt_printer.h"
#include "window/Unit1.h"
#include "window/application.h"
#include "window/shown_stamp.h"

namespace hissan {

int runMainWindow(QApplication& app, AppState& state, PrintTarget& target, PrintDialogs& dialogs,
                  Notifier& notifier, HistoryStore* history) {
  TForm1 form(state, target, dialogs, notifier, history);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    form.move(screen->availableGeometry().center() - form.rect().center());
  stampWhenFirstShown(form);
  form.show();
  const QString script = qEnvironmentVariable("HISSAN_AUTOPRESS");
  if (!script.isEmpty()) {
    QTimer::singleShot(0, &form, [&] {
      if (!form.playScript(script)) app.exit(2);
    });
  }
  return app.exec();
}

int runMainWindow(QApplication& app, AppState& state) {
  prepareApplication(app);
  TForm2 store;  // the pictures the sheets are drawn from, for the whole run
  DeferredPrintTarget target([&store] { return std::make_unique<QtPrintTarget>(store); });
  MessageBoxNotifier notifier;
  HistoryStore history;
  return runMainWindow(app, state, target, target, notifier, &history);
}

}  // namespace hissan
