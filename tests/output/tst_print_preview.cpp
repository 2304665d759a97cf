// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The print target's preview: Qt's preview dialog on a printer of its own,
// set up as the target's, showing a page per sheet and printing the same.

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "output/Unit2.h"
#include "output/qt_printer.h"

using namespace hissan;

namespace {

int pagesOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  return static_cast<int>(QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(content);
}

// Three sheets with their number in the corner; with key, a page "key"
// after them (a stand-in: what matters here is that the key is asked for).
void drawThreeSheets(Printer& printer, bool key = false) {
  for (int s = 1; s <= 3; ++s) {
    printer.beginDoc(DocumentTitle{"hissan test", s, 3});
    printer.canvas().setFont("HGS教科書体", 120);
    printer.canvas().textOut(200, 200, std::to_string(s));
    printer.endDoc();
  }
  if (!key) return;
  printer.beginDoc(DocumentTitle{"hissan test 解答"});
  printer.canvas().textOut(200, 200, "key");
  printer.endDoc();
}

// One press's run on the target.
void press(QtPrintTarget& target) {
  drawThreeSheets(target.beginRun());
  target.finishRun(true);
}

}  // namespace

class TestPrintPreview : public QObject {
  Q_OBJECT

 private slots:
  void showsAPagePerSheetAndPrintsThem();
  void aFailureIsReportedAfterTheDialog();
  void itsPrintDialogChoosesTheKey();
  void noPdfIsReplacedAfterTheFirstPress();

 private:
  // Runs target.preview(draw) and, once its dialog shows, act on it.
  void preview(QtPrintTarget& target, const PreviewDraw& draw, const std::function<void(QPrintPreviewDialog&)>& act);
  TForm2 store_;
};

void TestPrintPreview::preview(QtPrintTarget& target, const PreviewDraw& draw,
                               const std::function<void(QPrintPreviewDialog&)>& act) {
  bool acted = false;
  QTimer::singleShot(0, this, [&] {
    auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog != nullptr);
    act(*dialog);
    acted = true;
    dialog->reject();
  });
  target.preview(nullptr, QStringLiteral("プレビュー"), draw);
  QVERIFY(acted);
}

void TestPrintPreview::showsAPagePerSheetAndPrintsThem() {
  QTemporaryDir dir;
  PrintDestination destination;
  destination.kind = PrintDestination::Kind::PdfFile;
  destination.pdfPath = dir.filePath(QStringLiteral("sheets.pdf"));
  destination.paper = QPageSize(QPageSize::JisB5);
  QtPrintTarget target(store_, destination);
  int drawings = 0;
  const auto draw = [&](Printer& printer, bool key) {
    ++drawings;
    drawThreeSheets(printer, key);
  };
  preview(target, draw, [&](QPrintPreviewDialog& dialog) {
    QCOMPARE(dialog.windowTitle(), QStringLiteral("プレビュー"));
    QCOMPARE(dialog.printer()->pageLayout().pageSize().id(), QPageSize::JisB5);  // the target's paper
    QCOMPARE(dialog.printer()->resolution(), kPrintResolution);
    auto* pages = dialog.findChild<QPrintPreviewWidget*>();
    QVERIFY(pages != nullptr);
    QCOMPARE(pages->pageCount(), 3);
    QCOMPARE(drawings, 1);
    QVERIFY(!QFile::exists(destination.pdfPath));  // shown, not printed
    pages->print();  // what the dialog's print button does once a printer is chosen
    QCOMPARE(drawings, 2);
    // Paper changed in the preview stays in the preview.
    dialog.printer()->setPageSize(QPageSize(QPageSize::A5));
  });
  QCOMPARE(pagesOf(destination.pdfPath), 3);
  QCOMPARE(target.destination().pdfPath, destination.pdfPath);
  // The target still prints on its own paper.
  Printer& printer = target.beginRun();
  QCOMPARE(printer.pageWidth(), pdfPageLayout(QPageSize(QPageSize::JisB5)).paintRectPixels(kPrintResolution).width());
  target.finishRun(false);
}

void TestPrintPreview::aFailureIsReportedAfterTheDialog() {
  QTemporaryDir dir;
  PrintDestination destination;
  destination.kind = PrintDestination::Kind::PdfFile;
  destination.pdfPath = dir.filePath(QStringLiteral("sheets.pdf"));
  QtPrintTarget target(store_, destination);
  const auto failing = [](Printer& printer, bool) {
    printer.beginDoc(DocumentTitle{"hissan test", 1, 1});
    throw PrintError("the sheets could not be drawn");
  };
  bool thrown = false;
  try {
    preview(target, failing, [](QPrintPreviewDialog&) {});
  } catch (const PrintError& e) {
    thrown = QString::fromUtf8(e.what()).contains(QStringLiteral("could not be drawn"));
  }
  QVERIFY(thrown);
}

// Printing from the preview goes through Qt's print dialog, which has the
// 解答 tab of the set-up dialog: ticking it shows the key's pages behind
// the dialog at once, and the print has them too. For a PDF target the
// dialog starts on its file, not on a printer.
void TestPrintPreview::itsPrintDialogChoosesTheKey() {
  QTemporaryDir dir;
  PrintDestination destination;
  destination.kind = PrintDestination::Kind::PdfFile;
  destination.pdfPath = dir.filePath(QStringLiteral("sheets.pdf"));
  QtPrintTarget target(store_, destination);  // the key not chosen for presses
  int shownBefore = 0, shownAfter = 0;
  bool tabSeen = false;
  preview(target, [](Printer& printer, bool key) { drawThreeSheets(printer, key); }, [&](QPrintPreviewDialog& dialog) {
    auto* pages = dialog.findChild<QPrintPreviewWidget*>();
    shownBefore = pages->pageCount();
    QTimer::singleShot(0, this, [&] {
      auto* print = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (print == nullptr) return;
      if (auto* box = print->findChild<QCheckBox*>(QStringLiteral("keyOption"))) {
        tabSeen = !box->isChecked();
        box->setChecked(true);
      }
      shownAfter = pages->pageCount();
      print->accept();
    });
    for (QAction* action : dialog.findChildren<QAction*>())
      if (action->text() == u"Print") action->trigger();  // Qt's own words: no translation is loaded here
  });
  QVERIFY(tabSeen);
  QCOMPARE(shownBefore, 3);
  QCOMPARE(shownAfter, 4);
  QCOMPARE(pagesOf(destination.pdfPath), 4);
  QVERIFY(!target.answerKey());  // the presses keep their own choice
  // The file the preview wrote is no press's to replace.
  press(target);
  QCOMPARE(pagesOf(destination.pdfPath), 4);
  QCOMPARE(pagesOf(dir.filePath(QStringLiteral("sheets-2.pdf"))), 3);
}

// The file chosen is written by the first press (the dialog or the command
// line named it for that); every later press and every print from the
// preview writes the first free name beside it, also past a name that
// appeared meanwhile, and the target says where it went.
void TestPrintPreview::noPdfIsReplacedAfterTheFirstPress() {
  QTemporaryDir dir;
  PrintDestination destination;
  destination.kind = PrintDestination::Kind::PdfFile;
  destination.pdfPath = dir.filePath(QStringLiteral("sheets.pdf"));
  writeFile(destination.pdfPath, "an older file the dialog asked about");
  QtPrintTarget target(store_, destination);
  press(target);
  QCOMPARE(pagesOf(destination.pdfPath), 3);
  QCOMPARE(QString::fromStdString(target.takeNotice()), QString());
  const QByteArray first = contentOf(destination.pdfPath);

  press(target);
  const QString second = dir.filePath(QStringLiteral("sheets-2.pdf"));
  QCOMPARE(pagesOf(second), 3);
  QVERIFY(QString::fromStdString(target.takeNotice()).contains(QStringLiteral("「%1」").arg(second)));
  QCOMPARE(QString::fromStdString(target.takeNotice()), QString());  // told once

  writeFile(dir.filePath(QStringLiteral("sheets-3.pdf")), "someone else's");
  press(target);
  QCOMPARE(pagesOf(dir.filePath(QStringLiteral("sheets-4.pdf"))), 3);
  QCOMPARE(contentOf(dir.filePath(QStringLiteral("sheets-3.pdf"))), QByteArray("someone else's"));
  QVERIFY(QString::fromStdString(target.takeNotice()).contains(QStringLiteral("sheets-4.pdf")));

  preview(target, [](Printer& printer, bool key) { drawThreeSheets(printer, key); },
          [](QPrintPreviewDialog& dialog) { dialog.findChild<QPrintPreviewWidget*>()->print(); });
  QCOMPARE(pagesOf(dir.filePath(QStringLiteral("sheets-5.pdf"))), 3);
  QVERIFY(QString::fromStdString(target.takeNotice()).contains(QStringLiteral("sheets-5.pdf")));
  QCOMPARE(contentOf(destination.pdfPath), first);
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 5);  // nothing else left behind
}

QTEST_MAIN(TestPrintPreview)
#include "tst_print_preview.moc"
