// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What "hissan print" was asked to do, read from its arguments and checked:
// UsageError for anything that does not go together or cannot be used.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "printing/run_choice.h"

namespace hissan::cli {

enum class Output { DefaultPrinter, Printer, Pdf, Trace };

// A trace's page, in device pixels.
struct PageSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
};

struct PrintRequest {
  // The run: what the options chose, or --again's run. Its seed is drawn
  // when none was given; its category is none for a problems file.
  RunChoice choice;
  std::string problemsFile;
  // --again: the run of this code, or of the N-th newest record of the
  // history; --key-only or --sheets-only the part of it to print (none:
  // the whole run).
  std::optional<std::string> again;
  std::optional<RunParts> part;
  Output output = Output::DefaultPrinter;
  std::string target;  // printer name or file
  std::optional<std::string> paper;
  std::optional<std::string> page;
  // The page as read, once the options go together.
  PageSize pageSize;
};

// The request in args (the words after "print"), its paper and page read,
// its run settled (a run asked for by --again filled in, a seed drawn when
// none was given) and its output file found writable.
PrintRequest readPrintRequest(std::vector<std::string> args);

// What of the run the request prints.
RunParts partsOf(const PrintRequest& r);

// The run of --again's value: a code (its sheets carried it), or the number
// of a history record (1 the newest). UsageError when the code does not
// check out or there is no such record.
RunChoice againRun(const std::string& codeOrNumber);

}  // namespace hissan::cli
