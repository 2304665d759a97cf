// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/printer_jobs.h"

#include "records/print_failure.h"
#include "pdf/zlib_deflate.h"

namespace hissan {

PrinterJobs::PrinterJobs(const pdf::PageGeometry& page, pdf::FallbackFaces* faces, Submit submit,
                         SheetReached reached)
    : submit_(std::move(submit)),
      reached_(std::move(reached)),
      printer_({page, pdf::PdfPrinter::Documents::OnePerSheet, pdf::zlibDeflate, faces}, {},
               [this](std::string&& pdf, const DocumentTitle& title) { deliver(std::move(pdf), title); }) {}

void PrinterJobs::deliver(std::string&& pdf, const DocumentTitle& title) {
  try {
    submit_(pdf, title);
  } catch (const OutputError& e) {
    throw e.withProgress(delivered_, title.sheets);
  }
  ++delivered_;
  // Whether the run goes on is the caller's to decide (its afterSheet).
  if (title.sheet > 0 && reached_) reached_(title.sheet, title.sheets);
}

}  // namespace hissan
