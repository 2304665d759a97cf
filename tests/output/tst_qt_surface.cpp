// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt drawing surface and the PDF side of the print target, on real
// painters: what a sheet's calls leave on the page.

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "output/Unit2.h"
#include "output/fonts.h"
#include "targets/printer_jobs.h"
#include "output/qt_printer.h"
#include "output/qt_surface.h"

using namespace hissan;

namespace {

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;

bool isWhite(const QImage& image, int x, int y) { return image.pixel(x, y) == kWhite; }
bool isDark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 96; }

// A black page, so that every opaque box shows as white.
QImage blackPage() {
  QImage image(1200, 900, QImage::Format_RGB32);
  image.fill(kBlack);
  return image;
}

int countMatches(const QByteArray& data, const char* pattern) {
  return static_cast<int>(QString::fromLatin1(data).count(QRegularExpression(QString::fromLatin1(pattern))));
}

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

PrintDestination pdfAt(const QString& path) {
  PrintDestination d;
  d.kind = PrintDestination::Kind::PdfFile;
  d.pdfPath = path;
  return d;
}

}  // namespace

class TestQtSurface : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutions(); }

  void sheetFontsAreMapped_data();
  void sheetFontsAreMapped();
  void fontHeightIsTheCharacterCell_data();
  void fontHeightIsTheCharacterCell();
  void textStandsOnAnOpaqueWhiteBoxAtItsTopLeft();
  void pictureFillsItsRectangleExactly();
  void batchedDrawingLooksAsDrawnOneByOne_data();
  void batchedDrawingLooksAsDrawnOneByOne();
  void solidAndDottedPens();
  void dottedStrokesInARowKeepTheirOwnDots_data();
  void dottedStrokesInARowKeepTheirOwnDots();
  void pdfStoresARepeatedPictureOnce();
  void pdfRunIsOneFileWithAPagePerSheet();
  void pdfRunThatFailsLeavesTheOldFile();
  void pdfPreflightRefusesAnUnwritablePath();
  void jobPerDocumentKeepsItsPages();

 private:
  TForm2 store_;
};

void TestQtSurface::sheetFontsAreMapped_data() {
  QTest::addColumn<QString>("family");
  QTest::addColumn<QString>("expected");
  QTest::newRow("digit font") << QStringLiteral("HGS教科書体") << QStringLiteral("Klee One");
  QTest::newRow("answer font") << QStringLiteral("FC数字書体05") << QStringLiteral("Klee One");
  QTest::newRow("window gothic") << QStringLiteral("ＭＳ ゴシック") << QStringLiteral("IPAGothic");
  QTest::newRow("window p-gothic") << QStringLiteral("ＭＳ Ｐゴシック") << QStringLiteral("IPAPGothic");
}

void TestQtSurface::sheetFontsAreMapped() {
  QFETCH(QString, family);
  QFETCH(QString, expected);
  QtSurface surface(store_);
  QCOMPARE(QFontInfo(surface.fontFor(family.toStdString(), 100)).family(), expected);
}

void TestQtSurface::fontHeightIsTheCharacterCell_data() {
  QTest::addColumn<QString>("family");
  QTest::addColumn<int>("height");
  for (int height : {12, 38, 106, 261}) {
    QTest::addRow("digit %d", height) << QStringLiteral("HGS教科書体") << height;
    QTest::addRow("answer %d", height) << QStringLiteral("FC数字書体05") << height;
  }
}

void TestQtSurface::fontHeightIsTheCharacterCell() {
  QFETCH(QString, family);
  QFETCH(int, height);
  QtSurface surface(store_);
  const QFontMetricsF metrics(surface.fontFor(family.toStdString(), height));
  // Pixel sizes are whole numbers, so the cell can miss by a fraction of
  // a pixel per size step.
  QVERIFY2(std::abs(metrics.ascent() + metrics.descent() - height) <= 1.0 + height * 0.02,
           qPrintable(QStringLiteral("cell %1 for height %2").arg(metrics.ascent() + metrics.descent()).arg(height)));
}

void TestQtSurface::textStandsOnAnOpaqueWhiteBoxAtItsTopLeft() {
  QImage page = blackPage();
  QPainter painter(&page);
  QtSurface surface(store_);
  surface.attach(&painter);
  surface.setFont("HGS教科書体", 200);
  surface.textOut(300, 200, "7");
  const QFontMetricsF metrics(surface.fontFor("HGS教科書体", 200));
  surface.attach(nullptr);
  painter.end();

  const int right = 300 + qRound(metrics.horizontalAdvance(QStringLiteral("7")));
  const int bottom = 200 + qRound(metrics.ascent() + metrics.descent());
  QVERIFY(isWhite(page, 301, 201));                              // the box starts at (x, y)
  QVERIFY(isWhite(page, 301, bottom - 2));
  QVERIFY(!isWhite(page, 298, 201) && !isWhite(page, 301, 198));  // and not before
  QVERIFY(!isWhite(page, 301, bottom + 2));                      // ends a cell lower
  QVERIFY(!isWhite(page, right + 2, 201));                       // and an advance further right
  int ink = 0;
  for (int y = 200; y < bottom; ++y) {
    for (int x = 300; x < right; ++x) ink += isDark(page, x, y) ? 1 : 0;
  }
  QVERIFY2(ink > 200, "the digit is written in black inside its box");
}

void TestQtSurface::pictureFillsItsRectangleExactly() {
  struct Case {
    PictureSlot slot;
    PixelRect rect;
  };
  const Case cases[] = {{13, {100, 50, 301, 334}},   // a digit
                        {41, {350, 600, 950, 800}},  // the name label
                        {1, {700, 100, 940, 340}}};  // an illustration (vector)
  QImage page = blackPage();
  QPainter painter(&page);
  QtSurface surface(store_);
  surface.attach(&painter);
  for (const Case& c : cases) surface.stretchPicture(c.slot, c.rect);
  surface.attach(nullptr);
  painter.end();
  for (const Case& c : cases) {
    const PixelRect& r = c.rect;
    QVERIFY(isWhite(page, r.left, r.top) && isWhite(page, r.right - 1, r.bottom - 1));
    QVERIFY(!isWhite(page, r.left - 1, r.top) && !isWhite(page, r.left, r.top - 1));
    QVERIFY(!isWhite(page, r.right, r.bottom - 1) && !isWhite(page, r.right - 1, r.bottom));
    int ink = 0;
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) ink += isDark(page, x, y) ? 1 : 0;
    }
    QVERIFY2(ink > 100, qPrintable(QStringLiteral("slot %1 draws its strokes").arg(c.slot)));
  }
}

// The surface gathers texts and pictures and draws them in passes (boxes,
// glyphs, pictures); what lands on the page must be what drawing every call
// on its own, in order, leaves, also where a later box or glyph covers an
// earlier picture or glyph. Steps: "t x y height text" writes a text,
// "p slot left top right bottom" a picture, "l x1 y1 x2 y2" a line.
void TestQtSurface::batchedDrawingLooksAsDrawnOneByOne_data() {
  QTest::addColumn<QStringList>("steps");
  QTest::newRow("a number, digit pictures over their digits")
      << QStringList{"t 100 100 178 5", "p 15 90 107 196 256", "t 249 100 178 2", "p 12 239 107 345 256",
                     "t 398 100 178 7", "p 17 388 107 494 256"};
  QTest::newRow("small digits 14 pixels apart")
      << QStringList{"t 151 400 46 2", "p 12 149 401 176 440", "t 190 400 46 6", "p 16 188 401 215 440",
                     "t 229 400 46 6", "p 16 227 401 254 440"};
  QTest::newRow("a box over an earlier picture")
      << QStringList{"p 13 100 100 206 249", "t 150 120 120 8", "p 18 400 100 506 249", "t 380 200 60 123"};
  QTest::newRow("a glyph over an earlier picture")
      << QStringList{"p 19 300 300 406 449", "t 250 250 200 4"};
  QTest::newRow("texts of two sizes over each other")
      << QStringList{"t 100 500 200 8", "t 130 560 60 131･･･1", "t 600 500 200 9", "t 600 500 40 0"};
  QTest::newRow("lines between texts")
      << QStringList{"t 700 100 178 3", "l 690 90 900 300", "t 760 150 120 6", "p 14 750 160 856 309",
                     "l 700 320 1000 320", "t 900 300 100 1"};
}

void TestQtSurface::batchedDrawingLooksAsDrawnOneByOne() {
  QFETCH(QStringList, steps);
  const auto draw = [&](bool oneByOne) {
    QImage page(1200, 900, QImage::Format_ARGB32);
    page.fill(QColor(90, 140, 200));  // a ground that white boxes and black ink both show on
    QPainter painter(&page);
    QtSurface surface(store_);
    surface.attach(&painter);
    for (const QString& step : steps) {
      const QStringList w = step.split(u' ');
      const auto n = [&](int i) { return w[i].toInt(); };
      if (w[0] == "t") {
        surface.setFont("HGS教科書体", n(3));
        surface.textOut(n(1), n(2), w[4].toStdString());
      } else if (w[0] == "p") {
        surface.stretchPicture(n(1), {n(2), n(3), n(4), n(5)});
      } else {
        surface.setPen(PenStyle::Solid, 3);
        surface.moveTo(n(1), n(2));
        surface.lineTo(n(3), n(4));
      }
      if (oneByOne) {
        surface.attach(nullptr);  // draws what is pending
        surface.attach(&painter);
      }
    }
    surface.attach(nullptr);
    return page;
  };
  const QImage batched = draw(false);
  const QImage alone = draw(true);
  // Anything drawn out of order turns pixels from ground to white or ink.
  // Qt's raster glyph cache itself may shade a glyph's edge a few levels
  // differently depending on what it drew before, so a few levels are let
  // through here; PDF pages are compared exactly by
  // scripts/compare-outputs.sh.
  const auto apart = [](QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) > 24;
  };
  int differing = 0;
  for (int y = 0; y < batched.height(); ++y)
    for (int x = 0; x < batched.width(); ++x) differing += apart(batched.pixel(x, y), alone.pixel(x, y)) ? 1 : 0;
  QCOMPARE(differing, 0);
}

void TestQtSurface::solidAndDottedPens() {
  QImage page(1200, 900, QImage::Format_RGB32);
  page.fill(kWhite);
  QPainter painter(&page);
  QtSurface surface(store_);
  surface.attach(&painter);
  surface.setPen(PenStyle::Solid, 3);
  surface.moveTo(100, 100);
  surface.lineTo(1100, 100);
  surface.setPen(PenStyle::Dotted, 2);
  surface.moveTo(100, 300);
  surface.lineTo(1100, 300);
  surface.setPen(PenStyle::Solid, 3);
  surface.moveTo(100, 500);
  surface.lineTo(600, 500);
  surface.lineTo(600, 800);  // goes on from where the last line ended
  surface.attach(nullptr);
  painter.end();

  int solid = 0, dotted = 0, dots = 0;
  for (int x = 110; x < 1090; ++x) {
    solid += isDark(page, x, 100) ? 1 : 0;
    dotted += isDark(page, x, 300) ? 1 : 0;
    dots += isDark(page, x, 300) && !isDark(page, x - 1, 300) ? 1 : 0;
  }
  QCOMPARE(solid, 980);
  QVERIFY2(dotted > 980 / 5 && dotted < 980 * 3 / 5, qPrintable(QString::number(dotted)));
  QVERIFY2(dots > 100, qPrintable(QString::number(dots)));
  QVERIFY(isDark(page, 601, 700) && !isDark(page, 100, 700));
  QVERIFY(isDark(page, 100, 101) && !isDark(page, 100, 104));  // width 3 around y
}

void TestQtSurface::dottedStrokesInARowKeepTheirOwnDots_data() {
  QTest::addColumn<int>("length");
  QTest::addColumn<int>("pitch");
  QTest::addColumn<int>("width");
  QTest::newRow("whole dots") << 24 << 48 << 2;
  QTest::newRow("a cut dot") << 27 << 54 << 2;
  QTest::newRow("cut in a gap") << 29 << 40 << 3;
  QTest::newRow("shorter than a dot") << 1 << 9 << 2;
}

// Rows of equal strokes (the guides) look as if each were drawn alone with
// the dotted pen, its dots starting afresh at its own start.
void TestQtSurface::dottedStrokesInARowKeepTheirOwnDots() {
  QFETCH(int, length);
  QFETCH(int, pitch);
  QFETCH(int, width);
  auto strokes = [&](auto&& stroke) {
    for (int x = 100; x <= 500; x += 200) {  // down, then across, then a lone one
      for (int i = 0; i < 11; ++i) stroke(QPoint(x, 50 + i * pitch), QPoint(x, 50 + i * pitch + length));
    }
    for (int i = 0; i < 8; ++i) stroke(QPoint(600 + i * pitch, 300), QPoint(600 + i * pitch + length, 300));
    stroke(QPoint(700, 700), QPoint(700 + length, 700));
  };
  QImage expected(1200, 900, QImage::Format_RGB32);
  expected.fill(kWhite);
  {
    QPainter painter(&expected);
    QPen pen(Qt::black, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern({1.0, 2.0});
    painter.setPen(pen);
    strokes([&](QPoint from, QPoint to) { painter.drawLine(from, to); });
  }
  QImage page(1200, 900, QImage::Format_RGB32);
  page.fill(kWhite);
  QPainter painter(&page);
  QtSurface surface(store_);
  surface.attach(&painter);
  surface.setPen(PenStyle::Dotted, width);
  strokes([&](QPoint from, QPoint to) {
    surface.moveTo(from.x(), from.y());
    surface.lineTo(to.x(), to.y());
  });
  surface.attach(nullptr);
  painter.end();
  QCOMPARE(page, expected);
}

void TestQtSurface::pdfStoresARepeatedPictureOnce() {
  QTemporaryDir dir;
  auto draw = [&](const QString& name, int times) {
    QtPrintTarget target(store_, pdfAt(dir.filePath(name)));
    Printer& printer = target.beginRun();
    printer.beginDoc(DocumentTitle{"hissan test", 1, 1});
    for (int i = 0; i < times; ++i) {
      const std::int32_t x = 100 + (i % 25) * 180, y = 100 + (i / 25) * 150;
      printer.canvas().stretchPicture(13, {x, y, x + 101, y + 142});
    }
    printer.endDoc();
    target.finishRun(true);
    return readAll(dir.filePath(name));
  };
  const QByteArray once = draw(QStringLiteral("once.pdf"), 1);
  const QByteArray often = draw(QStringLiteral("often.pdf"), 1000);
  QCOMPARE(countMatches(often, "/Subtype\\s*/Image"), 1);
  QVERIFY2(often.size() - once.size() < 40 * 1024,
           qPrintable(QStringLiteral("%1 vs %2 bytes").arg(often.size()).arg(once.size())));
  QVERIFY2(!often.contains("/DCTDecode"), "pictures are not re-encoded as JPEG");
}

void TestQtSurface::pdfRunIsOneFileWithAPagePerSheet() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("sheets.pdf"));
  QtPrintTarget target(store_, pdfAt(path));
  QVERIFY(!target.preflight());
  Printer& printer = target.beginRun();
  // A4 at 600 dpi (kPrintResolution) less the margins of a printer.
  QVERIFY(printer.pageWidth() > 4600 && printer.pageWidth() < 4961);
  QVERIFY(printer.pageHeight() > 6700 && printer.pageHeight() < 7016);
  for (int s = 1; s <= 3; ++s) {
    printer.beginDoc(DocumentTitle{"hissan test", s, 3});
    printer.canvas().setFont("HGS教科書体", 120);
    printer.canvas().textOut(200, 200, std::to_string(s));
    printer.endDoc();
    QVERIFY2(!QFile::exists(path), "nothing at the target before the run ends");
  }
  target.finishRun(true);
  QCOMPARE(countMatches(readAll(path), "/Type\\s*/Page[^s]"), 3);
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("sheets.pdf")});
}

void TestQtSurface::pdfRunThatFailsLeavesTheOldFile() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("sheets.pdf"));
  {
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old sheets");
  }
  QtPrintTarget target(store_, pdfAt(path));
  Printer& printer = target.beginRun();
  printer.beginDoc(DocumentTitle{"hissan test", 1, 2});
  printer.canvas().stretchPicture(41, {100, 100, 700, 300});
  printer.endDoc();
  printer.beginDoc(DocumentTitle{"hissan test", 2, 2});
  target.finishRun(false);
  QCOMPARE(readAll(path), QByteArray("old sheets"));
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("sheets.pdf")});
}

// A printer gets each document as one job: a document of several pages
// (an answer key, say) is one PDF of that many pages, handed over when it
// ends; an aborted one is never handed over.
void TestQtSurface::jobPerDocumentKeepsItsPages() {
  QList<QByteArray> jobs;
  QStringList titles;
  PrinterJobs out(pageGeometry(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(4, 4, 4, 4))),
                  nullptr, [&](const std::string& pdf, const DocumentTitle& title) {
                    jobs << QByteArray::fromStdString(pdf);
                    titles << QString::fromStdString(title.text());
                  });
  Printer& printer = out.printer();
  printer.beginDoc(DocumentTitle{"hissan test", 1, 2});
  printer.canvas().stretchPicture(41, {100, 100, 700, 300});
  printer.endDoc();
  printer.beginDoc(DocumentTitle{"hissan test", 2, 2});
  printer.canvas().stretchPicture(41, {100, 100, 700, 300});
  printer.newPage();
  printer.canvas().stretchPicture(42, {100, 100, 700, 300});
  printer.endDoc();
  printer.beginDoc(DocumentTitle{"hissan test", 3, 3});
  printer.abortDoc();
  QCOMPARE(titles, (QStringList{QStringLiteral("hissan test 1/2"), QStringLiteral("hissan test 2/2")}));
  QCOMPARE(countMatches(jobs[0], "/Type\\s*/Page[^s]"), 1);
  QCOMPARE(countMatches(jobs[1], "/Type\\s*/Page[^s]"), 2);
  QCOMPARE(out.documentsDelivered(), 2);
}

void TestQtSurface::pdfPreflightRefusesAnUnwritablePath() {
  QTemporaryDir dir;
  const QString paths[] = {dir.filePath(QStringLiteral("missing/sheets.pdf")), dir.path(), QString()};
  for (const QString& path : paths) {
    QtPrintTarget target(store_, pdfAt(path));
    const std::optional<PrintFailure> failure = target.preflight();
    QVERIFY2(failure && failure->kind == PrintFailure::Kind::FileUnusable, qPrintable(path));
    QVERIFY_THROWS_EXCEPTION(PrintError, target.beginRun());
  }
  QtPrintTarget fine(store_, pdfAt(dir.filePath(QStringLiteral("ok.pdf"))));
  QVERIFY(!fine.preflight());
}

QTEST_MAIN(TestQtSurface)
#include "tst_qt_surface.moc"
