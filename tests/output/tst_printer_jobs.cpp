// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A printer's jobs: each is a PDF of its own with exactly its sheet's
// page(s), title and text, handed over as soon as the sheet is drawn; a run
// that stops, or whose printer refuses a job, hands over nothing after and
// counts only the sheets taken.

#include <QProcess>
#include <algorithm>
#include <numeric>
#include <QStandardPaths>
#include <QtTest>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include "output/Unit2.h"
#include "output/fonts.h"
#include "targets/printer_jobs.h"
#include "records/print_failure.h"
#include "output/qt_printer.h"
#include "targets/target_run.h"
#include "printing/digit_drawing.h"
#include "problems/categories.h"
#include "problems/random_source.h"

using namespace hissan;

namespace {

pdf::PageGeometry page() {
  return pageGeometry(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12)));
}

struct Job {
  QByteArray pdf;
  DocumentTitle title;
};

// What a job's document holds, as qpdf and pdftotext read it.
struct Read {
  int pages = 0;
  QString title;
  QString text;
};

Read readJob(const QByteArray& pdf) {
  Read read;
  QPDF doc;
  doc.processMemoryFile("job", pdf.constData(), static_cast<std::size_t>(pdf.size()));
  read.pages = static_cast<int>(QPDFPageDocumentHelper(doc).getAllPages().size());
  read.title = QString::fromStdString(doc.getTrailer().getKey("/Info").getKey("/Title").getUTF8Value());
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-"), QStringLiteral("-")});
  text.write(pdf);
  text.closeWriteChannel();
  text.waitForFinished();
  read.text = QString::fromUtf8(text.readAllStandardOutput()).simplified();
  return read;
}

// The mark a sheet of a run writes on its page(s).
std::string markOf(int sheet, int page) { return std::to_string(1000 + sheet * 10 + page); }

// Draws sheets 1..sheets (each one page, its mark and two pictures), then
// a key of two pages; calls after(sheet) after each sheet's endDoc.
void drawRun(Printer& printer, int sheets, const std::function<void(int)>& after = {}) {
  for (int s = 1; s <= sheets; ++s) {
    printer.beginDoc(DocumentTitle{"hissan test", s, sheets});
    printer.canvas().setFont(kDigitFont, 200);
    printer.canvas().textOut(300, 300, markOf(s, 1));
    printer.canvas().stretchPicture(13, {300, 800, 401, 942});
    printer.canvas().stretchPicture(41, {600, 800, 1200, 1000});
    printer.endDoc();
    if (after) after(s);
  }
  printer.beginDoc(DocumentTitle{"hissan test 解答"});
  printer.canvas().setFont(kDigitFont, 200);
  printer.canvas().textOut(300, 300, markOf(0, 1));
  printer.newPage();
  printer.canvas().textOut(300, 300, markOf(0, 2));
  printer.endDoc();
}

// A printer target whose jobs are kept, wired as the program's printer
// target is: the run follows the sheets as they are handed over.
class KeptJobsTarget final : public PrintTarget {
 public:
  std::optional<PrintFailure> preflight() override { return std::nullopt; }
  bool followSheets(SheetReached reached) override {
    reached_ = std::move(reached);
    return true;
  }
  Printer& beginRun() override {
    jobs_ = std::make_unique<PrinterJobs>(
        page(), nullptr,
        [this](const std::string& pdf, const DocumentTitle& title) {
          jobs.push_back({QByteArray::fromStdString(pdf), title});
        },
        reached_);
    return jobs_->printer();
  }
  void finishRun(bool) override { jobs_.reset(); }
  std::vector<Job> jobs;

 private:
  SheetReached reached_;
  std::unique_ptr<PrinterJobs> jobs_;
};

}  // namespace

class TestPrinterJobs : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    installFontSubstitutions();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
      QSKIP("pdftotext missing (scripts/deps.sh test)");
    }
  }
  void eachJobIsItsSheet();
  void refusedJobCountsTheSheetsTaken();
  void runFollowsTheSheetsHandedOver();
};

void TestPrinterJobs::eachJobIsItsSheet() {
  constexpr int kSheets = 20;
  std::vector<Job> jobs;
  PrinterJobs out(page(), nullptr, [&](const std::string& pdf, const DocumentTitle& title) {
    jobs.push_back({QByteArray::fromStdString(pdf), title});
  });
  std::vector<int> handedOver;  // after each sheet: the jobs so far
  drawRun(out.printer(), kSheets, [&](int) { handedOver.push_back(static_cast<int>(jobs.size())); });
  std::vector<int> eachAtOnce(kSheets);
  std::iota(eachAtOnce.begin(), eachAtOnce.end(), 1);
  QCOMPARE(handedOver, eachAtOnce);
  QCOMPARE(jobs.size(), std::size_t{kSheets + 1});
  QCOMPARE(out.documentsDelivered(), kSheets + 1);
  for (int j = 0; j <= kSheets; ++j) {
    const int sheet = j < kSheets ? j + 1 : 0;
    const DocumentTitle want = sheet > 0 ? DocumentTitle{"hissan test", sheet, kSheets} : DocumentTitle{"hissan test 解答"};
    QCOMPARE(jobs[j].title, want);
    const Read read = readJob(jobs[j].pdf);
    const int pages = sheet > 0 ? 1 : 2;
    QCOMPARE(read.pages, pages);
    QCOMPARE(read.title, QString::fromStdString(want.text()));
    // Its own marks, nobody else's.
    QStringList marks;
    for (int page = 1; page <= pages; ++page) marks << QString::fromStdString(markOf(sheet, page));
    QCOMPARE(read.text, marks.join(u' '));
    // The pictures travel with every job.
    QVERIFY(jobs[j].pdf.count("/Subtype /Image") + jobs[j].pdf.count("/Subtype/Image") >= (sheet > 0 ? 2 : 0));
  }
}

// The printer refuses sheet 5: the failure says 4 sheets reached it.
void TestPrinterJobs::refusedJobCountsTheSheetsTaken() {
  int taken = 0;
  PrinterJobs printer(page(), nullptr, [&](const std::string&, const DocumentTitle& title) {
    if (title.sheet == 5) throw OutputError(PrintFailure{.kind = PrintFailure::Kind::PrinterRejecting, .subject = "test", .detail = {}});
    ++taken;
  });
  try {
    drawRun(printer.printer(), 8);
    QFAIL("the refusal did not come through");
  } catch (const OutputError& e) {
    QCOMPARE(e.failure().sheetsSent, 4);
    QCOMPARE(e.failure().sheets, 8);
  }
  QCOMPARE(taken, 4);
  QCOMPARE(printer.documentsDelivered(), 4);
}

// Through the run of a press: progress comes as sheets are handed over,
// and a stop there (中止, a signal) hands over nothing after that sheet.
void TestPrinterJobs::runFollowsTheSheetsHandedOver() {
  const std::pair<int, std::vector<int>> cases[] = {
      {0, {1, 2, 3, 4, 5, 6}},  // no stop: every sheet, then the key
      {1, {1}},
      {2, {1, 2}},
      {5, {1, 2, 3, 4, 5}},
  };
  for (const auto& [stopAt, seen] : cases) {
    AppState state(makeSeededRandomSource(3));
    findCategory("Ⅲ÷Ⅱ")->generate(state.problems);
    state.sheetCount = 6;
    KeptJobsTarget target;
    PrintRun run;
    run.parts.key = true;
    std::vector<int> progress;
    run.afterSheet = [&](std::int32_t sheet, std::int32_t sheets) {
      [&] { QCOMPARE(sheets, 6); }();
      // Called as each sheet reaches the printer, not before.
      progress.push_back(sheet);
      [&] { QCOMPARE(static_cast<int>(target.jobs.size()), sheet); }();
      return sheet != stopAt;
    };
    const bool whole = printThrough(target, state, SheetOptions{}, run, StoppedRun::KeepSheets);
    QCOMPARE(whole, stopAt == 0);
    QCOMPARE(progress, seen);
    const std::size_t jobs = stopAt == 0 ? 7 : seen.size();  // the key after the sheets
    QCOMPARE(target.jobs.size(), jobs);
    for (std::size_t j = 0; j < jobs; ++j) QCOMPARE(readJob(target.jobs[j].pdf).pages > 0, true);
  }
}

QTEST_MAIN(TestPrinterJobs)
#include "tst_printer_jobs.moc"
