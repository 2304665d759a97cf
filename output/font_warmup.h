// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the system's font configuration (fontconfig's XML files and font
// caches) is the largest single step before the first text can be laid
// out, and nothing before that needs it. Started first thing, it runs on
// the second core while the program loads Qt's plugins, the printer and
// the pictures; wait() before the first font is used, so that Qt finds it
// done instead of reading it a second time, and in any case before the Qt
// application object is destroyed: Qt then destroys fontconfig's current
// configuration, which must not be half made.

#include <thread>

namespace hissan {

class FontConfigWarmUp {
 public:
  FontConfigWarmUp();
  ~FontConfigWarmUp();  // waits
  FontConfigWarmUp(const FontConfigWarmUp&) = delete;
  FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

  void wait();

 private:
  std::thread thread_;
};

}  // namespace hissan
