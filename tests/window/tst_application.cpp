// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program as the desktop sees it, and Qt's own dialogs in Japanese even
// under LANG=C (the test runs with the C locale).
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "window/application.h"

using namespace hissan;

namespace {

bool isAscii(const QString& text) {
  for (QChar c : text)
    if (c.unicode() > 0x7f) return false;
  return true;
}

// English words, not "OK" nor marks such as "..." or a page number.
bool isEnglish(const QString& text) {
  return isAscii(text) && text != u"OK" && text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

// Every text the dialog can show: buttons and actions, labels, the titles
// of its groups and tabs, those of its folded options included. What the
// printer says of itself (its model, its place) is its own.
QStringList textsOf(const QWidget& dialog) {
  QStringList texts;
  for (const auto* b : dialog.findChildren<QAbstractButton*>()) texts << b->text() << b->toolTip();
  for (const auto* a : dialog.findChildren<QAction*>()) texts << a->text();
  for (const auto* l : dialog.findChildren<QLabel*>())
    if (l->objectName() != u"type" && l->objectName() != u"location") texts << l->text();
  for (const auto* g : dialog.findChildren<QGroupBox*>()) texts << g->title();
  for (const auto* t : dialog.findChildren<QTabWidget*>())
    for (int i = 0; i < t->count(); ++i) texts << t->tabText(i);
  texts.removeAll(QString());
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
  void textsOfThePrintersOptions();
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
    widget = std::make_unique<QMessageBox>(QMessageBox::Warning, QStringLiteral("hissan"),
                                           QStringLiteral("印刷できませんでした。"), QMessageBox::Ok | QMessageBox::Cancel);
  QVERIFY(!isAscii(widget->windowTitle()) || dialog == u"message");
  const QStringList texts = textsOf(*widget);
  QVERIFY(texts.size() >= 2);
  for (const QString& text : texts) QVERIFY2(!isEnglish(text), qPrintable(text));
}

// The printer's properties (a dialog of its own, opened from the print
// dialog for a printer of the printing system) name their tabs and warn in
// Qt's words; the options its driver lists keep the driver's names.
void TestApplication::textsOfThePrintersOptions() {
  for (const char* text : {"Advanced", "There are conflicts in some options. Please fix them."}) {
    const QString shown = QCoreApplication::translate("QPrintPropertiesWidget", text);
    QVERIFY2(!isEnglish(shown), text);
  }
}

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
