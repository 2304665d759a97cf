/*
 * Shows one label with the program's name and returns app.exec()'s result.
 */
#include "Unit1.h"

#include <QApplication>
#include <QLabel>

namespace hissan {
int runMainWindow(QApplication& app, AppState&) {
  QLabel placeholder("hissan");
  placeholder.show();
  return app.exec();
}
}  // namespace hissan
