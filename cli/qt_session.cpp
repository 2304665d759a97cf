// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/qt_session.h"

#include <iostream>
#include <malloc.h>

#include "output/fonts.h"

namespace hissan::cli {

namespace {

// Qt's own chatter (e.g. about XDG_RUNTIME_DIR) would break the rule of
// one line per failure; only its errors get through.
void qtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << "hissan: " << message.toStdString() << '\n';
}

// The PDF engine builds every page in one growing buffer of a few hundred
// kilobytes and frees it again; kept on the heap (not mapped and unmapped
// page by page) that costs about a fifth less time on long runs (1000
// sheets: 3.7 s instead of 4.7 s, hardly any system time, same peak).
void keepPageBuffersOnTheHeap() {
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
  mallopt(M_TOP_PAD, 16 << 20);
}

}  // namespace

QtSession::QtSession() {
  qInstallMessageHandler(qtMessages);
  keepPageBuffersOnTheHeap();
  static char name[] = "hissan", platform[] = "-platform", offscreen[] = "offscreen";
  static char* qtArgv[] = {name, platform, offscreen, nullptr};
  static int qtArgc = 3;
  app_ = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
  installFontSubstitutions();
}

QtSession::~QtSession() {
  fonts_.wait();
  app_.reset();
}

}  // namespace hissan::cli
