// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window printing to a named queue with a seeded problem source, so
// that a script can compare what the queue got with `hissan print --seed`:
//   window_to_queue QUEUE SEED press|press-key|preview SCRIPT
// It writes the seed of the script's (first) press on standard output: the
// seed the window's source, seeded with SEED, draws for it.
// SCRIPT is a HISSAN_AUTOPRESS script (set the boxes, press or choose
// "Button>プレビュー", close). press-key prints the answer key too, as when
// it is ticked in the set-up dialog. With preview, the preview prints its
// pages as its print button does once the printer is chosen, and closes.
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <string>

#include "support/recording_target.h"
#include "output/Unit2.h"
#include "output/fonts.h"
#include "output/qt_printer.h"
#include "problems/random_source.h"
#include "window/Unit1.h"
#include "window/application.h"
#include "window/frozen_sheets.h"

using namespace hissan;

namespace {

// Any message is a failure here (a press to a queue has nothing to tell):
// said on stderr, and the status is 1.
class FailingNotifier final : public Notifier {
 public:
  bool warned = false;
  void warn(QWidget*, const QString&, const QString& text) override { say(text); }
  void inform(QWidget*, const QString&, const QString& text) override { say(text); }

 private:
  void say(const QString& text) {
    std::cerr << "window_to_queue: the window said: " << text.toStdString() << '\n';
    warned = true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: window_to_queue QUEUE SEED press|press-key|preview SCRIPT\n";
    return 2;
  }
  const std::string mode = argv[3];
  QApplication app(argc, argv);
  prepareApplication(app);
  installFontSubstitutions();
  const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
  AppState state(makeRandomSource(seed));
  std::cout << drawPressSeed(*makeRandomSource(seed)) << std::endl;
  TForm2 store;
  PrintDestination destination;
  destination.kind = PrintDestination::Kind::NamedPrinter;
  destination.printerName = QString::fromLocal8Bit(argv[1]);
  QtPrintTarget real(store, destination);
  RecordingTarget target(&real);  // the real target, with the key chosen or not
  target.key = mode == "press-key";
  FailingNotifier notifier;
  int printed = 0;
  QTimer previewPrinter;
  if (mode == "preview") {
    // The preview is a modal dialog: look for it while it runs.
    QObject::connect(&previewPrinter, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
      auto* pages = dialog != nullptr ? dialog->findChild<QPrintPreviewWidget*>() : nullptr;
      if (pages == nullptr || pages->pageCount() == 0) return;
      pages->print();
      ++printed;
      dialog->accept();
    });
    previewPrinter.start(50);
  }
  qputenv("HISSAN_AUTOPRESS", argv[4]);
  const int status = runMainWindow(app, state, target, real, notifier);
  if (status != 0 || notifier.warned) return 1;
  if (mode == "preview" && printed != 1) {
    std::cerr << "window_to_queue: the preview printed " << printed << " times\n";
    return 1;
  }
  return 0;
}
