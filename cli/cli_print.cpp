// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// hissan print: the window's press, driven from the command line.

#include <QGuiApplication>
#include <QScopeGuard>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <malloc.h>

#include "output/Unit2.h"
#include "output/checked_file.h"
#include "cli/cli.h"
#include "cli/cli_internal.h"
#include "cli/cli_progress.h"
#include "cli/interrupts.h"
#include "problems/problem_file.h"
#include "output/font_warmup.h"
#include "output/fonts.h"
#include "printing/grid.h"
#include "printing/app_state.h"
#include "printing/sheet_print.h"
#include "printing/trace.h"
#include "output/qt_printer.h"

namespace hissan::cli {

namespace {

enum class Output { DefaultPrinter, Printer, Pdf, Trace };

struct PrintRequest {
  const Category* category = nullptr;
  std::string problemsFile;
  Grid grid{kRowRange.fallback, kColumnRange.fallback};
  std::int32_t sheets = kSheetRange.fallback;
  SheetOptions options;
  bool key = false;  // the worked answer key after the sheets
  std::optional<bool> guesses;  // in the key; by default for the 仮商 drills
  std::optional<std::uint64_t> seed;
  Output output = Output::DefaultPrinter;
  std::string target;  // printer name or file
  std::optional<std::string> paper;
  std::optional<std::string> page;
};

bool flag(const std::string& word, const char* name, bool& value) {
  const std::string on = std::string("--") + name;
  if (word == on) value = true;
  else if (word == "--no-" + std::string(name)) value = false;
  else return false;
  return true;
}

void setOutput(PrintRequest& r, Output output, const std::string& option, std::string target) {
  if (r.output != Output::DefaultPrinter) {
    throw UsageError("give one output: --printer NAME, --pdf FILE or --trace FILE (" + option + " comes second)");
  }
  if (target.empty()) throw UsageError(option + " needs a non-empty value");
  r.output = output;
  r.target = std::move(target);
}

// Options that take a value; false when word is none of them.
bool valueOption(PrintRequest& r, Arguments& a, const std::string& word) {
  if (word == "--sheets") r.sheets = parseCount(a.value(word), word, kSheetRange);
  else if (word == "--rows") r.grid.rows = parseCount(a.value(word), word, kRowRange);
  else if (word == "--columns") r.grid.columns = parseCount(a.value(word), word, kColumnRange);
  else if (word == "--preset") r.grid = presetGrid(a.value(word));
  else if (word == "--seed") r.seed = parseSeed(a.value(word));
  else if (word == "--problems") r.problemsFile = a.value(word);
  else if (word == "--printer") setOutput(r, Output::Printer, word, a.value(word));
  else if (word == "--pdf") setOutput(r, Output::Pdf, word, a.value(word));
  else if (word == "--trace") setOutput(r, Output::Trace, word, a.value(word));
  else if (word == "--paper") r.paper = a.value(word);
  else if (word == "--page") r.page = a.value(word);
  else return false;
  return true;
}

void checkCombination(const PrintRequest& r) {
  if (r.category == nullptr && r.problemsFile.empty()) {
    throw UsageError("print needs a category or --problems FILE (see hissan --help)");
  }
  if (r.category != nullptr && !r.problemsFile.empty()) {
    throw UsageError("print takes a category or --problems FILE, not both");
  }
  if (r.paper && r.output != Output::Pdf) throw UsageError("--paper goes with --pdf FILE");
  if (r.page && r.output != Output::Trace) throw UsageError("--page goes with --trace FILE");
  if (!r.page && r.output == Output::Trace) throw UsageError("--trace needs --page WxH (device pixels)");
  if (r.guesses && !r.key) throw UsageError("--guesses and --no-guesses go with --key");
}

PrintRequest parsePrint(std::vector<std::string> args) {
  PrintRequest r;
  Arguments a(std::move(args));
  while (!a.done()) {
    const std::string word = a.take();
    if (valueOption(r, a, word)) continue;
    if (word.starts_with("--")) {
      a.noValue(word);
      if (flag(word, "name", r.options.name) || flag(word, "guides", r.options.guides) ||
          flag(word, "illustration", r.options.illustration) || flag(word, "answers", r.options.answers) ||
          flag(word, "key", r.key)) {
        continue;
      }
      if (bool on = false; flag(word, "guesses", on)) {
        r.guesses = on;
        continue;
      }
      throw UsageError("unknown option '" + word + "' for print (see hissan --help)");
    }
    if (r.category != nullptr) throw UsageError("print takes one category, got a second: '" + word + "'");
    r.category = &lookUpCategory(word);
  }
  checkCombination(r);
  return r;
}

QPageSize paperSize(const std::string& name) {
  if (const Paper* paper = findPaper(name)) return qtPageSize(*paper);
  throw UsageError("unknown paper '" + name + "'; papers: " + paperNames(", "));
}

// "4800x6800" -> {4800, 6800}.
std::pair<std::int32_t, std::int32_t> pageSize(const std::string& text) {
  const auto x = text.find_first_of("xX");
  const auto bad = [&] {
    return UsageError("--page takes two positive whole numbers WxH up to 100000 (e.g. 4800x6800), not '" + text +
                      "'");
  };
  if (x == std::string::npos) throw bad();
  try {
    return {parseCount(text.substr(0, x), "--page width", 1, 100000),
            parseCount(text.substr(x + 1), "--page height", 1, 100000)};
  } catch (const UsageError&) {
    throw bad();
  }
}

void checkWritable(const std::string& file, const std::string& option) {
  if (const auto why = CheckedFile::problem(file)) {
    throw UsageError(option + " '" + file + "' cannot be written: " + *why +
                     "; give a file (new or a writable plain file) in an existing, writable folder");
  }
}

void loadProblems(const PrintRequest& r, AppState& state) {
  if (r.category != nullptr) {
    r.category->generate(state.problems);
    return;
  }
  std::ifstream in(r.problemsFile);
  if (!in) throw UsageError("problems file '" + r.problemsFile + "' cannot be read");
  std::vector<DivisionProblem> problems;
  try {
    problems = readProblems(in, r.problemsFile);
  } catch (const ProblemFileError& e) {
    throw UsageError(e.what());
  }
  for (std::size_t i = 0; i < problems.size(); ++i) state.problems.ProblemTable[i] = problems[i];
  state.problems.problemCount = static_cast<std::int32_t>(problems.size());
  // The places run through the list again from its start, as for a
  // generated set; a short list should not surprise its teacher.
  const std::int64_t places = std::int64_t{r.sheets} * r.grid.rows * r.grid.columns;
  if (static_cast<std::int64_t>(problems.size()) < places) {
    std::cerr << "hissan: " << problems.size() << (problems.size() == 1 ? " problem fills " : " problems fill ")
              << places << " places: repeated\n";
  }
}

// A problem file goes by its name, as a category by its caption.
std::string titleOf(const PrintRequest& r) {
  if (r.category == nullptr) return runTitle(std::filesystem::path(r.problemsFile).filename().string());
  return runTitle(*r.category);
}

}  // namespace

namespace {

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
  std::cerr << "hissan: " << printable(englishMessage(f)) << '\n';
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
int printTrace(const PrintRequest& r, AppState& state, PrintRun run, const Interrupts& interrupts) {
  const auto [width, height] = pageSize(*r.page);
  std::int32_t done = 0;
  watchRun(run, interrupts, done);
  try {
    CheckedFile file(r.target);
    CheckedFileBuf buffer(file);
    std::ostream out(&buffer);
    out.exceptions(std::ios::badbit);  // the file's own error, not a quiet bad stream
    {
      TracePrinter printer(out, width, height);
      Button1Click(state, printer, r.options, run);
    }
    if (interrupts.signal() != 0) return interrupted(interrupts.signal(), r, done, state.sheetCount);
    file.commit();
  } catch (const std::exception& e) {
    return failed(e.what());
  }
  return kExitOk;
}

PrintDestination destinationFor(const PrintRequest& r) {
  PrintDestination d;
  if (r.output == Output::Pdf) {
    d.kind = PrintDestination::Kind::PdfFile;
    d.pdfPath = QString::fromStdString(r.target);
    d.paper = paperSize(r.paper.value_or(std::string(kPapers[kDefaultPaper].name)));
  } else if (r.output == Output::Printer) {
    d.kind = PrintDestination::Kind::NamedPrinter;
    d.printerName = QString::fromStdString(r.target);
  }
  return d;
}

int runTarget(QtPrintTarget& target, AppState& state, const PrintRequest& r, PrintRun run,
              const Interrupts& interrupts) {
  std::int32_t done = 0;
  watchRun(run, interrupts, done);
  try {
    Printer& printer = target.beginRun();
    Button1Click(state, printer, r.options, run);
  } catch (const std::exception& e) {
    target.finishRun(false);
    return failed(e.what());
  }
  if (interrupts.signal() != 0) {
    target.finishRun(false);
    return interrupted(interrupts.signal(), r, done, state.sheetCount);
  }
  try {
    target.finishRun(true);
  } catch (const std::exception& e) {
    return failed(e.what());
  }
  return kExitOk;
}

// Qt's own chatter (e.g. about XDG_RUNTIME_DIR) would break the rule of
// one line per failure; only its errors get through.
void qtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << "hissan: " << message.toStdString() << '\n';
}

// The PDF engine builds every page in one growing buffer of a few hundred
// kilobytes and frees it again; kept on the heap (not mapped and unmapped
// page by page) that costs about a fifth less time on long runs (1000
// sheets: 3.7 s instead of 4.7 s, hardly any system time, same peak).
void keepPageBuffersOnTheHeap() {
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
  mallopt(M_TOP_PAD, 16 << 20);
}

int printWithQt(const PrintRequest& r, AppState& state, const PrintRun& run, const Interrupts& interrupts) {
  FontConfigWarmUp fonts;
  qInstallMessageHandler(qtMessages);
  keepPageBuffersOnTheHeap();
  // The command line paints off screen, display or not.
  static char name[] = "hissan", platform[] = "-platform", offscreen[] = "offscreen";
  static char* qtArgv[] = {name, platform, offscreen, nullptr};
  int qtArgc = 3;
  QGuiApplication app(qtArgc, qtArgv);
  // Joined before the application goes, on every way out: Qt drops
  // fontconfig's configuration when it closes its font database.
  const auto joinFonts = qScopeGuard([&fonts] { fonts.wait(); });
  installFontSubstitutions();
  const PrintDestination destination = destinationFor(r);
  TForm2 store;
  QtPrintTarget target(store, destination);
  if (const auto problem = target.problem()) {
    // A printer name that the printing system does not know is a typing
    // mistake, told with the names it does know.
    if (problem->kind == PrintFailure::Kind::UnknownPrinter && r.output == Output::Printer) {
      throw UsageError("unknown printer '" + r.target + "'; " + problem->detail);
    }
    return failed(englishMessage(*problem));
  }
  fonts.wait();  // before the first font is used
  return runTarget(target, state, r, run, interrupts);
}

}  // namespace

int printCommand(std::vector<std::string> args) {
  const PrintRequest r = parsePrint(std::move(args));
  if (r.output == Output::Pdf) {
    paperSize(r.paper.value_or(std::string(kPapers[kDefaultPaper].name)));
    checkWritable(r.target, "--pdf");
  }
  if (r.output == Output::Trace) {
    pageSize(*r.page);
    checkWritable(r.target, "--trace");
  }
  AppState state(makeRandomSource(r.seed));
  loadProblems(r, state);
  state.rowsPerSheet = r.grid.rows;
  state.columnsPerSheet = r.grid.columns;
  state.sheetCount = r.sheets;
  PrintRun run;
  run.title = titleOf(r);
  run.key = r.key;
  run.keyGuesses = r.guesses.value_or(r.category != nullptr && keyShowsGuesses(*r.category));
  ProgressLine progress(std::cerr, stderrIsTerminal(), progressDelay());
  run.afterSheet = progress.after(std::move(run.afterSheet));
  const Interrupts interrupts;
  if (r.output == Output::Trace) return printTrace(r, state, run, interrupts);
  return printWithQt(r, state, run, interrupts);
}

}  // namespace hissan::cli
