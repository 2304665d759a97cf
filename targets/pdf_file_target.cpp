// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "targets/pdf_file_target.h"

#include "pdf/zlib_deflate.h"

namespace hissan {

PdfFileTarget::PdfFileTarget(std::string path, const Paper& paper, std::unique_ptr<pdf::FallbackFaces> faces)
    : path_(std::move(path)), paper_(paper), faces_(std::move(faces)) {}

PdfFileTarget::~PdfFileTarget() = default;

std::optional<PrintFailure> PdfFileTarget::preflight() {
  if (auto why = CheckedFile::problem(path_)) {
    return PrintFailure{.kind = PrintFailure::Kind::FileUnusable, .subject = path_, .detail = *why};
  }
  return std::nullopt;
}

// The run starts by ending any earlier one as not completed, so a leftover printer and file are
// dropped without being committed. The path is then checked again and its failure thrown before
// anything is opened.
Printer& PdfFileTarget::beginRun() {
  finishRun(false);
  if (const auto failure = preflight()) throw OutputError(*failure);
  file_ = std::make_unique<CheckedFile>(path_);
  // Each chunk the PDF writer emits goes straight into the CheckedFile through a raw pointer.
  // finishRun therefore always releases printer_ and file_ together.
  printer_ = std::make_unique<pdf::PdfPrinter>(
      pdf::PdfPrinter::Options{pdf::paperGeometry(paper_), pdf::PdfPrinter::Documents::OnePerRun, pdf::zlibDeflate,
                               faces_.get()},
      [file = file_.get()](std::string_view bytes) { file->write(bytes.data(), bytes.size()); });
  return *printer_;
}

// Both members are moved into locals first. They are released on every path, even when finish or
// commit throws, and a second call returns at once.
void PdfFileTarget::finishRun(bool completed) {
  if (!printer_) return;
  std::unique_ptr<pdf::PdfPrinter> printer = std::move(printer_);
  std::unique_ptr<CheckedFile> file = std::move(file_);
  if (!completed) return;  // the file keeps what it had
  printer->finish();
  file->commit();
}

}  // namespace hissan
