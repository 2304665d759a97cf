// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One program, two faces: the window without arguments, the command line
// with them.

#include <QApplication>
#include <iostream>

#include "window/Unit1.h"
#include "window/window_warmup.h"
#include "cli/cli.h"
#include "output/font_warmup.h"
#include "output/fonts.h"
#include "printing/app_state.h"

int main(int argc, char** argv) {
  if (argc > 1) return hissan::runCommandLine(argc, argv);
  // QApplication aborts the process when it finds no display; say what to
  // do instead.
  if (!hissan::displayAvailable()) {
    std::cerr << "hissan: no display; see hissan --help for the command line\n";
    return hissan::kExitFailure;
  }
  hissan::FontConfigWarmUp fonts;
  QApplication app(argc, argv);
  hissan::prepareWindowWithoutFonts();
  fonts.wait();
  hissan::installFontSubstitutions();
  hissan::AppState state;
  return hissan::runMainWindow(app, state);
}
