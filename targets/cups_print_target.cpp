// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "targets/cups_print_target.h"

#include <utility>

namespace hissan {

CupsPrintTarget::CupsPrintTarget(std::string printer) : printer_(std::move(printer)) {}

CupsPrintTarget::~CupsPrintTarget() = default;

std::optional<PrintFailure> CupsPrintTarget::preflight() {
  if (jobs_) return std::nullopt;
  try {
    CupsSession cups;
    cups.usablePrinter(printer_);
  } catch (const OutputError& e) {
    return e.failure();
  }
  return std::nullopt;
}

bool CupsPrintTarget::followSheets(SheetReached reached) {
  reached_ = std::move(reached);
  return true;
}

Printer& CupsPrintTarget::beginRun() {
  // Followed for this run only: what followSheets gave may not outlive it.
  SheetReached reached = std::exchange(reached_, {});
  finishRun(false);
  auto cups = std::make_unique<CupsSession>();
  const std::string name = cups->usablePrinter(printer_).name;
  const std::optional<PrinterMedia> media = cups->defaultMedia(name);
  options_.clear();
  if (media && !media->name.empty()) options_.emplace_back("media", media->name);
  cups_ = std::move(cups);
  jobs_ = std::make_unique<PrinterJobs>(
      media ? mediaGeometry(*media) : pdf::paperGeometry(kPapers[kDefaultPaper]), &faces_,
      [this, name](const std::string& pdf, const DocumentTitle& title) {
        cups_->submit(name, title.text(), options_, pdf.data(), pdf.size());
      },
      std::move(reached));
  return jobs_->printer();
}

void CupsPrintTarget::finishRun(bool) {
  // Each job went as its sheet was drawn: nothing is left to finish.
  jobs_.reset();
  cups_.reset();
}

}  // namespace hissan
