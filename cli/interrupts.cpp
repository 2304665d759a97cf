// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/interrupts.h"

#include <csignal>

namespace hissan::cli {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// A signal handler can only leave a note where the program will look.
volatile std::sig_atomic_t caught = 0;
struct sigaction before[3];

void note(int signal) {
  caught = signal;
  // The next one is not asked twice.
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  ::sigaction(signal, &plain, nullptr);
}

}  // namespace

Interrupts::Interrupts() {
  caught = 0;
  struct sigaction handler {};
  handler.sa_handler = note;
  sigemptyset(&handler.sa_mask);
  for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &handler, &before[i]);
}

Interrupts::~Interrupts() {
  for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &before[i], nullptr);
}

int Interrupts::signal() const { return caught; }

const char* Interrupts::name(int signal) {
  switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
  }
  return "a signal";
}

}  // namespace hissan::cli
