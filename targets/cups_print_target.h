// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A printer for the command line's runs, with no Qt: the printer named (or
// the default one), each sheet a job of its own (printer_jobs.h), laid out
// on the printer's default paper and its printable area as the printing
// system tells them.

#include <memory>
#include <optional>
#include <string>

#include "pdf/system_faces.h"
#include "targets/cups_client.h"
#include "targets/print_target.h"
#include "targets/printer_jobs.h"

namespace hissan {

class CupsPrintTarget final : public PrintTarget {
 public:
  // An empty name stands for the default printer.
  explicit CupsPrintTarget(std::string printer);
  ~CupsPrintTarget() override;

  std::optional<PrintFailure> preflight() override;
  // The run's progress and stops go by the sheets the printer took.
  bool followSheets(SheetReached reached) override;
  // Throws OutputError when the printer cannot take jobs now.
  Printer& beginRun() override;
  void finishRun(bool completed) override;

 private:
  std::string printer_;
  pdf::SystemFaces faces_;
  std::unique_ptr<CupsSession> cups_;
  std::unique_ptr<PrinterJobs> jobs_;
  CupsOptions options_;
  SheetReached reached_;
};

}  // namespace hissan
