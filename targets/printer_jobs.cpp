// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "targets/printer_jobs.h"

#include "records/print_failure.h"
#include "pdf/zlib_deflate.h"

#include <algorithm>
#include <cmath>

namespace hissan {

// Example: A4 as 21000 by 29700 hundredths of a millimetre gives 21000 * 72 / 2540 = 595.27,
// rounded to 595 points wide and 842 high. A margin of 423 becomes 12 points, and a margin of 0 is
// raised to kLeastMarginPoints, 10.
pdf::PageGeometry mediaGeometry(const PrinterMedia& media) {
  // Hundredths of a millimetre to points.
  const auto points = [](std::int32_t v) { return v * 72.0 / 2540.0; };
  const auto margin = [&](std::int32_t v) { return std::max(kLeastMarginPoints, std::round(points(v))); };
  const double width = std::round(points(media.width)), height = std::round(points(media.length));
  const double left = margin(media.left), top = margin(media.top);
  // The printable area is the page less the margins after rounding and clamping, so it agrees with
  // the left and top offsets returned.
  const double areaWidth = width - left - margin(media.right), areaHeight = height - top - margin(media.bottom);
  const double pixelsPerPoint = kLayoutResolution / 72.0;
  return {width,
          height,
          left,
          top,
          static_cast<std::int32_t>(std::lround(areaWidth * pixelsPerPoint)),
          static_cast<std::int32_t>(std::lround(areaHeight * pixelsPerPoint)),
          kLayoutResolution};
}

// printer_ is declared after submit_ and reached_, so both exist before the PdfPrinter that calls
// deliver is built. OnePerSheet makes each sheet a document of its own.
PrinterJobs::PrinterJobs(const pdf::PageGeometry& page, pdf::FallbackFaces* faces, Submit submit,
                         SheetReached reached)
    : submit_(std::move(submit)),
      reached_(std::move(reached)),
      printer_({page, pdf::PdfPrinter::Documents::OnePerSheet, pdf::zlibDeflate, faces}, {},
               [this](std::string&& pdf, const DocumentTitle& title) { deliver(std::move(pdf), title); }) {}

// The PdfPrinter calls this for each finished document. A failed submit is rethrown with the count
// of documents already taken and the run's sheet total.
void PrinterJobs::deliver(std::string&& pdf, const DocumentTitle& title) {
  try {
    submit_(pdf, title);
  } catch (const OutputError& e) {
    throw e.withProgress(delivered_, title.sheets);
  }
  // This is counted only after submit returned. A document with sheet 0 (the key, as the header
  // says) is not reported, and the callback's answer is not used here.
  ++delivered_;
  // Whether the run goes on is the caller's to decide (its afterSheet).
  if (title.sheet > 0 && reached_) reached_(title.sheet, title.sheets);
}

}  // namespace hissan
