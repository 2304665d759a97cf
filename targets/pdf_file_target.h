// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run written by the PDF writer into a PDF file, page after page, laid
// out on a listed paper; the file is replaced only by the complete run.

#include <memory>
#include <optional>
#include <string>

#include "records/checked_file.h"
#include "targets/print_target.h"
#include "pdf/pdf_printer.h"

namespace hissan {

class PdfFileTarget final : public PrintTarget {
 public:
  // faces: for the characters the sheets' face lacks; none: those are
  // drawn as the face's blank.
  PdfFileTarget(std::string path, const Paper& paper, std::unique_ptr<pdf::FallbackFaces> faces);
  ~PdfFileTarget() override;

  // Why the file cannot be written, or nothing.
  std::optional<PrintFailure> preflight() override;
  // Throws OutputError when the file cannot be written.
  Printer& beginRun() override;
  void finishRun(bool completed) override;
  const Paper* paper() const override { return &paper_; }

 private:
  std::string path_;
  const Paper& paper_;
  std::unique_ptr<pdf::FallbackFaces> faces_;
  std::unique_ptr<CheckedFile> file_;
  std::unique_ptr<pdf::PdfPrinter> printer_;
};

}  // namespace hissan
