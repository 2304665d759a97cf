// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/print_request.h"

#include "cli/cli.h"
#include "cli/cli_internal.h"
#include "output/checked_file.h"
#include "output/qt_printer.h"
#include "printing/paper.h"

namespace hissan::cli {

namespace {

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
  else if (word == "--again") r.again = a.value(word);
  else return false;
  return true;
}

// Whether word says what run to print, which --again takes from its code or
// record instead.
bool choosesRun(const std::string& word) {
  static constexpr std::string_view kValues[] = {"--sheets", "--rows", "--columns", "--preset",
                                                 "--seed",   "--problems", "--paper"};
  static constexpr std::string_view kFlags[] = {"name", "guides", "illustration", "answers", "key", "guesses", "code"};
  for (const std::string_view v : kValues) {
    if (word == v) return true;
  }
  for (const std::string_view f : kFlags) {
    if (word == "--" + std::string(f) || word == "--no-" + std::string(f)) return true;
  }
  return !word.starts_with("--");  // a category
}

void setPart(PrintRequest& r, RunPart part) {
  if (r.part != RunPart::Whole && r.part != part) throw UsageError("give --key-only or --sheets-only, not both");
  r.part = part;
}

void checkAgain(const PrintRequest& r, const std::string& runWord) {
  if (!r.again) {
    if (r.part != RunPart::Whole) throw UsageError("--key-only and --sheets-only go with --again CODE|N");
    return;
  }
  if (!runWord.empty()) {
    throw UsageError("--again prints the run of its code or record as it was; '" + runWord +
                     "' cannot go with it (only the output options can)");
  }
}

void checkCombination(const PrintRequest& r) {
  if (r.again) return;  // the run comes from the code or the record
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
  std::string runWord;  // the first word that chooses the run
  while (!a.done()) {
    const std::string word = a.take();
    if (runWord.empty() && choosesRun(word)) runWord = word;
    if (valueOption(r, a, word)) continue;
    if (word.starts_with("--")) {
      a.noValue(word);
      if (flag(word, "name", r.options.name) || flag(word, "guides", r.options.guides) ||
          flag(word, "illustration", r.options.illustration) || flag(word, "answers", r.options.answers) ||
          flag(word, "key", r.key) || flag(word, "code", r.code)) {
        continue;
      }
      if (word == "--key-only" || word == "--sheets-only") {
        setPart(r, word == "--key-only" ? RunPart::KeyOnly : RunPart::SheetsOnly);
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
  checkAgain(r, runWord);
  checkCombination(r);
  return r;
}

// The request takes the run of --again: its category, grid, options, seed
// and paper, and whether its sheets carried their code.
void takeAgainRun(PrintRequest& r) {
  const auto [choice, codeLine] = againRun(*r.again);
  r.category = choice.category;
  r.grid = choice.grid;
  r.sheets = choice.sheets;
  r.options = choice.options;
  r.key = choice.key;
  r.guesses = choice.keyGuesses;
  r.seed = choice.seed;
  r.draw = choice.draw;
  r.code = codeLine;
  r.againPaper = choice.paper;
  if (r.output == Output::Pdf) r.paper = std::string(choice.paper->name);
  if (r.output == Output::Trace && !r.page) {
    r.page = std::to_string(choice.paper->pageWidth) + "x" + std::to_string(choice.paper->pageHeight);
  }
}

// A code names a listed paper, a category and a seed of its space.
void checkCodable(const PrintRequest& r) {
  if (!r.code) return;
  if (r.category == nullptr) throw UsageError("--code needs a category; a problems file run has no code");
  if (paperOf(r) == nullptr) {
    std::string pages;
    for (const Paper& p : kPapers) {
      pages += (pages.empty() ? "" : ", ") + std::string(p.name) + " " + std::to_string(p.pageWidth) + "x" +
               std::to_string(p.pageHeight);
    }
    throw UsageError("--code needs the page of a listed paper, which a code names; --page " + *r.page +
                     " is none of them (" + pages + ")");
  }
  if (r.seed && *r.seed >= kRunCodeSeeds) {
    throw UsageError("--code needs a seed from 0 to " + std::to_string(kRunCodeSeeds - 1) +
                     ", which a code carries, not " + std::to_string(*r.seed));
  }
}

QPageSize paperSize(const std::string& name) {
  if (const Paper* paper = findPaper(name)) return qtPageSize(*paper);
  throw UsageError("unknown paper '" + name + "'; papers: " + paperNames(", "));
}

// "4800x6800" -> {4800, 6800}.
PageSize pageSize(const std::string& text) {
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

}  // namespace

PrintRequest readPrintRequest(std::vector<std::string> args) {
  PrintRequest r = parsePrint(std::move(args));
  if (r.again) takeAgainRun(r);
  if (r.output == Output::Pdf) {
    r.paperSize = paperSize(r.paper.value_or(std::string(kPapers[kDefaultPaper].name)));
    checkWritable(r.target, "--pdf");
  }
  if (r.output == Output::Trace) {
    r.pageSize = pageSize(*r.page);
    checkWritable(r.target, "--trace");
  }
  checkCodable(r);
  return r;
}

const Paper* paperOf(const PrintRequest& r) {
  if (r.againPaper != nullptr) return r.againPaper;
  switch (r.output) {
    case Output::Pdf: return findPaper(r.paper.value_or(std::string(kPapers[kDefaultPaper].name)));
    case Output::Trace:
      for (const Paper& p : kPapers) {
        if (p.pageWidth == r.pageSize.width && p.pageHeight == r.pageSize.height) return &p;
      }
      return nullptr;
    case Output::DefaultPrinter:
    case Output::Printer: break;
  }
  return &kPapers[kDefaultPaper];
}

RunChoice runChoiceOf(const PrintRequest& r) {
  return RunChoice{r.category,
                 r.grid,
                 r.sheets,
                 r.options,
                 r.key,
                 r.guesses.value_or(r.category != nullptr && keyShowsGuesses(*r.category)),
                 paperOf(r),
                 r.seed.value_or(0),
                 r.draw};
}

}  // namespace hissan::cli
