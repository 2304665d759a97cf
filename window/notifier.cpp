#include "window/notifier.h"

#include <QMessageBox>

namespace hissan {

void MessageBoxNotifier::warn(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::warning(parent, title, text);
}

}  // namespace hissan
