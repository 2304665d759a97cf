// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The print target's preview: Qt's preview dialog on a printer of its own,
// set up as the target's, showing a page per sheet and printing the same.

#include <QFile>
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

// Three sheets with their number in the corner.
void drawThreeSheets(Printer& printer) {
  for (int s = 1; s <= 3; ++s) {
    printer.beginDoc(DocumentTitle{"hissan test", s, 3});
    printer.canvas().setFont("HGS教科書体", 120);
    printer.canvas().textOut(200, 200, std::to_string(s));
    printer.endDoc();
  }
}

}  // namespace

class TestPrintPreview : public QObject {
  Q_OBJECT

 private slots:
  void showsAPagePerSheetAndPrintsThem();
  void aFailureIsReportedAfterTheDialog();

 private:
  // Runs target.preview(draw) and, once its dialog shows, act on it.
  void preview(QtPrintTarget& target, const std::function<void(Printer&)>& draw,
               const std::function<void(QPrintPreviewDialog&)>& act);
  TForm2 store_;
};

void TestPrintPreview::preview(QtPrintTarget& target, const std::function<void(Printer&)>& draw,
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
  const auto draw = [&](Printer& printer) {
    ++drawings;
    drawThreeSheets(printer);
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
  const auto failing = [](Printer& printer) {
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

QTEST_MAIN(TestPrintPreview)
#include "tst_print_preview.moc"
