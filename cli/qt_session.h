// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt for a command-line run: off screen whatever the display, only its
// errors on stderr, the PDF engine's page buffers kept on the heap, and
// fontconfig warmed up on a thread meanwhile.

#include <QGuiApplication>
#include <memory>

#include "output/font_warmup.h"

namespace hissan::cli {

class QtSession {
 public:
  QtSession();
  // Joins the warm-up before the application goes: Qt drops fontconfig's
  // configuration when it closes its font database.
  ~QtSession();
  QtSession(const QtSession&) = delete;
  QtSession& operator=(const QtSession&) = delete;

  // Waits for the warm-up; before the first font is used.
  void fontsReady() { fonts_.wait(); }

 private:
  FontConfigWarmUp fonts_;
  std::unique_ptr<QGuiApplication> app_;
};

}  // namespace hissan::cli
