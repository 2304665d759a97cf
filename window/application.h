// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the desktop learns about the program (name, version, the desktop
// entry it was started from), and Qt's own dialogs in Japanese.

class QApplication;
class QCoreApplication;

namespace hissan {

// The id of the desktop entry, the AppStream component and the icon.
inline constexpr const char* kApplicationId = HISSAN_APP_ID;

// Names the program to the desktop and loads Qt's Japanese translations.
void prepareApplication(QApplication& app);

// The window, its sheets and its messages are Japanese whatever the locale,
// so Qt's own texts (the print, preview and page set-up dialogs, the
// buttons of message and progress boxes) are loaded in Japanese too, with
// the program's own catalogue for the few texts Qt's lacks ("Pages", the
// double-sided options, "Advanced"). Returns false when Qt's catalogue
// (qt6-translations-l10n) is missing; the dialogs then stay mostly English.
bool loadQtTranslations(QCoreApplication& app);

}  // namespace hissan
