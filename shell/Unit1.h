#pragma once
// The main window. (Placeholder until the window lands.)
class QApplication;
namespace hissan {
struct AppState;
int runMainWindow(QApplication& app, AppState& state);
}  // namespace hissan
