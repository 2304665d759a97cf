// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/qt_printer.h"

#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinter>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "pdf/zlib_deflate.h"
#include "records/checked_file.h"

namespace hissan {

namespace {

// Where Qt keeps the options of the print dialog that go to CUPS as they
// are (page set, pages per sheet, banners, the printer's own PPD options):
// a list of name, value, name, value ...
constexpr auto kCupsOptionsProperty = QPrintEngine::PrintEnginePropertyKey(0xfe00);

}  // namespace

// What every printer starts with: 600 dpi asked for explicitly (the sheet
// is laid out in device pixels, and a printer's own default would change
// its look), grey, portrait. The dialog may change all but the resolution.
void QtPrintTarget::startSettings(QPrinter& printer) {
  printer.setResolution(kPrintResolution);
  printer.setColorMode(QPrinter::GrayScale);
  printer.setFullPage(false);
  printer.setPageOrientation(QPageLayout::Portrait);
  // The dialog proposes "<docName>.pdf" as a file name; a "/" in it would
  // name a folder.
  printer.setDocName(QStringLiteral("hissan"));
}

QPageLayout pdfPageLayout(const QPageSize& paper) {
  return QPageLayout(paper, QPageLayout::Portrait,
                     QMarginsF(kPaperMarginInch, kPaperMarginInch, kPaperMarginInch, kPaperMarginInch), QPageLayout::Inch);
}

const Paper* QtPrintTarget::paper() const {
  std::optional<QPageSize> size;
  if (settings_) size = settings_->pageLayout().pageSize();
  else if (destination_.kind == PrintDestination::Kind::PdfFile) size = destination_.paper;
  if (size) {
    for (const Paper& p : kPapers) {
      if (qtPageSize(p).id() == size->id()) return &p;
    }
  }
  return PrintTarget::paper();
}

QPageSize qtPageSize(const Paper& paper) {
  static constexpr std::pair<std::string_view, QPageSize::PageSizeId> kIds[] = {
      {"A4", QPageSize::A4}, {"B5", QPageSize::JisB5}, {"B4", QPageSize::JisB4},
      {"A3", QPageSize::A3}, {"Letter", QPageSize::Letter}};
  for (const auto& [name, id] : kIds) {
    if (name == paper.name) return QPageSize(id);
  }
  throw std::logic_error("no Qt page size for paper " + std::string(paper.name));  // tests/output/tst_paper covers each
}

pdf::PageGeometry pageGeometry(const QPageLayout& layout) {
  const QRectF paper = layout.fullRectPoints();
  const QRectF area = layout.paintRectPoints();
  const QRect pixels = layout.paintRectPixels(kPrintResolution);
  return {paper.width(), paper.height(), area.left(), area.top(), pixels.width(), pixels.height(), kPrintResolution};
}

// ---- QtPrintTarget -----------------------------------------------------

QtPrintTarget::QtPrintTarget(const PictureStore& store, PrintDestination destination)
    : store_(store), destination_(std::move(destination)) {}

QtPrintTarget::~QtPrintTarget() = default;

std::optional<PrintFailure> QtPrintTarget::preflight() {
  if (jobs_ || filePrinter_) return std::nullopt;
  try {
    if (destination_.kind == PrintDestination::Kind::PdfFile) {
      if (auto why = CheckedFile::problem(destination_.pdfPath.toStdString())) {
        return PrintFailure{.kind = PrintFailure::Kind::FileUnusable,
                            .subject = destination_.pdfPath.toStdString(),
                            .detail = *why};
      }
      return std::nullopt;
    }
    CupsSession cups;
    cups.usablePrinter(destination_.kind == PrintDestination::Kind::NamedPrinter
                           ? destination_.printerName.toStdString()
                           : std::string());
  } catch (const OutputError& e) {
    return e.failure();
  }
  return std::nullopt;
}

bool QtPrintTarget::followSheets(SheetReached reached) {
  if (destination_.kind == PrintDestination::Kind::PdfFile) return false;
  reached_ = std::move(reached);
  return true;
}

Printer& QtPrintTarget::beginRun() {
  // Followed for this run only: what followSheets gave may not outlive it.
  SheetReached reached = std::exchange(reached_, {});
  finishRun(false);
  return destination_.kind == PrintDestination::Kind::PdfFile ? beginFileRun() : beginPrinterRun(std::move(reached));
}

void QtPrintTarget::useSettingsFor(const std::string& printer) {
  // Qt's printer classes ask the scheduler without a time limit: they are
  // used only after it has just answered.
  const QString name = QString::fromStdString(printer);
  if (settings_ && settings_->outputFormat() == QPrinter::NativeFormat && settings_->printerName() == name) return;
  settings_ = std::make_unique<QPrinter>();
  settings_->setPrinterName(name);
  startSettings(*settings_);
}

CupsOptions jobOptions(QPrinter& s) {
  CupsOptions options;
  // As Qt's own CUPS engine passes them, so that going direct loses nothing.
  options.emplace_back("media", s.pageLayout().pageSize().key().toStdString());
  if (s.copyCount() > 1) {
    options.emplace_back("copies", std::to_string(s.copyCount()));
    if (s.collateCopies()) options.emplace_back("Collate", "True");
  }
  const bool portrait = s.pageLayout().orientation() == QPageLayout::Portrait;
  switch (s.duplex()) {
    case QPrinter::DuplexNone: options.emplace_back("sides", "one-sided"); break;
    case QPrinter::DuplexAuto:
      options.emplace_back("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
      break;
    case QPrinter::DuplexLongSide: options.emplace_back("sides", "two-sided-long-edge"); break;
    case QPrinter::DuplexShortSide: options.emplace_back("sides", "two-sided-short-edge"); break;
  }
  if (!portrait) options.emplace_back("landscape", "");
  const QStringList dialog = s.printEngine()->property(kCupsOptionsProperty).toStringList();
  for (qsizetype i = 0; i + 1 < dialog.size(); i += 2) {
    options.emplace_back(dialog[i].toStdString(), dialog[i + 1].toStdString());
  }
  return options;
}

Printer& QtPrintTarget::beginPrinterRun(SheetReached reached) {
  auto cups = std::make_unique<CupsSession>();
  const PrinterState printer = cups->usablePrinter(
      destination_.kind == PrintDestination::Kind::NamedPrinter ? destination_.printerName.toStdString()
                                                                : std::string());
  useSettingsFor(printer.name);
  options_ = jobOptions(*settings_);
  cups_ = std::move(cups);
  jobs_ = std::make_unique<PrinterJobs>(
      pageGeometry(settings_->pageLayout()), &faces_,
      [this, name = printer.name](const std::string& pdf, const DocumentTitle& title) {
        cups_->submit(name, title.text(), options_, pdf.data(), pdf.size());
      },
      std::move(reached));
  return jobs_->printer();
}

Printer& QtPrintTarget::beginFileRun() {
  if (const auto failure = preflight()) throw OutputError(*failure);
  const bool chosen = settings_ && settings_->outputFormat() == QPrinter::PdfFormat;
  const QPageLayout layout = chosen ? settings_->pageLayout() : pdfPageLayout(destination_.paper);
  file_ = std::make_unique<CheckedFile>(destination_.pdfPath.toStdString());
  filePrinter_ = std::make_unique<pdf::PdfPrinter>(
      pdf::PdfPrinter::Options{pageGeometry(layout), pdf::PdfPrinter::Documents::OnePerRun, pdf::zlibDeflate, &faces_},
      [file = file_.get()](std::string_view bytes) { file->write(bytes.data(), bytes.size()); });
  return *filePrinter_;
}

void QtPrintTarget::commitPdf(CheckedFile& file, const std::string& chosen, bool mayReplace) {
  std::string written = file.path();
  if (mayReplace) {
    file.commit();
  } else {
    written = file.commitBeside();
  }
  // Once this program has written the file chosen (a press, or a print
  // from the preview), no later press replaces it.
  if (written == file.path() && chosen == destination_.pdfPath.toStdString()) replaceChosenPdf_ = false;
  if (written != file.path()) {
    notice_ = "PDFファイル「" + written + "」に保存しました。前のファイルはそのままです。";
  }
}

std::string QtPrintTarget::takeNotice() { return std::exchange(notice_, std::string()); }

void QtPrintTarget::finishRun(bool completed) {
  // A printer's jobs went as they were drawn: nothing is left to finish.
  jobs_.reset();
  cups_.reset();
  std::unique_ptr<pdf::PdfPrinter> printer = std::move(filePrinter_);
  std::unique_ptr<CheckedFile> file = std::move(file_);
  if (!printer || !completed) return;  // a file not committed keeps what it had
  printer->finish();
  commitPdf(*file, destination_.pdfPath.toStdString(), replaceChosenPdf_);
}

}  // namespace hissan
