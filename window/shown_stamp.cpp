// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/shown_stamp.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>
#include <cstdio>
#include <ctime>

namespace hissan {
namespace {

class FirstPaint final : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // Queued: the stamp follows the paint and its flush to the screen,
      // which happen after this filter returns.
      QTimer::singleShot(0, this, [this] {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::fprintf(stderr, "hissan: shown at %lld.%06ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec / 1000);
        std::fflush(stderr);
        deleteLater();
      });
    }
    return false;
  }
};

}  // namespace

void stampWhenFirstShown(QWidget& window) {
  if (!qEnvironmentVariableIsSet("HISSAN_STAMP_SHOWN")) return;
  window.installEventFilter(new FirstPaint(&window));
}

}  // namespace hissan
