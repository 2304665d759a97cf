// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture store: every slot holds the right picture, of its kind and
// proportions, and draws it opaque onto its rectangle.
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QResource>
#include <QSvgRenderer>
#include <QtTest>

#include "output/Unit2.h"
#include "printing/pictures.h"

using hissan::PictureEntry;
using hissan::PictureKind;
using hissan::PictureSlot;
using hissan::TForm2;

namespace {

QImage renderSvg(QSvgRenderer& renderer) {
  QImage image(120, 120, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(0, 0, 120, 120));
  return image;
}

int darkPixels(const QImage& image, const QRect& area) {
  int dark = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(image.pixel(x, y)) < 128) ++dark;
  return dark;
}

}  // namespace

class StoreTest : public QObject {
  Q_OBJECT

 private slots:
  void slotHoldsItsPicture_data();
  void slotHoldsItsPicture();
  void rasterPicturesAreDistinct();
  void rasterPicturesAreUsedWhereTheyLie();
  void outsideSlotsAreEmpty();
  void drawPictureCoversTarget_data();
  void drawPictureCoversTarget();
  void pdfCarriesEachPictureOnce();

 private:
  TForm2 store_;
};

// Which slot holds which file is the program's one picture table (its
// pairing is checked against the typeset digits and the illustration
// numbers in the printing tests); here: the store holds, for every slot,
// that very file, loaded as it is, of the kind and proportions it stands for.
void StoreTest::slotHoldsItsPicture_data() {
  QTest::addColumn<int>("slot");
  for (const PictureEntry& p : hissan::kPictures)
    QTest::addRow("Image%d %s", p.slot, p.asset.data()) << p.slot;
}

void StoreTest::slotHoldsItsPicture() {
  QFETCH(int, slot);
  const PictureEntry& expected = *hissan::pictureAt(slot);
  const QString resource = ":/assets/" + QString::fromUtf8(expected.asset.data(), qsizetype(expected.asset.size()));
  const QSize nominal(expected.width, expected.height);
  QCOMPARE(store_.nominalSize(slot), nominal);
  QVERIFY2(store_.has(slot), qPrintable(resource + " is missing"));

  if (expected.kind == PictureKind::Illustration) {
    QSvgRenderer* drawing = store_.vector(slot);
    QVERIFY(drawing != nullptr);
    QVERIFY(store_.raster(slot).isNull());
    const QRectF box = drawing->viewBoxF();
    QVERIFY(!box.isEmpty());
    QCOMPARE(box.width(), box.height());
    QSvgRenderer file(resource);
    QCOMPARE(renderSvg(*drawing), renderSvg(file));
    return;
  }

  QVERIFY(store_.vector(slot) == nullptr);
  const QImage& image = store_.raster(slot);
  QVERIFY(!image.isNull());
  QCOMPARE(image, QImage(resource));
  QCOMPARE(image.format(), QImage::Format_Grayscale8);
  const double ratio = double(image.width()) / image.height();
  const double wanted = double(nominal.width()) / nominal.height();
  QVERIFY2(qAbs(ratio / wanted - 1.0) < 0.01,
           qPrintable(QString("%1 x %2").arg(image.width()).arg(image.height())));
  const QRect all = image.rect();
  for (const QPoint corner : {all.topLeft(), all.topRight(), all.bottomLeft(), all.bottomRight()})
    QCOMPARE(qGray(image.pixel(corner)), 255);
  const int dark = darkPixels(image, all);
  QVERIFY2(dark > image.width() * image.height() / 100, "no strokes");
  QVERIFY2(dark < image.width() * image.height() / 2, "not a white ground");
}

// Ten different pictures for ten digits, and the signs differ from them.
void StoreTest::rasterPicturesAreDistinct() {
  QSet<QByteArray> seen;
  int rasters = 0;
  for (const PictureEntry& p : hissan::kPictures) {
    if (p.kind == PictureKind::Illustration) continue;
    const QImage& image = store_.raster(p.slot);
    seen.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    ++rasters;
  }
  QCOMPARE(rasters, 18);
  QCOMPARE(seen.size(), rasters);
}

// The bitmaps are not decoded at start: each image is the pixel data the
// build stored in the program (its PNG decoded once, at build time), used
// where it lies.
void StoreTest::rasterPicturesAreUsedWhereTheyLie() {
  for (const PictureEntry& p : hissan::kPictures) {
    if (p.kind == PictureKind::Illustration) continue;
    QString path = ":/pixels/" + QString::fromUtf8(p.asset.data(), qsizetype(p.asset.size()));
    path.replace(".png", ".pgm");
    const QResource stored(path);
    QVERIFY2(stored.isValid(), qPrintable(path + " is missing"));
    QCOMPARE(stored.compressionAlgorithm(), QResource::NoCompression);
    const uchar* bits = store_.raster(p.slot).constBits();
    QVERIFY2(bits > stored.data() && bits < stored.data() + stored.size(), qPrintable(path + " was copied or decoded"));
  }
}

void StoreTest::outsideSlotsAreEmpty() {
  for (const PictureSlot slot : {hissan::kNoPicture, -1, 51, 1000}) {
    QVERIFY(!store_.has(slot));
    QVERIFY(store_.raster(slot).isNull());
    QVERIFY(store_.vector(slot) == nullptr);
    QVERIFY(!store_.nominalSize(slot).isValid());
  }
}

void StoreTest::drawPictureCoversTarget_data() {
  QTest::addColumn<int>("slot");
  QTest::addColumn<bool>("inked");
  QTest::newRow("digit 7") << 17 << true;
  QTest::newRow("label") << 41 << true;
  QTest::newRow("illustration 1") << 1 << true;
  QTest::newRow("illustration 32") << 50 << true;
  QTest::newRow("no picture") << int(hissan::kNoPicture) << false;
  QTest::newRow("past the last slot") << 51 << false;
}

void StoreTest::drawPictureCoversTarget() {
  QFETCH(int, slot);
  QFETCH(bool, inked);
  // A red page shows where the picture did not paint.
  QImage page(240, 240, QImage::Format_RGB32);
  page.fill(Qt::red);
  const QRect target(20, 30, 150, 190);
  {
    QPainter painter(&page);
    store_.drawPicture(painter, slot, target);
  }
  for (const QPoint corner :
       {target.topLeft(), target.topRight(), target.bottomLeft(), target.bottomRight()})
    QCOMPARE(page.pixelColor(corner), QColor(Qt::white));
  QCOMPARE(page.pixelColor(target.left() - 1, target.top()), QColor(Qt::red));
  QCOMPARE(page.pixelColor(target.right() + 1, target.bottom()), QColor(Qt::red));
  int reddish = 0;
  for (int y = target.top(); y <= target.bottom(); ++y)
    for (int x = target.left(); x <= target.right(); ++x)
      if (page.pixelColor(x, y) == QColor(Qt::red)) ++reddish;
  QCOMPARE(reddish, 0);
  QCOMPARE(darkPixels(page, target) > 0, inked);
}

// Digits repeat many times on a sheet: the PDF must hold each bitmap once
// and keep it lossless, or a sheet grows by megabytes.
void StoreTest::pdfCarriesEachPictureOnce() {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    QPainter painter(&writer);
    for (int i = 0; i < 6; ++i) store_.drawPicture(painter, 13, QRectF(100 + 120 * i, 100, 100, 140));
    store_.drawPicture(painter, 14, QRectF(100, 400, 100, 140));
    store_.drawPicture(painter, 13, QRectF(300, 400, 50, 70));
  }
  const QByteArray bytes = pdf.data();
  QCOMPARE(bytes.count("/Subtype /Image"), 2);
  QCOMPARE(bytes.count("/DCTDecode"), 0);
}

QTEST_MAIN(StoreTest)
#include "tst_store.moc"
