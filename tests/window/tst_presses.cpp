// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The presses apart from the window: a run of a choice with its progress,
// its stop and its record, a failure before the run, and the preview.
// tst_window checks that the window's controls reach them.
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "records/history.h"
#include "support/recording_target.h"
#include "support/window_doubles.h"
#include "window/presses.h"

using namespace hissan;

namespace {

// Keeps every step it is told of; asks to stop once the step `stopAt` is
// reached, and can act at each step.
class RecordingProgress final : public RunProgress {
 public:
  RecordingProgress(QStringList& words, int stopAt, std::function<void()> act)
      : words_(words), stopAt_(stopAt), act_(std::move(act)) {}
  bool reached(std::int32_t value, const QString& words) override {
    words_ << QStringLiteral("%1:%2").arg(value).arg(words);
    if (act_) act_();
    return value != stopAt_;
  }

 private:
  QStringList& words_;
  int stopAt_;
  std::function<void()> act_;
};

RunChoice threeSheets() {
  return RunChoice{.category = findCategory("3/2"), .grid = {2, 3}, .sheets = 3, .key = true, .seed = 77};
}

}  // namespace

class TestPresses : public QObject {
  Q_OBJECT
 private:
  std::unique_ptr<QWidget> window;
  std::unique_ptr<QTemporaryDir> folder;
  std::unique_ptr<HistoryStore> history;
  std::unique_ptr<AppState> state;
  std::unique_ptr<RecordingTarget> target;
  std::unique_ptr<RecordingNotifier> notifier;
  std::unique_ptr<Presses> presses;
  QStringList progress;   // "value:words" of every step shown
  int maximum = 0;        // of the last progress made
  int stopAt = 0;         // the step at which the user presses 中止
  std::function<void()> atEachStep;

 private slots:
  void init();
  void aRunPrintsItsPartsAndIsKept();
  void aStopEndsTheRunAfterItsSheet();
  void aFailureBeforeTheRunIsToldAndNothingPrints();
  void aPreviewDrawsTheRunAsPrinted();
};

void TestPresses::init() {
  window = std::make_unique<QWidget>();
  window->setWindowTitle(QStringLiteral("hissan"));
  folder = std::make_unique<QTemporaryDir>();
  history = std::make_unique<HistoryStore>(folder->filePath(QStringLiteral("history")).toStdString());
  state = std::make_unique<AppState>();
  target = std::make_unique<RecordingTarget>();
  notifier = std::make_unique<RecordingNotifier>();
  progress.clear();
  stopAt = 0;
  atEachStep = {};
  presses = std::make_unique<Presses>(window.get(), *state, *target, *target, *notifier, history.get(),
                                      [this](std::int32_t steps, const QString& words) {
                                        maximum = steps;
                                        progress << QStringLiteral("0:%1").arg(words);
                                        return std::make_unique<RecordingProgress>(progress, stopAt, atEachStep);
                                      });
}

// The sheets, then the key as one more document, with the progress of
// each step; kept in the history only when asked. The key alone is the key
// of those sheets; the state holds the run's set afterwards.
void TestPresses::aRunPrintsItsPartsAndIsKept() {
  const RunChoice choice = threeSheets();
  bool runningMeanwhile = false;
  atEachStep = [&] { runningMeanwhile = presses->running(); };
  presses->print(choice, wholeRun(choice), true);
  QVERIFY(runningMeanwhile && !presses->running());
  const auto documents = target->recording.documents();
  QCOMPARE(documents.size(), std::size_t{4});
  QCOMPARE(documents[3].front(), DrawCall::begin("hissan Ⅲ÷Ⅱ 解答"));
  QCOMPARE(maximum, 6);
  QCOMPARE(progress, (QStringList{"0:0 / 3 枚", "1:1 / 3 枚", "2:2 / 3 枚", "3:3 / 3 枚", "4:解答 1 / 3 枚",
                                  "5:解答 2 / 3 枚", "6:解答 3 / 3 枚"}));
  QCOMPARE(presses->records().size(), std::size_t{1});
  QVERIFY(presses->records().front() == recordOf(choice, presses->records().front().time));
  QVERIFY(notifier->said().isEmpty());

  target->recording.clear();
  presses->print(choice, RunParts{.sheets = false, .key = true}, false);
  QCOMPARE(target->recording.documents(), std::vector<std::vector<DrawCall>>{documents[3]});
  QCOMPARE(presses->records().size(), std::size_t{1});  // not kept again
  AppState expected = runState(choice);
  QVERIFY(state->problems.ProblemTable == expected.problems.ProblemTable);
}

// 中止 after the second sheet: the sheets printed are kept, no key follows,
// and the run is still kept (it printed); a stop asked from outside (the
// window closing) does the same.
void TestPresses::aStopEndsTheRunAfterItsSheet() {
  stopAt = 2;
  const RunChoice choice = threeSheets();
  presses->print(choice, wholeRun(choice), true);
  QCOMPARE(target->recording.documents().size(), std::size_t{2});
  QCOMPARE(target->completed, 1);
  QCOMPARE(presses->records().size(), std::size_t{1});

  stopAt = 0;
  target->recording.clear();
  atEachStep = [&] { presses->stop(); };
  presses->print(choice, wholeRun(choice), false);
  QCOMPARE(target->recording.documents().size(), std::size_t{1});
}

// A failure the target finds before the run is said in Japanese; nothing
// prints and nothing is kept. A run that goes well tells the target's notice.
void TestPresses::aFailureBeforeTheRunIsToldAndNothingPrints() {
  target->preflightFailure = PrintFailure{.kind = PrintFailure::Kind::PrinterStopped, .subject = "office"};
  const RunChoice choice = threeSheets();
  presses->print(choice, wholeRun(choice), true);
  QCOMPARE(notifier->messages.size(), 1);
  QVERIFY2(notifier->messages.front().contains(QStringLiteral("プリンタ「office」が停止しています")),
           qPrintable(notifier->messages.front()));
  QCOMPARE(target->runs, 0);
  QVERIFY(presses->records().empty());
  QVERIFY(notifier->cursorWasRestored);

  target->preflightFailure.reset();
  const QString notice = QStringLiteral("PDFファイル「x-2.pdf」に保存しました。");
  target->notice = notice.toStdString();
  presses->print(choice, wholeRun(choice), true);
  QCOMPARE(notifier->notes, QStringList{notice});
}

// The preview shows the run and prints it again exactly: both draws are the
// command line's run of the same choice.
void TestPresses::aPreviewDrawsTheRunAsPrinted() {
  RunChoice choice = threeSheets();
  choice.key = false;
  presses->preview(choice);
  QCOMPARE(target->previewTitle, QStringLiteral("プレビュー ― 3けたまで÷2けたまで（3枚）"));
  QCOMPARE(target->previewed.size(), std::size_t{2});
  AppState fresh = runState(choice);
  RecordingPrinter expected(4800, 6800);
  Button1Click(fresh, expected, choice.options, printRunOf(choice, wholeRun(choice)));
  for (const auto& drawn : target->previewed) QCOMPARE(drawn->calls(), expected.calls());
  QVERIFY(presses->records().empty());  // a preview is no run printed
}

QTEST_MAIN(TestPresses)
#include "tst_presses.moc"
