// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/qt_printer.h"

#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinter>
#include <cups/cups.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "output/Unit2.h"
#include "records/checked_file.h"
#include "output/pdf_split.h"

namespace hissan {

namespace {

// A PDF stands in for a printer: the same page with the margins of a
// typical printer (1/6 inch), so that it is laid out as a printed sheet.
constexpr qreal kPdfMarginInch = 1.0 / 6.0;

// Where Qt keeps the options of the print dialog that go to CUPS as they
// are (page set, pages per sheet, banners, the printer's own PPD options):
// a list of name, value, name, value ...
constexpr auto kCupsOptionsProperty = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// A QPrinter that only writes PDF. QPrinter's constructor first asks the
// printing system for its default printer, which waits without limit on a
// scheduler that hangs; pointed at no scheduler it learns "none" at once.
// (Some setters look again, e.g. an empty file name means "the printer".)
std::unique_ptr<QPrinter> pdfWriter(const QPageLayout& layout, QPrinter::ColorMode colour, const QString& file) {
  cupsSetServer("/nonexistent/hissan-writes-pdf-only");
  auto printer = std::make_unique<QPrinter>();
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(file);
  printer->setResolution(kPrintResolution);
  printer->setColorMode(colour);
  printer->setFullPage(false);
  printer->setPageLayout(layout);
  cupsSetServer(nullptr);  // back to the user's own setting
  return printer;
}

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
                     QMarginsF(kPdfMarginInch, kPdfMarginInch, kPdfMarginInch, kPdfMarginInch), QPageLayout::Inch);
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

// ---- MemoryFile ---------------------------------------------------------

MemoryFile::MemoryFile() : fd_(::memfd_create("hissan-pdf", MFD_CLOEXEC)) {
  if (fd_ < 0) throw PrintError(std::string("cannot make a file in memory: ") + std::strerror(errno));
}

MemoryFile::~MemoryFile() { ::close(fd_); }

QString MemoryFile::path() const { return QStringLiteral("/proc/self/fd/%1").arg(fd_); }

QByteArray MemoryFile::pdf() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) throw PrintError(std::string("cannot read the PDF: ") + std::strerror(errno));
  QByteArray data(static_cast<qsizetype>(st.st_size), Qt::Uninitialized);
  qsizetype done = 0;
  while (done < data.size()) {
    const ssize_t n = ::pread(fd_, data.data() + done, static_cast<std::size_t>(data.size() - done), done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw PrintError("cannot read the PDF back");
    done += n;
  }
  // Qt's PDF engine reports no write error; a document it could not finish
  // lacks its trailer.
  if (!data.startsWith("%PDF-") || !data.trimmed().endsWith("%%EOF")) {
    throw PrintError("the PDF engine did not finish the document");
  }
  return data;
}

// ---- QtPrinter ---------------------------------------------------------

QtPrinter::QtPrinter(const QPageLayout& layout, QPrinter::ColorMode colour, const PictureStore& store,
                     Documents documents, Deliver deliver, Delivered delivered)
    : layout_(layout),
      colour_(colour),
      printer_(pdfWriter(layout, colour, memory_.path())),
      mode_(documents),
      deliver_(std::move(deliver)),
      onDelivered_(std::move(delivered)),
      surface_(store) {}

QtPrinter::~QtPrinter() {
  surface_.attach(nullptr);
  if (painter_.isActive()) painter_.end();
}

std::int32_t QtPrinter::pageWidth() { return printer_->width(); }
std::int32_t QtPrinter::pageHeight() { return printer_->height(); }
std::int32_t QtPrinter::resolution() { return printer_->resolution(); }

void QtPrinter::beginPainter(const DocumentTitle& title) {
  // Every PDF gets a writer of its own. A painter begun again on a writer
  // that drew before starts from the defaults (no transformation) without
  // telling its engine, which keeps what the last document left it: the
  // translation of that document's last lines, pending to be undone when
  // the painter ended. Everything the next document drew before its own
  // first lines (the key's heading, first label and digits) landed that
  // far off.
  if (printerUsed_) printer_ = pdfWriter(layout_, colour_, memory_.path());
  printerUsed_ = true;
  // A file is one document for the whole run; a job is one sheet of it
  // (and gets its own title when the batch is cut).
  printer_->setDocName(QString::fromStdString(mode_ == Documents::JobPerSheet ? title.text() : title.run));
  if (!painter_.begin(printer_.get())) throw PrintError("the PDF engine could not start a document");
}

void QtPrinter::beginDoc(const DocumentTitle& title) {
  // Documents after the first of a PDF are its next pages.
  const bool first = !painter_.isActive();
  if (first) {
    beginPainter(title);
  } else if (!printer_->newPage()) {
    throw PrintError("the PDF engine could not add a page");
  }
  if (first || mode_ == Documents::JobPerSheet) title_ = title;
  pages_ = 1;
  surface_.attach(&painter_);
}

void QtPrinter::newPage() {
  surface_.attach(nullptr);  // what the surface still holds goes on this page
  if (!printer_->newPage()) throw PrintError("the PDF engine could not add a page");
  ++pages_;
  surface_.attach(&painter_);
}

void QtPrinter::deliver(const QByteArray& pdf, const DocumentTitle& title) {
  try {
    deliver_(pdf, title);
  } catch (const OutputError& e) {
    if (mode_ == Documents::PagePerSheet) throw;
    throw e.withProgress(delivered_, title.sheets);
  }
  ++delivered_;
}

void QtPrinter::deliverBatch() {
  std::vector<std::pair<DocumentTitle, int>> batch = std::move(batch_);
  batch_.clear();
  batchSize_ = kBatch;
  if (!painter_.end()) throw PrintError("the PDF engine could not finish the document");
  const QByteArray pdf = memory_.pdf();
  std::vector<QByteArray> documents;
  if (batch.size() == 1) {
    documents.push_back(pdf);  // already the document
  } else {
    std::vector<PdfPart> parts;
    for (const auto& [title, pages] : batch) parts.push_back(PdfPart{pages, title.text()});
    documents = splitPdf(pdf, parts);
  }
  for (std::size_t i = 0; i < batch.size(); ++i) {
    const DocumentTitle& title = batch[i].first;
    deliver(documents[i], title);
    if (title.sheet > 0 && onDelivered_ && !onDelivered_(title)) return;  // the rest stay undelivered
  }
}

void QtPrinter::dropBatch() {
  batch_.clear();
  if (painter_.isActive()) painter_.end();  // written to memory only: nothing to take back
}

void QtPrinter::endDoc() {
  // Detaching draws what the surface still holds onto this page.
  surface_.attach(nullptr);
  if (mode_ == Documents::PagePerSheet) return;  // the file stays open for the next page
  batch_.emplace_back(title_, pages_);
  const bool runEnds = title_.sheet <= 0 || title_.sheet >= title_.sheets;
  if (runEnds || batch_.size() >= batchSize_) deliverBatch();
}

void QtPrinter::abortDoc() {
  surface_.attach(nullptr);
  if (mode_ == Documents::JobPerSheet) {
    dropBatch();
  } else if (painter_.isActive()) {
    painter_.end();  // written to memory only: nothing to take back
  }
}

void QtPrinter::finish() {
  surface_.attach(nullptr);
  if (!painter_.isActive()) return;
  if (mode_ == Documents::JobPerSheet) {
    if (!batch_.empty()) deliverBatch();
    return;
  }
  if (!painter_.end()) throw PrintError("the PDF engine could not finish the file");
  deliver(memory_.pdf(), DocumentTitle{title_.run});
}

// ---- QtPrintTarget -----------------------------------------------------

QtPrintTarget::QtPrintTarget(const PictureStore& store, PrintDestination destination)
    : store_(store), destination_(std::move(destination)) {}

QtPrintTarget::~QtPrintTarget() = default;

std::optional<PrintFailure> QtPrintTarget::preflight() {
  if (run_) return std::nullopt;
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
  if (run_) finishRun(false);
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

CupsOptions QtPrintTarget::jobOptions() const {
  CupsOptions options;
  if (!settings_) return options;
  const QPrinter& s = *settings_;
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
  options_ = jobOptions();
  cups_ = std::move(cups);
  run_ = std::make_unique<QtPrinter>(settings_->pageLayout(), settings_->colorMode(), store_,
                                     QtPrinter::Documents::JobPerSheet,
                                     [this, name = printer.name](const QByteArray& data, const DocumentTitle& title) {
                                       cups_->submit(name, title.text(), options_, data.constData(),
                                                     static_cast<std::size_t>(data.size()));
                                     },
                                     [reached = std::move(reached)](const DocumentTitle& title) {
                                       return !reached || reached(title.sheet, title.sheets);
                                     });
  return *run_;
}

Printer& QtPrintTarget::beginFileRun() {
  if (const auto failure = preflight()) throw OutputError(*failure);
  const bool chosen = settings_ && settings_->outputFormat() == QPrinter::PdfFormat;
  const QPageLayout layout = chosen ? settings_->pageLayout() : pdfPageLayout(destination_.paper);
  run_ = std::make_unique<QtPrinter>(layout, chosen ? settings_->colorMode() : QPrinter::GrayScale, store_,
                                     QtPrinter::Documents::PagePerSheet,
                                     [this, path = destination_.pdfPath.toStdString()](const QByteArray& data,
                                                                                       const DocumentTitle&) {
                                       writePdf(data, path, replaceChosenPdf_);
                                     });
  return *run_;
}

void QtPrintTarget::writePdf(const QByteArray& pdf, const std::string& chosen, bool mayReplace) {
  CheckedFile file(chosen);
  file.write(pdf.constData(), static_cast<std::size_t>(pdf.size()));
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
    notice_ = QStringLiteral("PDFファイル「%1」に保存しました。前のファイルはそのままです。")
                  .arg(QString::fromStdString(written));
  }
}

QString QtPrintTarget::takeNotice() { return std::exchange(notice_, QString()); }

void QtPrintTarget::finishRun(bool completed) {
  if (!run_) return;
  std::unique_ptr<QtPrinter> run = std::move(run_);
  if (completed) {
    run->finish();
  } else {
    run->abortDoc();
  }
  cups_.reset();
}

}  // namespace hissan
