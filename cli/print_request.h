// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What "hissan print" was asked to do, read from its arguments and checked:
// UsageError for anything that does not go together or cannot be used.

#include <QPageSize>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "printing/app_state.h"
#include "printing/grid.h"
#include "problems/categories.h"

namespace hissan::cli {

enum class Output { DefaultPrinter, Printer, Pdf, Trace };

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
  Output output = Output::DefaultPrinter;
  std::string target;  // printer name or file
  std::optional<std::string> paper;
  std::optional<std::string> page;
  // paper and page as read, once the options go together.
  QPageSize paperSize = QPageSize(QPageSize::A4);
  PageSize pageSize;
};

// The request in args (the words after "print"), its paper and page read
// and its output file found writable.
PrintRequest readPrintRequest(std::vector<std::string> args);

}  // namespace hissan::cli
