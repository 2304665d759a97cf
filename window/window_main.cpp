// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's program: the one that `hissan` starts when it is given no
// command. It loads Qt, which the command line never needs.

#include <QApplication>
#include <cstdio>
#include <iostream>
#include <string_view>
#include <unistd.h>

#include "window/Unit1.h"
#include "window/window_warmup.h"
#include "output/font_warmup.h"
#include "output/fonts.h"
#include "printing/app_state.h"

namespace {

// While the window starts, Qt says what stands in its way in several lines
// and then aborts (a display that is set but cannot be reached, a platform
// that does not exist). One line and status 1 say the same: the first thing
// Qt complained about, and what to do instead.
void startupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  static QString reason;  // a message handler has no other place to keep it
  const bool platform = context.category != nullptr && std::string_view(context.category).starts_with("qt.qpa");
  if (reason.isEmpty() && (platform || type == QtFatalMsg)) reason = message.section(u'\n', 0, 0);
  if (type != QtFatalMsg) return;
  const std::string line = "hissan: cannot open the window (" + reason.toStdString() +
                           "); check DISPLAY, or see hissan --help for the command line\n";
  (void)!::write(STDERR_FILENO, line.data(), line.size());
  ::_exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  hissan::FontConfigWarmUp fonts;
  qInstallMessageHandler(startupMessages);
  QApplication app(argc, argv);
  qInstallMessageHandler(nullptr);
  hissan::prepareWindowWithoutFonts();
  fonts.wait();
  hissan::installFontSubstitutions();
  hissan::AppState state;
  return hissan::runMainWindow(app, state);
}
