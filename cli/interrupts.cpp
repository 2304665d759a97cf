// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/interrupts.h"

#include <csignal>
#include <ctime>
#include <initializer_list>
#include <pthread.h>

namespace hissan::cli {

namespace {

sigset_t theSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, s);
  return set;
}

}  // namespace

// The signals are blocked in the thread that makes this object, before any
// other thread exists, and so in every thread started later (the font
// thread, Qt's pool): none of them can take a signal away from the run,
// which finds it pending whenever it asks. After the first one, a second
// signal ends the program at once.
Interrupts::Interrupts() {
  const sigset_t set = theSignals();
  pthread_sigmask(SIG_BLOCK, &set, &before_);
}

Interrupts::~Interrupts() {
  if (caught_ == 0) {
    // One may still have come after the last look; it ends the program now,
    // as it would have without us (the run's output is complete by then).
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
  }
}

int Interrupts::signal() const {
  if (caught_ != 0) return caught_;
  const sigset_t set = theSignals();
  const timespec now{};
  const int s = sigtimedwait(&set, nullptr, &now);
  if (s > 0) {
    caught_ = s;
    // The next one is not asked twice: this thread takes it, with the
    // signal's own action.
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
  }
  return caught_;
}

const char* Interrupts::name(int signal) {
  switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
  }
  return "a signal";
}

}  // namespace hissan::cli
