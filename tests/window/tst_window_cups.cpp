// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's press on the real print target while the private scheduler
// of scripts/services.sh fails for real: each failure shows one Japanese
// message naming it (with the sheets sent when the run stopped part-way),
// no wait lasts long, and the window prints again once the fault is mended.
// Skipped without the test printer (./test always provides it).
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QPrintEngine>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cups/cups.h>
#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>

#include "output/Unit2.h"
#include "output/qt_printer.h"
#include "support/recording_target.h"
#include "support/window_doubles.h"
#include "window/Unit1.h"
#include "window/window_controls.h"

using namespace hissan;

namespace {

QString queue() { return qEnvironmentVariable("HISSAN_TEST_PRINTER"); }
QString cupsFolder() { return QFileInfo(qEnvironmentVariable("CUPS_SERVER")).path(); }

pid_t cupsdPid() {
  QFile file(cupsFolder() + QStringLiteral("/cupsd.pid"));
  return file.open(QIODevice::ReadOnly) ? static_cast<pid_t>(file.readAll().trimmed().toInt()) : 0;
}

// Whether process pid is still there (a zombie no parent reaped is not).
bool running(pid_t pid) {
  if (pid <= 0 || ::kill(pid, 0) != 0) return false;
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray line = stat.readAll();
  const qsizetype after = line.lastIndexOf(')');  // the state follows the command's name
  return after < 0 || line.mid(after + 2, 1) != "Z";
}

void admin(const QString& program, const QStringList& arguments) {
  QProcess::execute(program, arguments);
}

// What a case breaks, as a shell user would break it.
void breakWith(const QString& how) {
  if (how == u"reject") admin(QStringLiteral("/usr/sbin/cupsreject"), {QStringLiteral("-r"), QStringLiteral("out of paper"), queue()});
  if (how == u"disable") admin(QStringLiteral("/usr/sbin/cupsdisable"), {queue()});
  if (how == u"remove") admin(QStringLiteral("/usr/sbin/lpadmin"), {QStringLiteral("-x"), queue()});
  if (how == u"kill") {
    const pid_t cupsd = cupsdPid();
    ::kill(cupsd, SIGTERM);
    // Gone, not merely told: a run started now must find nothing there.
    QDeadlineTimer deadline(10000);
    while (running(cupsd) && !deadline.hasExpired()) QTest::qWait(10);
  }
  if (how == u"freeze") ::kill(cupsdPid(), SIGSTOP);
  if (how == u"no default") {  // the user's default gone, wherever lpoptions put it
    const QString home = qEnvironmentVariable("HOME");
    QFile::remove(home + QStringLiteral("/lpoptions"));
    QFile::remove(home + QStringLiteral("/.cups/lpoptions"));
  }
  if (how == u"absent") {
    qputenv("CUPS_SERVER", QFile::encodeName(cupsFolder() + QStringLiteral("/no-such-socket")));
    cupsSetServer(nullptr);  // libcups reads the variable again
  }
}

}  // namespace

class TestWindowCups : public QObject {
  Q_OBJECT
 private:
  QByteArray server_;
  QTemporaryDir user_;  // HOME and CUPS_SERVERROOT: the user's default printer
  TForm2 store_;

  void mend();
  // Presses Ⅲ÷Ⅱ with `sheets` sheets; returns the messages shown.
  QStringList press(int sheets, const QString& before, const QString& afterSheet3, qint64* took = nullptr);

 private slots:
  void initTestCase();
  void cleanup() { mend(); }
  void windowStartsAtOnceOnAHungScheduler();
  void failures_data();
  void failures();
  void printerButtonOnAHungScheduler();
  void dialogProposesAFileName();
  void dialogChoicesReachTheJob();
};

void TestWindowCups::initTestCase() {
  if (queue().isEmpty() || qEnvironmentVariableIsEmpty("CUPS_SERVER")) {
    QSKIP("no test printer; run ./test, or scripts/services.sh start and source build/services.env");
  }
  server_ = qgetenv("CUPS_SERVER");
  // The scheduler has no default: the presses print to this user's, set
  // with lpoptions -d in a folder of the test's own (as root lpoptions
  // writes CUPS_SERVERROOT's file, else HOME's), before libcups reads them.
  QVERIFY(user_.isValid());
  qputenv("HOME", QFile::encodeName(user_.path()));
  qputenv("CUPS_SERVERROOT", QFile::encodeName(user_.path()));
  qunsetenv("LPDEST");
  qunsetenv("PRINTER");
  mend();
}

void TestWindowCups::mend() {
  ::kill(cupsdPid(), SIGCONT);
  qputenv("CUPS_SERVER", server_);
  cupsSetServer(nullptr);
  QCOMPARE(QProcess::execute(QStringLiteral(HISSAN_SOURCE_DIR "/scripts/services.sh"), {QStringLiteral("revive")}), 0);
  QProcess lpoptions;
  lpoptions.setStandardOutputFile(QProcess::nullDevice());
  lpoptions.start(QStringLiteral("lpoptions"), {QStringLiteral("-d"), queue()});
  QVERIFY(lpoptions.waitForFinished() && lpoptions.exitCode() == 0);
}

QStringList TestWindowCups::press(int sheets, const QString& before, const QString& afterSheet3, qint64* took) {
  AppState state;
  QtPrintTarget real(store_);
  RecordingTarget target(&real);
  RecordingNotifier notifier;
  TForm1 form(state, target, real, notifier);
  form.setProgressDelay(60000);  // no progress dialog to wait for
  form.findChild<SpinEdit*>(QStringLiteral("SpinEdit3"))->setValue(sheets);
  // The moment to break the printing system part-way: sheet 3 handed over.
  target.onReached = [&](int sheet) {
    if (sheet == 3) breakWith(afterSheet3);
  };
  breakWith(before);
  QElapsedTimer timer;
  timer.start();
  form.findChild<QAbstractButton*>(QStringLiteral("BitBtn21"))->click();
  if (took != nullptr) *took = timer.elapsed();
  if (!notifier.cursorWasRestored) return {QStringLiteral("the wait cursor was still on")};
  if (form.pressing()) return {QStringLiteral("the press did not end")};
  return notifier.said();
}

void TestWindowCups::windowStartsAtOnceOnAHungScheduler() {
  breakWith(QStringLiteral("freeze"));
  QElapsedTimer timer;
  timer.start();
  AppState state;
  QtPrintTarget target(store_);
  RecordingNotifier notifier;
  TForm1 form(state, target, target, notifier);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
}

void TestWindowCups::failures_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("afterSheet3");
  QTest::addColumn<QString>("says");
  QTest::addColumn<QString>("sent");  // "" when the run never started
  // It says how to mend it: the command, or the desktop's printer settings.
  QTest::newRow("rejecting") << "reject" << ""
                             << QStringLiteral("が印刷ジョブを受け付けていません。端末でコマンド「cupsaccept %1」")
                                    .arg(queue())
                             << "";
  QTest::newRow("stopped") << "disable" << "" << QStringLiteral("が停止しています") << "";
  QTest::newRow("no default printer") << "no default" << "" << QStringLiteral("既定のプリンタが決まっていません") << "";
  QTest::newRow("no scheduler") << "absent" << "" << QStringLiteral("印刷システム（CUPS）が動いていません") << "";
  QTest::newRow("hung scheduler") << "freeze" << "" << QStringLiteral("印刷システム（CUPS）が応答しません") << "";
  QTest::newRow("queue removed") << "" << "remove" << QStringLiteral("が見つかりません") << "3 / 5";
  QTest::newRow("rejecting part-way") << "" << "reject" << QStringLiteral("受け付けて") << "3 / 5";
  QTest::newRow("scheduler killed") << "" << "kill" << QStringLiteral("接続が切れました") << "3 / 5";
  QTest::newRow("scheduler hung part-way") << "" << "freeze" << QStringLiteral("応答しません") << "3 / 5";
}

void TestWindowCups::failures() {
  QFETCH(QString, before);
  QFETCH(QString, afterSheet3);
  QFETCH(QString, says);
  QFETCH(QString, sent);
  qint64 took = 0;
  const QStringList messages = press(5, before, afterSheet3, &took);
  QCOMPARE(messages.size(), 1);
  const QString& text = messages.front();
  QVERIFY2(text.startsWith(QStringLiteral("印刷できませんでした")) && text.contains(says), qPrintable(text));
  if (sent.isEmpty()) {
    QVERIFY2(!text.contains(QStringLiteral("枚を送りました")), qPrintable(text));
  } else {
    QVERIFY2(text.contains(sent + QStringLiteral(" 枚を送りました")), qPrintable(text));
  }
  QVERIFY2(took < 30000, qPrintable(QStringLiteral("%1 ms").arg(took)));
  // Mended, the same window prints again without a word.
  mend();
  QCOMPARE(press(1, {}, {}), QStringList());
}

void TestWindowCups::printerButtonOnAHungScheduler() {
  AppState state;
  QtPrintTarget target(store_);
  RecordingNotifier notifier;
  TForm1 form(state, target, target, notifier);
  breakWith(QStringLiteral("freeze"));
  form.findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();  // no dialog: the scheduler hangs
  QCOMPARE(notifier.said().size(), 1);
  QVERIFY2(notifier.said().front().contains(QStringLiteral("応答しません")), qPrintable(notifier.said().front()));
}

// On X11 the dialog proposes "<document name>.pdf" as the file; a run's
// title ("hissan Ⅵ÷Ⅳ 1/1") there would name folders that do not exist.
void TestWindowCups::dialogProposesAFileName() {
  AppState state;
  QtPrintTarget target(store_);
  RecordingNotifier notifier;
  TForm1 form(state, target, target, notifier);
  form.findChild<QAbstractButton*>(QStringLiteral("BitBtn25"))->click();  // Ⅵ÷Ⅳ, printed on the test queue
  QCOMPARE(notifier.said(), QStringList());
  QString documentName;
  QTimer::singleShot(0, &form, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    documentName = target.settings()->docName();
    dialog->reject();
  });
  form.findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
  QCOMPARE(documentName, QStringLiteral("hissan"));
}

// What was chosen in the dialog reaches the job, although the program
// submits it itself: copies, collation, paper, and the options Qt keeps for
// CUPS (here the page set).
void TestWindowCups::dialogChoicesReachTheJob() {
  AppState state;
  QtPrintTarget real(store_);
  RecordingTarget target(&real);
  RecordingNotifier notifier;
  TForm1 form(state, target, real, notifier);
  auto* print = form.findChild<QAbstractButton*>(QStringLiteral("BitBtn21"));
  print->click();  // the first run makes the settings of the default printer
  QVERIFY(real.settings() != nullptr);
  real.settings()->setCopyCount(2);
  real.settings()->setCollateCopies(true);
  real.settings()->printEngine()->setProperty(QPrintEngine::PrintEnginePropertyKey(0xfe00),
                                              QStringList{QStringLiteral("page-set"), QStringLiteral("odd")});
  int job = 0;
  target.onReached = [&](int sheet) {
    if (sheet != 1) return;
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue().toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    for (int i = 0; i < count; ++i) job = std::max(job, jobs[i].id);
    cupsFreeJobs(count, jobs);
  };
  print->click();
  QCOMPARE(notifier.said(), QStringList());
  QVERIFY(job > 0);
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  const QByteArray uri = QStringLiteral("ipp://localhost/jobs/%1").arg(job).toUtf8();
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
  // As its owner: the scheduler keeps a job's name from others.
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  const std::unique_ptr<ipp_t, decltype(&ippDelete)> response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"),
                                                              &ippDelete);
  QVERIFY(response != nullptr);
  const auto text = [&](const char* name) {
    ipp_attribute_t* a = ippFindAttribute(response.get(), name, IPP_TAG_ZERO);
    if (a == nullptr) return QString();
    char value[256];
    ippAttributeString(a, value, sizeof value);
    return QString::fromUtf8(value);
  };
  QCOMPARE(text("copies"), QStringLiteral("2"));
  QCOMPARE(text("job-name"), QStringLiteral("hissan Ⅲ÷Ⅱ 1/1"));
  QVERIFY2(text("media").contains(QStringLiteral("a4"), Qt::CaseInsensitive) ||
               text("media-col").contains(QStringLiteral("21000")),
           qPrintable(text("media")));
  QCOMPARE(text("page-set"), QStringLiteral("odd"));
  QCOMPARE(text("Collate"), QStringLiteral("true"));  // the PPD option Qt passes, as a boolean
}

QTEST_MAIN(TestWindowCups)
#include "tst_window_cups.moc"
