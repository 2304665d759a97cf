// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// hissan print: the window's press, driven from the command line.

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "cli/cli.h"
#include "cli/cli_failure.h"
#include "cli/cli_internal.h"
#include "cli/cli_progress.h"
#include "cli/interrupts.h"
#include "cli/print_request.h"
#include "cli/program_files.h"
#include "records/checked_file.h"
#include "records/history.h"
#include "targets/pdf_file_target.h"
#include "problems/printable_text.h"
#include "problems/problem_file.h"
#include "printing/grid.h"
#include "printing/app_state.h"
#include "printing/run_choice.h"
#include "printing/sheet_print.h"
#include "printing/trace.h"
#include "targets/target_run.h"

namespace hissan::cli {

namespace {

// A problems file's run: its set is the file's problems.
void loadProblemsFile(const PrintRequest& r, AppState& state) {
  std::ifstream in(r.problemsFile);
  if (!in) throw UsageError("problems file '" + r.problemsFile + "' cannot be read");
  std::vector<DivisionProblem> problems;
  try {
    problems = readProblems(in, r.problemsFile);
  } catch (const ProblemFileError& e) {
    throw UsageError(e.what());
  }
  state.problems.assign(problems);
  // The places run through the list again from its start, as for a
  // generated set; a short list should not surprise its teacher.
  const std::int64_t places = std::int64_t{r.choice.sheets} * r.choice.grid.rows * r.choice.grid.columns;
  if (static_cast<std::int64_t>(problems.size()) < places) {
    std::cerr << "hissan: " << problems.size() << (problems.size() == 1 ? " problem fills " : " problems fill ")
              << places << " places: repeated\n";
  }
}


int failed(const std::string& what) {
  std::cerr << "hissan: printing failed: " << printable(what) << '\n';
  return kExitFailure;
}

// A run stopped by a signal: what happened to its output, and the status a
// shell expects of a program that a signal ended.
int interrupted(int signal, const PrintRequest& r, std::int32_t done, std::int32_t sheets) {
  PrintFailure f{.kind = PrintFailure::Kind::Interrupted, .subject = Interrupts::name(signal), .detail = {}};
  if (r.output == Output::Printer || r.output == Output::DefaultPrinter) {
    f.sheetsSent = done;
    f.sheets = sheets;
  } else {
    f.detail = "'" + r.target + "' was left as it was";
  }
  std::cerr << "hissan: " << printable(commandLineMessage(f)) << '\n';
  return 128 + signal;
}

// A test changes the world at a chosen moment of a run (stops the printing
// system, fills the disk): HISSAN_TEST_STOP_AFTER_SHEET=N makes the program
// stop itself (SIGSTOP) after sheet N until it is continued (SIGCONT).
int stopAfterSheet() {
  const char* value = std::getenv("HISSAN_TEST_STOP_AFTER_SHEET");
  return value != nullptr ? std::atoi(value) : 0;
}

// Stops the run after the sheet (or the sheet's key pages) it is on when a
// signal came; counts the sheets done. What the run already does after a
// sheet (the progress line) goes on as before.
void watchRun(PrintRun& run, const Interrupts& interrupts, std::int32_t& done) {
  run.afterSheet = [&interrupts, &done, stopAt = stopAfterSheet(), next = std::move(run.afterSheet)](
                       std::int32_t sheet, std::int32_t sheets) {
    done = sheet;
    if (sheet == stopAt) std::raise(SIGSTOP);
    const bool goOn = !next || next(sheet, sheets);
    return goOn && interrupts.signal() == 0;
  };
  run.afterKeySheet = [&interrupts, next = std::move(run.afterKeySheet)](std::int32_t sheet, std::int32_t sheets) {
    const bool goOn = !next || next(sheet, sheets);
    return goOn && interrupts.signal() == 0;
  };
}

// The trace is written as a new version beside the target, which replaces
// it only when the whole run was written.
class TraceTarget final : public PrintTarget {
 public:
  TraceTarget(std::string path, PageSize page) : path_(std::move(path)), page_(page) {}
  std::optional<PrintFailure> preflight() override { return std::nullopt; }  // checked with the options
  Printer& beginRun() override {
    file_ = std::make_unique<CheckedFile>(path_);
    buffer_ = std::make_unique<CheckedFileBuf>(*file_);
    out_ = std::make_unique<std::ostream>(buffer_.get());
    out_->exceptions(std::ios::badbit);  // the file's own error, not a quiet bad stream
    printer_ = std::make_unique<TracePrinter>(*out_, page_.width, page_.height);
    return *printer_;
  }
  void finishRun(bool completed) override {
    printer_.reset();
    if (completed && file_) file_->commit();
    out_.reset();
    buffer_.reset();
    file_.reset();  // discards a version not committed
  }

 private:
  std::string path_;
  PageSize page_;
  std::unique_ptr<CheckedFile> file_;
  std::unique_ptr<CheckedFileBuf> buffer_;
  std::unique_ptr<std::ostream> out_;
  std::unique_ptr<TracePrinter> printer_;
};

// A check of scripts/compare-outputs.sh that its tolerance sees a digit out
// of place: HISSAN_TEST_NUDGE_PICTURE=N draws the run's N-th picture
// (counting from 1) a quarter of its width further right, through whatever
// target the run prints on.
int pictureToNudge() {
  const char* value = std::getenv("HISSAN_TEST_NUDGE_PICTURE");
  return value != nullptr ? std::atoi(value) : 0;
}

class NudgingPrinter final : public Printer, public DrawingSurface {
 public:
  NudgingPrinter(Printer& printer, int picture) : printer_(printer), left_(picture) {}
  std::int32_t pageWidth() override { return printer_.pageWidth(); }
  std::int32_t pageHeight() override { return printer_.pageHeight(); }
  std::int32_t resolution() override { return printer_.resolution(); }
  void beginDoc(const DocumentTitle& title) override { printer_.beginDoc(title); }
  void newPage() override { printer_.newPage(); }
  void endDoc() override { printer_.endDoc(); }
  void abortDoc() override { printer_.abortDoc(); }
  DrawingSurface& canvas() override { return *this; }
  void setFont(const std::string& family, std::int32_t height) override { on().setFont(family, height); }
  void textOut(std::int32_t x, std::int32_t y, const std::string& text) override { on().textOut(x, y, text); }
  void stretchPicture(PictureSlot slot, PixelRect rect) override {
    if (--left_ == 0) {
      const std::int32_t step = std::max(1, (rect.right - rect.left) / 4);
      rect = {rect.left + step, rect.top, rect.right + step, rect.bottom};
    }
    on().stretchPicture(slot, rect);
  }
  void setPen(PenStyle style, std::int32_t width) override { on().setPen(style, width); }
  void moveTo(std::int32_t x, std::int32_t y) override { on().moveTo(x, y); }
  void lineTo(std::int32_t x, std::int32_t y) override { on().lineTo(x, y); }

 private:
  DrawingSurface& on() { return printer_.canvas(); }
  Printer& printer_;
  int left_;
};

class NudgingTarget final : public PrintTarget {
 public:
  NudgingTarget(PrintTarget& target, int picture) : target_(target), picture_(picture) {}
  std::optional<PrintFailure> preflight() override { return target_.preflight(); }
  bool followSheets(SheetReached reached) override { return target_.followSheets(std::move(reached)); }
  Printer& beginRun() override { return printer_.emplace(target_.beginRun(), picture_); }
  void finishRun(bool completed) override { target_.finishRun(completed); }

 private:
  PrintTarget& target_;
  int picture_;
  std::optional<NudgingPrinter> printer_;
};

// How a run ended, for the history: whether anything was printed.
struct RunEnd {
  int status = kExitOk;
  bool printed = false;
};

// The run on target: stopped by a signal, it leaves nothing (as far as the
// target can take it back) and says so.
RunEnd runThrough(PrintTarget& target, AppState& state, const PrintRequest& r, PrintRun run,
                  const Interrupts& interrupts) {
  std::int32_t done = 0;
  watchRun(run, interrupts, done);
  NudgingTarget nudging(target, pictureToNudge());
  PrintTarget& on = pictureToNudge() > 0 ? nudging : target;
  try {
    if (!printThrough(on, state, r.choice.options, run, StoppedRun::Discard)) {
      // A printer keeps the sheets it was sent; a file is left as it was.
      const bool toPrinter = r.output == Output::Printer || r.output == Output::DefaultPrinter;
      return {interrupted(interrupts.signal(), r, done, state.sheetCount), toPrinter && done > 0};
    }
  } catch (const std::exception& e) {
    return {failed(commandLineMessage(e)), false};
  }
  return {kExitOk, true};
}

// A PDF file is written by the PDF writer.
RunEnd printToPdf(const PrintRequest& r, AppState& state, const PrintRun& run, const Interrupts& interrupts) {
  PdfFileTarget target(r.target, *r.choice.paper, std::make_unique<LazySystemFaces>());
  if (const auto problem = target.preflight()) return {failed(commandLineMessage(*problem)), false};
  return runThrough(target, state, r, run, interrupts);
}

// A printer gets a job a sheet through the printing system.
RunEnd printToPrinter(const PrintRequest& r, AppState& state, const PrintRun& run, const Interrupts& interrupts) {
  const std::unique_ptr<PrintTarget> printer =
      systemModule().printer(r.output == Output::Printer ? r.target : std::string());
  PrintTarget& target = *printer;
  if (const auto problem = target.preflight()) {
    // A printer name that the printing system does not know is a typing
    // mistake, told with the names it does know.
    if (problem->kind == PrintFailure::Kind::UnknownPrinter && r.output == Output::Printer) {
      throw UsageError("unknown printer '" + r.target + "'; " + knownPrintersText(*problem));
    }
    return {failed(commandLineMessage(*problem)), false};
  }
  return runThrough(target, state, r, run, interrupts);
}

// A print to a printer or a PDF file is kept in the history once it printed
// anything; a trace is a developer's tool and is not.
void record(const PrintRequest& r, const RunEnd& end) {
  if (!end.printed || r.output == Output::Trace) return;
  RunRecord record = recordOf(r.choice, static_cast<std::int64_t>(std::time(nullptr)));
  if (r.choice.category == nullptr) {
    record.problemsFile = std::filesystem::absolute(r.problemsFile).lexically_normal().string();
  }
  HistoryStore().append(record);
}

}  // namespace

int printCommand(std::vector<std::string> args) {
  const PrintRequest r = readPrintRequest(std::move(args));
  AppState state = runState(r.choice);
  PrintRun run = printRunOf(r.choice, partsOf(r));
  if (r.choice.category == nullptr) {
    loadProblemsFile(r, state);
    // A problems file goes by its name, as a category by its caption.
    run.subject = std::filesystem::path(r.problemsFile).filename().string();
    run.title = runTitle(run.subject);
  }
  ProgressLine progress(std::cerr, stderrIsTerminal(), progressDelay());
  run.afterSheet = progress.after(std::move(run.afterSheet));
  const Interrupts interrupts;
  RunEnd end;
  if (r.output == Output::Trace) {
    TraceTarget target(r.target, r.pageSize);
    end = runThrough(target, state, r, run, interrupts);
  } else if (r.output == Output::Pdf) {
    end = printToPdf(r, state, run, interrupts);
  } else {
    end = printToPrinter(r, state, run, interrupts);
  }
  record(r, end);
  return end.status;
}

}  // namespace hissan::cli
