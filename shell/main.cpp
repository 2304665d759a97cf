/*
 * Creates the Qt application and an AppState, then exits with runMainWindow's result.
 */
#include <QApplication>

#include "Unit1.h"
#include "printing/app_state.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  hissan::AppState state;
  return hissan::runMainWindow(app, state);
}
