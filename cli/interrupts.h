// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGINT, SIGTERM and SIGHUP during a print run: noted, so that the run
// stops after the sheet it is on and cleans up, instead of dying with a
// half-written file. A second signal ends the program at once.

namespace hissan::cli {

class Interrupts {
 public:
  Interrupts();   // catches the three signals
  ~Interrupts();  // gives them back to what handled them before
  Interrupts(const Interrupts&) = delete;
  Interrupts& operator=(const Interrupts&) = delete;

  // The signal that arrived, or 0.
  int signal() const;
  // "SIGTERM" and so on.
  static const char* name(int signal);
};

}  // namespace hissan::cli
