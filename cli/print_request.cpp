// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/print_request.h"

#include "cli/cli.h"
#include "cli/cli_internal.h"
#include "records/checked_file.h"
#include "panel/run_words.h"
#include "printing/paper.h"
#include "printing/run_code.h"

namespace hissan::cli {

namespace {

// "--NAME" of an option (panel/run_words.h).
std::string dashed(RunOption option) { return "--" + std::string(commandLineName(option)); }

bool flag(const std::string& word, RunOption option, bool& value) {
  const std::string name(commandLineName(option));
  if (word == "--" + name) value = true;
  else if (word == "--no-" + name) value = false;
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

// What the words said of the run that has a default of its own when they
// said nothing: the seed is drawn, the key's guesses follow the category.
struct Said {
  std::optional<bool> guesses;
  std::optional<std::uint64_t> seed;
};

// Options that take a value; false when word is none of them.
bool valueOption(PrintRequest& r, Said& said, Arguments& a, const std::string& word) {
  if (word == dashed(RunOption::Sheets)) r.choice.sheets = parseCount(a.value(word), word, kSheetRange);
  else if (word == dashed(RunOption::Rows)) r.choice.grid.rows = parseCount(a.value(word), word, kRowRange);
  else if (word == dashed(RunOption::Columns)) r.choice.grid.columns = parseCount(a.value(word), word, kColumnRange);
  else if (word == "--preset") r.choice.grid = presetGrid(a.value(word));
  else if (word == dashed(RunOption::Seed)) said.seed = parseSeed(a.value(word));
  else if (word == "--problems") r.problemsFile = a.value(word);
  else if (word == "--printer") setOutput(r, Output::Printer, word, a.value(word));
  else if (word == "--pdf") setOutput(r, Output::Pdf, word, a.value(word));
  else if (word == "--trace") setOutput(r, Output::Trace, word, a.value(word));
  else if (word == dashed(RunOption::Paper)) r.paper = a.value(word);
  else if (word == "--page") r.page = a.value(word);
  else if (word == "--again") r.again = a.value(word);
  else return false;
  return true;
}

// Whether word says what run to print, which --again takes from its code or
// record instead.
bool choosesRun(const std::string& word) {
  if (word == "--preset" || word == "--problems") return true;
  for (const RunOptionName& o : kRunOptionNames) {
    const std::string name(o.commandLine);
    if (word == "--" + name || word == "--no-" + name) return true;  // no option is named "no-…"
  }
  return !word.starts_with("--");  // a category
}

void setPart(PrintRequest& r, RunParts part) {
  if (r.part && *r.part != part) throw UsageError("give --key-only or --sheets-only, not both");
  r.part = part;
}

void checkAgain(const PrintRequest& r, const std::string& runWord) {
  if (!r.again) {
    if (r.part) throw UsageError("--key-only and --sheets-only go with --again CODE|N");
    return;
  }
  if (!runWord.empty()) {
    throw UsageError("--again prints the run of its code or record as it was; '" + runWord +
                     "' cannot go with it (only the output options can)");
  }
}

void checkCombination(const PrintRequest& r, const Said& said) {
  if (r.again) return;  // the run comes from the code or the record
  if (r.choice.category == nullptr && r.problemsFile.empty()) {
    throw UsageError("print needs a category or --problems FILE (see hissan --help)");
  }
  if (r.choice.category != nullptr && !r.problemsFile.empty()) {
    throw UsageError("print takes a category or --problems FILE, not both");
  }
  if (r.paper && r.output != Output::Pdf) throw UsageError("--paper goes with --pdf FILE");
  if (r.page && r.output != Output::Trace) throw UsageError("--page goes with --trace FILE");
  if (!r.page && r.output == Output::Trace) throw UsageError("--trace needs --page WxH (device pixels)");
  if (said.guesses && !r.choice.key) throw UsageError("--guesses and --no-guesses go with --key");
}

PrintRequest parsePrint(std::vector<std::string> args, Said& said) {
  PrintRequest r;
  RunChoice& c = r.choice;
  Arguments a(std::move(args));
  std::string runWord;  // the first word that chooses the run
  while (!a.done()) {
    const std::string word = a.take();
    if (runWord.empty() && choosesRun(word)) runWord = word;
    if (valueOption(r, said, a, word)) continue;
    if (word.starts_with("--")) {
      a.noValue(word);
      if (flag(word, RunOption::Name, c.options.name) || flag(word, RunOption::Guides, c.options.guides) ||
          flag(word, RunOption::Illustration, c.options.illustration) ||
          flag(word, RunOption::Answers, c.options.answers) || flag(word, RunOption::Key, c.key) ||
          flag(word, RunOption::CodeOnPages, c.codeOnPages)) {
        continue;
      }
      if (word == "--key-only" || word == "--sheets-only") {
        setPart(r, RunParts{.sheets = word == "--sheets-only", .key = word == "--key-only"});
        continue;
      }
      if (bool on = false; flag(word, RunOption::Guesses, on)) {
        said.guesses = on;
        continue;
      }
      throw UsageError("unknown option '" + word + "' for print (see hissan --help)");
    }
    if (c.category != nullptr) throw UsageError("print takes one category, got a second: '" + word + "'");
    c.category = &lookUpCategory(word);
  }
  checkAgain(r, runWord);
  checkCombination(r, said);
  return r;
}

// The request takes the run of --again (its category, grid, options, seed,
// paper and code line) and lays its output out on the run's paper.
void takeAgainRun(PrintRequest& r) {
  r.choice = againRun(*r.again);
  const Paper& paper = *r.choice.paper;
  if (r.output == Output::Pdf) r.paper = std::string(paper.name);
  if (r.output == Output::Trace && !r.page) {
    r.page = std::to_string(paper.pageWidth) + "x" + std::to_string(paper.pageHeight);
  }
}

// The listed paper a run of the options is laid out for: the PDF's, the
// one whose printable area is the trace's page, the default paper for a
// printer (which prints on its own). None for a trace page of no listed
// paper.
const Paper* outputPaper(const PrintRequest& r) {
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

// A code names a listed paper, a category and a seed of its space.
void checkCodable(const PrintRequest& r) {
  if (!r.choice.codeOnPages) return;
  if (r.choice.category == nullptr) throw UsageError("--code needs a category; a problems file run has no code");
  if (r.choice.paper == nullptr) {
    std::string pages;
    for (const Paper& p : kPapers) {
      pages += (pages.empty() ? "" : ", ") + std::string(p.name) + " " + std::to_string(p.pageWidth) + "x" +
               std::to_string(p.pageHeight);
    }
    throw UsageError("--code needs the page of a listed paper, which a code names; --page " + *r.page +
                     " is none of them (" + pages + ")");
  }
  if (r.choice.seed >= kRunCodeSeeds) {
    throw UsageError("--code needs a seed from 0 to " + std::to_string(kRunCodeSeeds - 1) +
                     ", which a code carries, not " + std::to_string(r.choice.seed));
  }
}

// UsageError unless the paper of that name is listed.
void checkPaper(const std::string& name) {
  if (findPaper(name) == nullptr) throw UsageError("unknown paper '" + name + "'; papers: " + paperNames(", "));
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
  Said said;
  PrintRequest r = parsePrint(std::move(args), said);
  if (r.again) takeAgainRun(r);
  if (r.output == Output::Pdf) {
    checkPaper(r.paper.value_or(std::string(kPapers[kDefaultPaper].name)));
    checkWritable(r.target, "--pdf");
  }
  if (r.output == Output::Trace) {
    r.pageSize = pageSize(*r.page);
    checkWritable(r.target, "--trace");
  }
  if (!r.again) {
    RunChoice& c = r.choice;
    c.keyGuesses = said.guesses.value_or(defaultKeyGuesses(c.category));
    c.paper = outputPaper(r);
    // Every run is seeded, so that the history can print it again; a seed
    // of the code's space, so that it can also be coded.
    c.seed = said.seed ? *said.seed : drawRunSeed(*makeClockRandomSource());
  }
  checkCodable(r);
  return r;
}

RunParts partsOf(const PrintRequest& r) { return r.part.value_or(wholeRun(r.choice)); }

}  // namespace hissan::cli
