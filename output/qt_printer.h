// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing through Qt: a hissan::Printer on a QPrinter (one print job per
// sheet on a real printer, one page per sheet in a PDF file) and the print
// target that the window and the command line print through.

#include <QPageSize>
#include <QPainter>
#include <QString>
#include <memory>

#include "output/print_target.h"
#include "printing/surface.h"
#include "output/qt_surface.h"

class QPrinter;

namespace hissan {

class TForm2;

// Where the sheets go.
struct PrintDestination {
  enum class Kind { DefaultPrinter, NamedPrinter, PdfFile };
  Kind kind = Kind::DefaultPrinter;
  QString printerName;                          // NamedPrinter
  QString pdfPath;                              // PdfFile
  QPageSize paper = QPageSize(QPageSize::A4);   // PdfFile
};

// Every sheet is laid out at this resolution, whatever the printer's default.
inline constexpr int kPrintResolution = 600;

// hissan::Printer on a configured QPrinter.
class QtPrinter : public Printer {
 public:
  // JobPerSheet: each beginDoc/endDoc is a print job of its own.
  // PagePerSheet: the documents of a run are the pages of one file; the
  // file is completed by finish().
  enum class Documents { JobPerSheet, PagePerSheet };

  QtPrinter(QPrinter& printer, const TForm2& store, Documents documents);
  ~QtPrinter() override;
  QtPrinter(const QtPrinter&) = delete;
  QtPrinter& operator=(const QtPrinter&) = delete;

  std::int32_t pageWidth() override;
  std::int32_t pageHeight() override;
  std::int32_t resolution() override;
  void beginDoc(const DocumentTitle& title) override;
  void newPage() override;
  void endDoc() override;
  void abortDoc() override;
  DrawingSurface& canvas() override { return surface_; }

  // Ends the painter, completing a PagePerSheet file. Throws PrintError.
  void finish();
  // Number of documents begun so far.
  int documentsBegun() const { return documents_; }

 private:
  void beginPainter(const DocumentTitle& title);

  QPrinter& printer_;
  Documents mode_;
  QPainter painter_;
  QtSurface surface_;
  int documents_ = 0;
};

// PrintTarget for a real printer (through CUPS) or a PDF file.
class QtPrintTarget : public PrintTarget {
 public:
  explicit QtPrintTarget(const TForm2& store, PrintDestination destination = {});
  ~QtPrintTarget() override;
  QtPrintTarget(const QtPrintTarget&) = delete;
  QtPrintTarget& operator=(const QtPrintTarget&) = delete;

  QString preflight() override;
  Printer& beginRun() override;
  void finishRun(bool completed) override;
  bool setup(QWidget* parent) override;
  // In print_preview.cpp.
  void preview(QWidget* parent, const QString& title, const std::function<void(Printer&)>& draw) override;
  bool answerKey() const override { return answerKey_; }

  const PrintDestination& destination() const { return destination_; }
  QPrinter& qprinter() { return *printer_; }

 private:
  void configure();
  QString printerProblem() const;
  QString pdfProblem() const;
  void discardTemp();

  const TForm2& store_;
  PrintDestination destination_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QtPrinter> run_;
  QString tempPath_;  // the PDF being written, renamed onto pdfPath at the end
  bool answerKey_ = false;  // the set-up dialog's 解答 tab, kept for the session
};

}  // namespace hissan
