// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print target that the window prints through, set up with Qt's
// dialogs: every document is written by the PDF writer, laid out on the
// page the dialog set up. A printer gets each sheet as a job of its own,
// submitted through CUPS with every answer checked; a PDF file gets the
// sheets as pages and is replaced only by a complete new version.

#include <QByteArray>
#include <QPageSize>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "records/checked_file.h"
#include "targets/cups_client.h"
#include "records/print_failure.h"
#include "output/print_dialogs.h"
#include "targets/printer_jobs.h"
#include "output/qt_surface.h"
#include "pdf/pdf_printer.h"
#include "pdf/system_faces.h"
#include "printing/paper.h"
#include "printing/surface.h"

namespace hissan {


// Where the sheets go.
struct PrintDestination {
  enum class Kind { DefaultPrinter, NamedPrinter, PdfFile };
  Kind kind = Kind::DefaultPrinter;
  QString printerName;                          // NamedPrinter
  QString pdfPath;                              // PdfFile
  QPageSize paper = QPageSize(QPageSize::A4);   // PdfFile
};

// A PDF's page: the paper with the margins of a typical printer, so that
// it is laid out as a printed sheet.
QPageLayout pdfPageLayout(const QPageSize& paper);

// Qt's page size for a paper of printing/paper.h; B5 and B4 are JIS's.
QPageSize qtPageSize(const Paper& paper);

// Every sheet is laid out at this resolution, whatever the printer's default.
inline constexpr int kPrintResolution = kLayoutResolution;

// The page a Qt page layout describes, for the PDF writer: the paper and
// its printable area, laid out at kPrintResolution as Qt's own engines do.
pdf::PageGeometry pageGeometry(const QPageLayout& layout);

// What a job for the printer `printer` is submitted with: its dialog's
// settings (paper, copies, duplex, the printer's own options) as CUPS
// options.
CupsOptions jobOptions(QPrinter& printer);

// PrintTarget for a real printer (through CUPS) or a PDF file, with the
// dialogs that set it up and preview on it.
class QtPrintTarget : public DialogPrintTarget {
 public:
  // Asks the printing system nothing yet: a window starts at once even when
  // the scheduler hangs.
  explicit QtPrintTarget(const PictureStore& store, PrintDestination destination = {});
  ~QtPrintTarget() override;
  QtPrintTarget(const QtPrintTarget&) = delete;
  QtPrintTarget& operator=(const QtPrintTarget&) = delete;

  // Asks the printing system or the file system.
  std::optional<PrintFailure> preflight() override;
  // Throws OutputError for what preflight() reports.
  Printer& beginRun() override;
  // A printer's sheets are handed over a few at a time, after they are drawn.
  bool followSheets(SheetReached reached) override;
  void finishRun(bool completed) override;
  // Throws OutputError when the printing system hangs (Qt's dialog would
  // wait on it without limit).
  bool setup(QWidget* parent) override;
  // setup and preview: in print_dialogs.cpp.
  void preview(QWidget* parent, const QString& title, const PreviewDraw& draw) override;
  bool answerKey() const override { return answerKey_; }
  bool codeOnPages() const override { return codeOnPages_; }
  const Paper* paper() const override;
  std::string takeNotice() override;

  const PrintDestination& destination() const { return destination_; }
  // The printer settings chosen in the dialog (paper, copies, duplex, the
  // printer's own options); null until the dialog or a printer run needs them.
  QPrinter* settings() { return settings_.get(); }
 private:
  Printer& beginPrinterRun(SheetReached reached);
  Printer& beginFileRun();
  void useSettingsFor(const std::string& printer);
  // Moves a finished PDF onto the file chosen, replacing it only when
  // mayReplace, else beside it under a new name (and says so in the notice).
  void commitPdf(CheckedFile& file, const std::string& chosen, bool mayReplace);
  // Prints a preview's sheets on the device its print dialog chose (a PDF
  // file, or a printer: as a press prints, a job a sheet).
  void printPreview(QPrinter& device, const std::function<void(Printer&)>& draw);
  // Returns when the scheduler answers within the time limit or is not
  // running at all; throws OutputError when it hangs. Qt's dialogs ask it
  // without a limit, so they are opened only after this.
  static void requireAnsweringScheduler();
  // What every printer starts with (600 dpi, grey, portrait).
  static void startSettings(QPrinter& printer);

  const PictureStore& store_;
  PrintDestination destination_;
  std::unique_ptr<QPrinter> settings_;
  std::unique_ptr<CupsSession> cups_;
  CupsOptions options_;
  pdf::SystemFaces faces_;
  // The run begun: a printer's jobs, or a file's PDF.
  std::unique_ptr<PrinterJobs> jobs_;
  std::unique_ptr<CheckedFile> file_;
  std::unique_ptr<pdf::PdfPrinter> filePrinter_;
  SheetReached reached_;
  bool answerKey_ = false;  // the set-up dialog's 解答 tab, kept for the session
  bool codeOnPages_ = false;  // and its code option
  // The PDF file chosen may be replaced until this program has written it:
  // the dialog asked about it, the command line named it. After that no run
  // replaces a file.
  bool replaceChosenPdf_ = true;
  std::string notice_;
};

}  // namespace hissan
