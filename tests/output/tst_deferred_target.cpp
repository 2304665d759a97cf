// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The deferred print target: the real one is made at the first call that
// needs it, once, and every call reaches it; ending a run that never began
// makes nothing.
#include <QtTest>

#include "output/deferred_print_target.h"
#include "support/recording.h"

using namespace hissan;

namespace {

struct Calls {
  int made = 0, preflights = 0, runs = 0, finished = 0, setups = 0, previews = 0, notices = 0;
};

class CountingTarget final : public DialogPrintTarget {
 public:
  explicit CountingTarget(Calls& calls) : calls_(calls) { ++calls_.made; }
  std::optional<PrintFailure> preflight() override {
    ++calls_.preflights;
    return PrintFailure{.kind = PrintFailure::Kind::NoPrinter, .subject = "checked"};
  }
  Printer& beginRun() override {
    ++calls_.runs;
    return printer_;
  }
  void finishRun(bool) override { ++calls_.finished; }
  bool setup(QWidget*) override {
    ++calls_.setups;
    return true;
  }
  void preview(QWidget*, const QString&, const PreviewDraw&) override { ++calls_.previews; }
  bool answerKey() const override { return true; }
  std::string takeNotice() override {
    ++calls_.notices;
    return "noted";
  }

 private:
  Calls& calls_;
  RecordingPrinter printer_{4800, 6800};
};

}  // namespace

class TestDeferredTarget : public QObject {
  Q_OBJECT
 private slots:
  void madeOnFirstNeedAndOnlyOnce_data();
  void madeOnFirstNeedAndOnlyOnce();
};

void TestDeferredTarget::madeOnFirstNeedAndOnlyOnce_data() {
  // p = preflight, b = beginRun, f = finishRun, s = setup, v = preview,
  // k = answerKey, n = takeNotice (both ask the real target only once it
  // exists: the key is chosen in its set-up, a notice comes of a run)
  QTest::addColumn<QString>("calls");
  QTest::addColumn<int>("made");
  QTest::addColumn<int>("reached");  // calls the real target received
  QTest::newRow("nothing yet") << "" << 0 << 0;
  QTest::newRow("a run ended before any began") << "f" << 0 << 0;
  QTest::newRow("a press") << "pbf" << 1 << 3;
  QTest::newRow("set-up, then two presses") << "spbfpbf" << 1 << 7;
  QTest::newRow("a preview") << "v" << 1 << 1;
  QTest::newRow("the key before anything") << "k" << 0 << 0;
  QTest::newRow("a notice before anything") << "n" << 0 << 0;
  QTest::newRow("a press and its notice") << "pbfn" << 1 << 4;
}

void TestDeferredTarget::madeOnFirstNeedAndOnlyOnce() {
  QFETCH(QString, calls);
  QFETCH(int, made);
  QFETCH(int, reached);
  Calls seen;
  DeferredPrintTarget target([&seen] { return std::make_unique<CountingTarget>(seen); });
  for (const QChar c : calls) {
    if (c == u'p') QCOMPARE(target.preflight()->subject, "checked");
    if (c == u'b') QCOMPARE(target.beginRun().pageWidth(), 4800);
    if (c == u'f') target.finishRun(true);
    if (c == u's') QVERIFY(target.setup(nullptr));
    if (c == u'v') target.preview(nullptr, QString(), [](Printer&, bool) {});
    if (c == u'n') QCOMPARE(target.takeNotice(), target.made() ? std::string("noted") : std::string());
    if (c == u'k') QCOMPARE(target.answerKey(), target.made());
  }
  QCOMPARE(seen.made, made);
  QCOMPARE(target.made(), made > 0);
  QCOMPARE(seen.preflights + seen.runs + seen.finished + seen.setups + seen.previews + seen.notices, reached);
}

QTEST_MAIN(TestDeferredTarget)
#include "tst_deferred_target.moc"
