// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One program, two faces: the command line with arguments, the window
// without. The window is a program of its own that takes this one's place,
// so that the command line never loads Qt (whose loading alone took most
// of a one-sheet print).

#include <iostream>

#include "cli/cli.h"

int main(int argc, char** argv) {
  if (argc > 1) return hissan::runCommandLine(argc, argv);
  if (!hissan::displayAvailable()) {
    std::cerr << "hissan: no display; see hissan --help for the command line\n";
    return hissan::kExitFailure;
  }
  return hissan::openWindow(argv);
}
