// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What "hissan print" was asked to do, read from its arguments and checked:
// UsageError for anything that does not go together or cannot be used.

#include <QPageSize>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli.h"
#include "printing/app_state.h"
#include "printing/grid.h"
#include "printing/paper.h"
#include "printing/run_code.h"
#include "problems/categories.h"

namespace hissan::cli {

enum class Output { DefaultPrinter, Printer, Pdf, Trace };

// What a reprint (--again) prints of its run.
enum class RunPart { Whole, SheetsOnly, KeyOnly };

// A trace's page, in device pixels.
struct PageSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
};

struct PrintRequest {
  const Category* category = nullptr;
  std::string problemsFile;
  Grid grid{kRowRange.fallback, kColumnRange.fallback};
  std::int32_t sheets = kSheetRange.fallback;
  SheetOptions options;
  bool key = false;  // the worked answer key after the sheets
  std::optional<bool> guesses;  // in the key; by default for the 仮商 drills
  std::optional<std::uint64_t> seed;
  SetDraw draw = kNewestDraw;  // how the set is drawn: a run printed before keeps its own
  bool code = false;  // the run's code at the foot of every sheet and key page
  // --again: the run of this code, or of the N-th newest record of the
  // history, and the part of it to print.
  std::optional<std::string> again;
  RunPart part = RunPart::Whole;
  const Paper* againPaper = nullptr;  // the paper of --again's run
  Output output = Output::DefaultPrinter;
  std::string target;  // printer name or file
  std::optional<std::string> paper;
  std::optional<std::string> page;
  // paper and page as read, once the options go together.
  QPageSize paperSize = QPageSize(QPageSize::A4);
  PageSize pageSize;
};

// The request in args (the words after "print"), its paper and page read,
// a run asked for by --again filled in, and its output file found writable.
PrintRequest readPrintRequest(std::vector<std::string> args);

// The listed paper the run is laid out for: --again's run's, the PDF's, the
// one whose printable area is the trace's page, the default paper for a
// printer (which prints on its own). Nullptr for a trace page of no listed
// paper.
const Paper* paperOf(const PrintRequest& r);

// The run a request prints, once its seed is settled (the whole run, even
// when --again prints a part of it); nullptr category for a problems file.
RunChoice runChoiceOf(const PrintRequest& r);

// The run of --again's value: a code, or the number of a history record
// (1 the newest); the second is whether the run printed its code.
// UsageError when the code does not check out or there is no such record.
std::pair<RunChoice, bool> againRun(const std::string& codeOrNumber);

}  // namespace hissan::cli
