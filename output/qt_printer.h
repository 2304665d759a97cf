// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing through Qt: a hissan::Printer that draws every document as a PDF
// in memory with Qt's PDF engine, and the print target that the window and
// the command line print through. A printer gets each sheet as a job of its
// own, submitted through CUPS with every answer checked; a PDF file gets the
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

#include "output/cups_client.h"
#include "records/print_failure.h"
#include "output/print_target.h"
#include "output/qt_surface.h"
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

// A file in memory that Qt's PDF engine writes by name: no disk to fill up,
// nothing to leave behind.
class MemoryFile {
 public:
  MemoryFile();
  ~MemoryFile();
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  QString path() const;
  // The PDF written there; throws PrintError unless it is complete.
  QByteArray pdf() const;

 private:
  int fd_ = -1;
};

// hissan::Printer on a QPrinter that writes PDF.
class QtPrinter : public Printer {
 public:
  // JobPerSheet: each document is handed over as a PDF of its own, a few at
  // a time (see endDoc). PagePerSheet: the documents of a run are the pages
  // of one PDF, handed over by finish().
  enum class Documents { JobPerSheet, PagePerSheet };
  using Deliver = std::function<void(const QByteArray& pdf, const DocumentTitle& title)>;
  // Told of each sheet's document once delivered; returning false hands
  // over no more documents of those already drawn.
  using Delivered = std::function<bool(const DocumentTitle& title)>;

  QtPrinter(const QPageLayout& layout, QPrinter::ColorMode colour, const PictureStore& store,
            Documents documents, Deliver deliver, Delivered delivered = {});
  ~QtPrinter() override;
  QtPrinter(const QtPrinter&) = delete;
  QtPrinter& operator=(const QtPrinter&) = delete;

  std::int32_t pageWidth() override;
  std::int32_t pageHeight() override;
  std::int32_t resolution() override;
  void beginDoc(const DocumentTitle& title) override;
  void newPage() override;
  // A JobPerSheet document is drawn as the next page(s) of a PDF of several
  // documents, which is cut into theirs once it holds a batch: Qt's engine
  // then compresses the pictures and fonts once a batch instead of once a
  // document. The first batch is one sheet, so that the printer starts at
  // once; the others kBatch sheets (the fewer batches, the fewer times the
  // pictures are compressed; the more sheets, the longer a window goes
  // without showing progress). The last sheet of a run and the key end
  // their batch.
  void endDoc() override;
  // Drops the document open and those ended but not yet handed over.
  void abortDoc() override;
  DrawingSurface& canvas() override { return surface_; }

  // Ends a PagePerSheet PDF and hands it over (nothing when no page was
  // drawn); hands over JobPerSheet documents still waiting. Throws PrintError.
  void finish();
  // Documents handed over so far.
  int documentsDelivered() const { return delivered_; }

  static constexpr std::size_t kBatch = 16;

 private:
  void beginPainter(const DocumentTitle& title);
  void deliver(const QByteArray& pdf, const DocumentTitle& title);
  void deliverBatch();
  void dropBatch();

  MemoryFile memory_;
  QPageLayout layout_;
  QPrinter::ColorMode colour_;
  // The PDF writer of the document being drawn: a new one for each job
  // (see beginPainter).
  std::unique_ptr<QPrinter> printer_;
  bool printerUsed_ = false;
  Documents mode_;
  Deliver deliver_;
  Delivered onDelivered_;
  QPainter painter_;
  QtSurface surface_;
  DocumentTitle title_;
  int pages_ = 0;  // of the document open
  // JobPerSheet: the documents ended in the PDF open, and how many it takes.
  std::vector<std::pair<DocumentTitle, int>> batch_;
  std::size_t batchSize_ = 1;
  int delivered_ = 0;
};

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
  QString takeNotice() override;

  const PrintDestination& destination() const { return destination_; }
  // The printer settings chosen in the dialog (paper, copies, duplex, the
  // printer's own options); null until the dialog or a printer run needs them.
  QPrinter* settings() { return settings_.get(); }
  // What a job is submitted with: the settings as CUPS options.
  CupsOptions jobOptions() const;

 private:
  Printer& beginPrinterRun(SheetReached reached);
  Printer& beginFileRun();
  void useSettingsFor(const std::string& printer);
  // Writes a finished PDF to the file chosen, replacing it only when
  // mayReplace, else beside it under a new name (and says so in the notice).
  void writePdf(const QByteArray& pdf, const std::string& chosen, bool mayReplace);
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
  std::unique_ptr<QtPrinter> run_;
  SheetReached reached_;
  bool answerKey_ = false;  // the set-up dialog's 解答 tab, kept for the session
  bool codeOnPages_ = false;  // and its code option
  // The PDF file chosen may be replaced until this program has written it:
  // the dialog asked about it, the command line named it. After that no run
  // replaces a file.
  bool replaceChosenPdf_ = true;
  QString notice_;
};

}  // namespace hissan
