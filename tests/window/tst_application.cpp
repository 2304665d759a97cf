// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program as the desktop sees it, and Qt's own dialogs in Japanese even
// under LANG=C (the test runs with the C locale).
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

#include "window/application.h"

using namespace hissan;

namespace {

bool isAscii(const QString& text) {
  for (QChar c : text)
    if (c.unicode() > 0x7f) return false;
  return true;
}

// Every visible text of the dialog's buttons and actions.
QStringList textsOf(const QWidget& dialog) {
  QStringList texts;
  for (const auto* b : dialog.findChildren<QPushButton*>()) texts << b->text();
  for (const auto* a : dialog.findChildren<QAction*>())
    if (!a->text().isEmpty()) texts << a->text();
  return texts;
}

}  // namespace

class TestApplication : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void namesTheProgram();
  void dialogsSpeakJapanese_data();
  void dialogsSpeakJapanese();
};

void TestApplication::initTestCase() {
  QCOMPARE(QLocale::system().name(), QStringLiteral("C"));  // the environment the test is about
  prepareApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

void TestApplication::namesTheProgram() {
  QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("hissan"));
  QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(HISSAN_VERSION));
  QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(HISSAN_APP_ID));
}

void TestApplication::dialogsSpeakJapanese_data() {
  QTest::addColumn<QString>("dialog");
  for (const char* name : {"print", "preview", "message"}) QTest::newRow(name) << QString::fromLatin1(name);
}

void TestApplication::dialogsSpeakJapanese() {
  QFETCH(QString, dialog);
  QPrinter printer;
  std::unique_ptr<QWidget> widget;
  if (dialog == u"print") widget = std::make_unique<QPrintDialog>(&printer);
  if (dialog == u"preview") widget = std::make_unique<QPrintPreviewDialog>(&printer);
  if (dialog == u"message")
    widget = std::make_unique<QMessageBox>(QMessageBox::Warning, QStringLiteral("hissan"), QStringLiteral("x"),
                                           QMessageBox::Ok | QMessageBox::Cancel);
  QVERIFY(!isAscii(widget->windowTitle()) || dialog == u"message");
  const QStringList texts = textsOf(*widget);
  QVERIFY(texts.size() >= 2);
  for (const QString& text : texts) QVERIFY2(!isAscii(text) || text == u"OK", qPrintable(text));
}

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
