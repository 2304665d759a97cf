// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGINT, SIGTERM and SIGHUP during a print run: noted, so that the run
// stops after the sheet it is on and cleans up, instead of dying with a
// half-written file. A second signal ends the program at once.

#include <signal.h>

namespace hissan::cli {

// Make it before the run starts any thread.
class Interrupts {
 public:
  Interrupts();   // holds the three signals back for the run to ask for
  ~Interrupts();  // lets them through again
  Interrupts(const Interrupts&) = delete;
  Interrupts& operator=(const Interrupts&) = delete;

  // The signal that arrived, or 0. Ask from the thread that made this.
  int signal() const;
  // "SIGTERM" and so on.
  static const char* name(int signal);

 private:
  sigset_t before_{};
  mutable int caught_ = 0;
};

}  // namespace hissan::cli
