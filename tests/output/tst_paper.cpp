// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt-free paper table against the PDF output's own page layout: the
// browser edition lays its pages out on the table's areas, and they must be
// the areas a --pdf file of that paper is laid out on.

#include <QPageSize>
#include <QtTest>

#include "output/Unit2.h"
#include "output/qt_printer.h"
#include "printing/paper.h"

using namespace hissan;

class TestPaper : public QObject {
  Q_OBJECT
 private slots:
  void areaIsThePdfLayouts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("qtPaper");
    QTest::newRow("A4") << "A4" << int(QPageSize::A4);
    QTest::newRow("B5") << "B5" << int(QPageSize::JisB5);
    QTest::newRow("B4") << "B4" << int(QPageSize::JisB4);
    QTest::newRow("A3") << "A3" << int(QPageSize::A3);
    QTest::newRow("Letter") << "Letter" << int(QPageSize::Letter);
  }
  void areaIsThePdfLayouts() {
    QFETCH(QString, name);
    QFETCH(int, qtPaper);
    const Paper* paper = findPaper(name.toStdString());
    QVERIFY(paper != nullptr);
    const QPageSize size = qtPageSize(*paper);
    QCOMPARE(int(size.id()), qtPaper);
    const QRect area = pdfPageLayout(size).paintRectPixels(kPrintResolution);
    QCOMPARE(paper->pageWidth, area.width());
    QCOMPARE(paper->pageHeight, area.height());
    const QSizeF mm = size.size(QPageSize::Millimeter);
    QCOMPARE(paper->widthMm, mm.width());
    QCOMPARE(paper->heightMm, mm.height());
    // A PDF file of that paper is what a press's code names.
    const TForm2 store;
    PrintDestination pdf;
    pdf.kind = PrintDestination::Kind::PdfFile;
    pdf.pdfPath = QStringLiteral("/nonexistent/sheets.pdf");
    pdf.paper = size;
    QCOMPARE(QtPrintTarget(store, pdf).paper(), paper);
  }
  // A paper the table does not list, and a printer's own: the default.
  void otherPapersAreTheDefault() {
    const TForm2 store;
    PrintDestination pdf;
    pdf.kind = PrintDestination::Kind::PdfFile;
    pdf.pdfPath = QStringLiteral("/nonexistent/sheets.pdf");
    pdf.paper = QPageSize(QPageSize::A5);
    QCOMPARE(QtPrintTarget(store, pdf).paper(), &kPapers[kDefaultPaper]);
    QCOMPARE(QtPrintTarget(store, PrintDestination{}).paper(), &kPapers[kDefaultPaper]);
  }
  void everyPaperIsTested() { QCOMPARE(kPapers.size(), std::size_t{5}); }
};

QTEST_MAIN(TestPaper)
#include "tst_paper.moc"
