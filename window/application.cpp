// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace hissan {

void prepareApplication(QApplication& app) {
  QCoreApplication::setApplicationName(QStringLiteral("hissan"));
  QCoreApplication::setApplicationVersion(QStringLiteral(HISSAN_VERSION));
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
  if (!loadQtTranslations(app)) {
    qWarning("hissan: Qt's Japanese translations are missing (package qt6-translations-l10n); "
             "Qt's dialogs will be in English");
  }
}

bool loadQtTranslations(QCoreApplication& app) {
  // The program's own words for what Qt's catalogue lacks. Installed first:
  // the catalogue installed last is asked first, so Qt's word wins where it
  // has one.
  auto* own = new QTranslator(&app);
  if (own->load(QStringLiteral(":/i18n/hissan_ja.qm"))) {
    QCoreApplication::installTranslator(own);
  } else {
    delete own;
  }
  auto* translator = new QTranslator(&app);
  // qtbase holds the texts of every dialog the program opens.
  if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace hissan
