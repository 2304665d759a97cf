// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A printer's jobs from the PDF writer: every document of a run (a sheet,
// or the answer key) is a PDF of its own, handed to the printing system as
// soon as it is drawn, so that the printer starts on the first sheet while
// the others are drawn, and progress and stops go by the sheets it took.

#include <cstdint>
#include <functional>
#include <string>

#include "pdf/pdf_printer.h"
#include "targets/cups_client.h"
#include "targets/print_target.h"

namespace hissan {

// The page of a printer's default paper: whole points, and margins of at
// least kLeastMarginPoints (what Qt's print dialog gives a printer that
// declares none), so that a job is laid out as the window lays it out for
// the same printer.
inline constexpr double kLeastMarginPoints = 10;
pdf::PageGeometry mediaGeometry(const PrinterMedia& media);

class PrinterJobs {
 public:
  // Hands one document over; throws OutputError when the printing system
  // does not take it.
  using Submit = std::function<void(const std::string& pdf, const DocumentTitle& title)>;

  // reached is told of each sheet once it was handed over (not of the key).
  PrinterJobs(const pdf::PageGeometry& page, pdf::FallbackFaces* faces, Submit submit, SheetReached reached = {});

  Printer& printer() { return printer_; }
  // Documents handed over so far.
  int documentsDelivered() const { return delivered_; }

 private:
  void deliver(std::string&& pdf, const DocumentTitle& title);

  Submit submit_;
  SheetReached reached_;
  int delivered_ = 0;
  pdf::PdfPrinter printer_;
};

}  // namespace hissan
