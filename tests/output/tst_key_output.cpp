// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The answer key on the Qt side: the 解答 tab of the print dialog, the
// resolution the key's 3 mm come from, the real width of its texts against
// the estimate the layout sizes them by, and the ink of its smallest guesses.

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFontMetricsF>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "output/Unit2.h"
#include "output/fonts.h"
#include "output/qt_printer.h"
#include "output/qt_surface.h"
#include "printing/key_layout.h"

using namespace hissan;

class TestKeyOutput : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutions(); }
  void textsFitTheirEstimate();
  void guessesHaveTwoMillimetresOfInk();
  void dialogTabChoosesTheKey();
  void printerReportsItsResolution();
};

// The layout gives a label the width estimatedTextWidth says; the face the
// key font maps to must not need more.
void TestKeyOutput::textsFitTheirEstimate() {
  TForm2 store;
  QtSurface surface(store);
  const char* texts[] = {"9999999÷9999＝9999999あまり9998", "803÷4＝200あまり3", "96÷8＝12",
                         "解答　（Ⅲ÷Ⅱ）　12/1000　1〜6行目", "解答　（3けた÷2けた、商が2けた、仮商の修正2回以上）　1/1",
                         "解答　（1けたでわる混合（2けた÷1けた・3けた÷1けた））　1000/1000　1〜6行目"};
  for (const std::int32_t height : {12, 40, 113, 300}) {
    const QFontMetricsF metrics(surface.fontFor(kKeyFont, height));
    for (const char* text : texts) {
      const qreal width = metrics.horizontalAdvance(QString::fromUtf8(text));
      QVERIFY2(width <= estimatedTextWidth(text, height),
               qPrintable(QStringLiteral("%1 at %2: %3 > %4").arg(QString::fromUtf8(text)).arg(height).arg(width).arg(
                   estimatedTextWidth(text, height))));
    }
  }
}

// The struck-out guesses stand in the key's font at keySmallestGuess at
// least: every digit of the face it maps to must then be 2 mm tall in ink,
// and no wider than the half of the font's height the layout gives a guess.
void TestKeyOutput::guessesHaveTwoMillimetresOfInk() {
  TForm2 store;
  QtSurface surface(store);
  const std::int32_t height = keySmallestGuess(kPrintResolution);
  const QFontMetricsF metrics(surface.fontFor(kKeyFont, height));
  const qreal twoMillimetres = 2.0 * kPrintResolution / 25.4;
  for (char digit = '1'; digit <= '9'; ++digit) {
    const QRectF ink = metrics.tightBoundingRect(QString(QChar(digit)));
    QVERIFY2(ink.height() >= twoMillimetres,
             qPrintable(QStringLiteral("%1: %2 px of ink, 2 mm is %3").arg(digit).arg(ink.height()).arg(twoMillimetres)));
    QVERIFY(metrics.horizontalAdvance(QChar(digit)) <= estimatedTextWidth("9", height));
  }
}

// The tab is on the real dialog; what is ticked there when the dialog is
// confirmed holds for later presses, and a cancelled dialog changes nothing.
void TestKeyOutput::dialogTabChoosesTheKey() {
  TForm2 store;
  QTemporaryDir dir;
  PrintDestination pdf;
  pdf.kind = PrintDestination::Kind::PdfFile;
  pdf.pdfPath = dir.filePath(QStringLiteral("sheets.pdf"));
  QtPrintTarget target(store, pdf);
  QVERIFY(!target.answerKey());

  bool shownTicked = false;
  bool codeShownTicked = true;
  QString caption;
  QString confirmText;  // the set-up prints nothing: its button says so
  // Answers the dialog from inside its event loop; the dialog is always
  // closed, so that a missing tab fails the test instead of hanging it.
  const auto answer = [&](bool tick, bool confirm) {
    caption.clear();
    QTimer::singleShot(0, this, [&, tick, confirm] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      if (auto* buttons = dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly))
        confirmText = buttons->button(QDialogButtonBox::Ok)->text();
      if (auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("keyOption"))) {
        caption = box->text();
        shownTicked = box->isChecked();
        box->setChecked(tick);
      }
      // The code at the sheets' foot is chosen beside the key, the other way round here.
      if (auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("codeOption"))) {
        codeShownTicked = box->isChecked();
        box->setChecked(!tick);
      }
      if (confirm) dialog->accept();
      else dialog->reject();
    });
    const bool confirmed = target.setup(nullptr);
    return confirmed && caption == QStringLiteral("解答（途中の計算つき）を印刷する");
  };
  QVERIFY(answer(true, true));
  QCOMPARE(confirmText, QStringLiteral("OK"));
  QVERIFY(!shownTicked);  // off at start
  QVERIFY(!codeShownTicked);
  QVERIFY(target.answerKey());
  QVERIFY(!target.codeOnPages());
  QVERIFY(!answer(false, false));
  QVERIFY(!caption.isEmpty());
  QVERIFY(shownTicked);  // kept from the last time
  QVERIFY(target.answerKey());
  QVERIFY(!target.codeOnPages());
  QVERIFY(answer(false, true));
  QVERIFY(!target.answerKey());
  QVERIFY(target.codeOnPages());
  QVERIFY(!answer(true, false));
  QVERIFY(codeShownTicked);
}

void TestKeyOutput::printerReportsItsResolution() {
  TForm2 store;
  QTemporaryDir dir;
  PrintDestination pdf;
  pdf.kind = PrintDestination::Kind::PdfFile;
  pdf.pdfPath = dir.filePath(QStringLiteral("sheets.pdf"));
  QtPrintTarget target(store, pdf);
  Printer& printer = target.beginRun();
  QCOMPARE(printer.resolution(), kPrintResolution);
  QCOMPARE(keySmallestDigit(printer.resolution()), 71);
  target.finishRun(false);
}

QTEST_MAIN(TestKeyOutput)
#include "tst_key_output.moc"
