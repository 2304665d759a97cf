// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the page asks for, read from its address's fragment with the command
// line's names, and the set it stands for: made, laid out and drawn as SVG
// pages, or as the desktop's JSON trace of the same drawing calls.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/pdf_printer.h"
#include "printing/print_run.h"
#include "printing/run_choice.h"
#include "printing/trace.h"
#include "web/svg_printer.h"
#include "web/tee_printer.h"

namespace hissan::web {

struct Settings {
  // The run; no category: nothing to make yet.
  RunChoice choice;
  // Whether the address named the seed (else one is drawn when the set is
  // made) and the key's guesses (else they follow the category: on for the
  // 仮商 drills); an address names only what it was given.
  bool seeded = false;
  bool guessesGiven = false;
};

// The settings a fragment ("category=3/2&seed=7&draw=2&rows=4", with or
// without its "#") asks for. A key with a bad value keeps its default and
// adds one Japanese line to `problems`; unknown keys are ignored. "code=2244-…"
// asks for the run a code stands for, with its code line on (as the command
// line's --again); keys after it change that run. An address that names a
// seed but no draw was written before sets were drawn without repeats: its
// set is drawn each slot afresh, as it was then.
Settings readFragment(std::string_view fragment, std::vector<std::string>& problems);

// The fragment that reproduces the settings, every key written.
std::string writeFragment(const Settings& settings);

// A seed for a press, one that a run code carries: from the browser's
// source of randomness.
std::uint64_t drawSeed();

// The run code of the settings, or none before their seed is drawn or when
// they cannot be coded (a seed from beyond the codes' seeds).
std::optional<std::string> codeOf(const Settings& settings);

// The run of `settings` (which must name a category and a seed) drawn on a
// printer a step at a time, exactly as `hissan print` draws it: one sheet,
// or one sheet's key pages after all the sheets, so that the page shows its
// progress and may stop between steps. A run dropped before done() leaves
// the key's document aborted.
class SetRun {
 public:
  SetRun(const Settings& settings, Printer& printer);
  SetRun(const SetRun&) = delete;
  SetRun& operator=(const SetRun&) = delete;

  bool done() const { return done_; }
  // The next step; the last one also ends the run (the key's document).
  void step();
  // Where the run stands, as the desktop's progress says it: "3 / 30 枚",
  // "解答 2 / 30 枚"; value() of maximum() steps taken.
  std::string progress() const;
  std::int32_t value() const;
  std::int32_t maximum() const;

 private:
  AppState state_;
  SheetRun run_;
  bool key_;
  bool done_;
};

// The run the page makes of `settings`: always its PDF, exactly the file
// `hissan print --pdf` writes for the same settings (given the desktop's
// compressor), growing a step at a time; when asked for, also the SVG pages
// the preview shows and the desktop's trace of the same calls.
class PageRun {
 public:
  struct Parts {
    bool pages = false;  // the SVG pages, for the preview
    bool trace = false;  // the trace, for the tests
  };
  PageRun(const Settings& settings, Parts parts, FontMetrics font, pdf::Deflate deflate);
  PageRun(const PageRun&) = delete;
  PageRun& operator=(const PageRun&) = delete;

  const SetRun& run() const { return run_; }
  bool done() const { return run_.done(); }
  // The next step; the last one also ends the PDF. Throws as SetRun::step.
  void step();
  // The pages finished since they were last taken (none unless asked for).
  std::vector<SvgPage> takePages() { return svg_.takePages(); }
  // The PDF's bytes written since they were last taken: in order, they make
  // the whole file once the run is done.
  std::string takePdf();
  // The trace of the calls so far (empty unless asked for).
  std::string trace() const { return trace_.str(); }

 private:
  static std::vector<Printer*> printers(Parts parts, Printer& pdf, Printer& svg, Printer& tracer);

  std::string pdfBytes_;
  pdf::PdfPrinter pdf_;
  SvgPrinter svg_;
  std::ostringstream trace_;
  TracePrinter tracer_;
  TeePrinter tee_;
  SetRun run_;  // last: dropped first, while its printers are still there
};

// The name the set's PDF is saved under: the category and the set's code
// ("hissan_3÷2_7KQ2-M4XP-9RTA-BC.pdf"), or its seed when it has no code;
// no character that a file system or a download refuses.
std::string pdfFileName(const Settings& settings);

// Draws the whole run of `settings` on `printer` at once (Button1Click, as
// the command line does); afterSheet reports progress and may stop the run.
void drawRun(const Settings& settings, Printer& printer,
             const std::function<bool(std::int32_t sheet, std::int32_t sheets)>& afterSheet = {});

// The desktop's trace of the same run, JSON lines.
std::string traceOf(const Settings& settings);

}  // namespace hissan::web
