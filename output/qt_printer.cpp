// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/qt_printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <cstdio>

#include "output/Unit2.h"
#include "output/key_option.h"

namespace hissan {

namespace {

std::string utf8(const QString& s) { return s.toUtf8().toStdString(); }

// A PDF stands in for a printer: the same page with the margins of a
// typical printer (1/6 inch), so that it is laid out as a printed sheet.
constexpr qreal kPdfMarginInch = 1.0 / 6.0;

}  // namespace

// ---- QtPrinter ---------------------------------------------------------

QtPrinter::QtPrinter(QPrinter& printer, const TForm2& store, Documents documents)
    : printer_(printer), mode_(documents), surface_(store) {}

QtPrinter::~QtPrinter() {
  surface_.attach(nullptr);
  if (painter_.isActive()) painter_.end();
}

std::int32_t QtPrinter::pageWidth() { return printer_.width(); }
std::int32_t QtPrinter::pageHeight() { return printer_.height(); }
std::int32_t QtPrinter::resolution() { return printer_.resolution(); }

void QtPrinter::beginPainter(const DocumentTitle& title) {
  // A file is one document for the whole run; a job is one sheet of it.
  printer_.setDocName(QString::fromStdString(mode_ == Documents::JobPerSheet ? title.text() : title.run));
  if (!painter_.begin(&printer_)) {
    throw PrintError(mode_ == Documents::JobPerSheet
                         ? "プリンタを開けませんでした。プリンタの電源と接続を確かめてください。"
                         : "PDFファイルを書き込めませんでした。保存先のフォルダと空き容量を確かめてください。");
  }
}

void QtPrinter::beginDoc(const DocumentTitle& title) {
  if (mode_ == Documents::PagePerSheet && painter_.isActive()) {
    if (!printer_.newPage()) throw PrintError("PDFファイルに次のページを足せませんでした。");
  } else {
    beginPainter(title);
  }
  ++documents_;
  surface_.attach(&painter_);
}

void QtPrinter::newPage() {
  surface_.attach(nullptr);  // what the surface still holds goes on this page
  if (!printer_.newPage()) throw PrintError("次のページを始められませんでした。");
  surface_.attach(&painter_);
}

void QtPrinter::endDoc() {
  // Detaching draws what the surface still holds onto this page.
  surface_.attach(nullptr);
  if (mode_ == Documents::PagePerSheet) return;  // the file stays open for the next page
  if (!painter_.end()) throw PrintError("印刷ジョブを送れませんでした。プリンタの状態を確かめてください。");
}

void QtPrinter::abortDoc() {
  surface_.attach(nullptr);
  printer_.abort();
  if (painter_.isActive()) painter_.end();
}

void QtPrinter::finish() {
  surface_.attach(nullptr);
  if (painter_.isActive() && !painter_.end()) {
    throw PrintError("PDFファイルを書き終えられませんでした。保存先の空き容量を確かめてください。");
  }
}

// ---- QtPrintTarget -----------------------------------------------------

QtPrintTarget::QtPrintTarget(const TForm2& store, PrintDestination destination)
    : store_(store), destination_(std::move(destination)), printer_(std::make_unique<QPrinter>()) {
  switch (destination_.kind) {
    case PrintDestination::Kind::DefaultPrinter: break;  // QPrinter starts on the default
    case PrintDestination::Kind::NamedPrinter: printer_->setPrinterName(destination_.printerName); break;
    case PrintDestination::Kind::PdfFile:
      printer_->setOutputFormat(QPrinter::PdfFormat);
      printer_->setOutputFileName(destination_.pdfPath);
      printer_->setPageLayout(QPageLayout(destination_.paper, QPageLayout::Portrait,
                                          QMarginsF(kPdfMarginInch, kPdfMarginInch, kPdfMarginInch, kPdfMarginInch),
                                          QPageLayout::Inch));
      break;
  }
  configure();
}

QtPrintTarget::~QtPrintTarget() {
  run_.reset();
  discardTemp();
}

void QtPrintTarget::configure() {
  // 600 dpi asked for explicitly: the sheet is laid out in device pixels, and
  // a printer's own default (300, 1200) would change its look.
  printer_->setResolution(kPrintResolution);
  printer_->setColorMode(QPrinter::GrayScale);
  printer_->setFullPage(false);
  printer_->setPageOrientation(QPageLayout::Portrait);
}

QString QtPrintTarget::printerProblem() const {
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    return QStringLiteral("プリンタが1台も登録されていません。プリンタを追加するか、PDFファイルに出力してください。");
  }
  QPrinterInfo info;
  if (destination_.kind == PrintDestination::Kind::DefaultPrinter) {
    info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
      return QStringLiteral("既定のプリンタが決まっていません。「プリンタ」ボタンでプリンタを選んでください。");
    }
  } else {
    info = QPrinterInfo::printerInfo(destination_.printerName);
    if (info.isNull()) {
      return QStringLiteral("プリンタ「%1」が見つかりません。プリンタの名前と接続を確かめてください。")
          .arg(destination_.printerName);
    }
  }
  if (info.state() == QPrinter::Error) {
    return QStringLiteral("プリンタ「%1」がエラー状態です。プリンタの電源、用紙と接続を確かめてください。")
        .arg(info.printerName());
  }
  if (printer_->outputFormat() != QPrinter::NativeFormat) {
    return QStringLiteral("プリンタ「%1」に接続できません。印刷システム（CUPS）が動いているか確かめてください。")
        .arg(info.printerName());
  }
  return {};
}

QString QtPrintTarget::pdfProblem() const {
  const QFileInfo target(destination_.pdfPath);
  const QFileInfo folder(target.absolutePath());
  if (destination_.pdfPath.isEmpty() || !folder.isDir() || !folder.isWritable() ||
      (target.exists() && (!target.isFile() || !target.isWritable()))) {
    return QStringLiteral("PDFファイル「%1」を書き込めません。保存先のフォルダがあり、書き込めるか確かめてください。")
        .arg(destination_.pdfPath);
  }
  return {};
}

QString QtPrintTarget::preflight() {
  if (destination_.kind == PrintDestination::Kind::PdfFile) return pdfProblem();
  // The default printer is the one of the moment, not the one at start
  // (a printer may have been added or made the default since).
  if (destination_.kind == PrintDestination::Kind::DefaultPrinter && !run_) {
    const QPrinterInfo current = QPrinterInfo::defaultPrinter();
    if (!current.isNull() && current.printerName() != printer_->printerName()) {
      printer_->setPrinterName(current.printerName());
      configure();
    }
  }
  return printerProblem();
}

Printer& QtPrintTarget::beginRun() {
  if (run_) finishRun(false);
  if (const QString problem = preflight(); !problem.isEmpty()) throw PrintError(utf8(problem));
  configure();
  if (destination_.kind != PrintDestination::Kind::PdfFile) {
    run_ = std::make_unique<QtPrinter>(*printer_, store_, QtPrinter::Documents::JobPerSheet);
    return *run_;
  }
  // The sheets go to a hidden file beside the target; only a completed run
  // replaces the target, so a failure never leaves half a PDF behind.
  const QFileInfo target(destination_.pdfPath);
  QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                      QStringLiteral(".XXXXXX.part"));
  temp.setAutoRemove(false);
  if (!temp.open()) throw PrintError(utf8(pdfProblem().isEmpty() ? QStringLiteral("PDFファイルを作れませんでした。") : pdfProblem()));
  tempPath_ = temp.fileName();
  temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                      QFileDevice::ReadOther);
  temp.close();
  printer_->setOutputFileName(tempPath_);
  run_ = std::make_unique<QtPrinter>(*printer_, store_, QtPrinter::Documents::PagePerSheet);
  return *run_;
}

void QtPrintTarget::discardTemp() {
  if (tempPath_.isEmpty()) return;
  QFile::remove(tempPath_);
  tempPath_.clear();
  printer_->setOutputFileName(destination_.pdfPath);
}

void QtPrintTarget::finishRun(bool completed) {
  if (!run_) return;
  std::unique_ptr<QtPrinter> run = std::move(run_);
  if (!completed) {
    run->abortDoc();
    run.reset();
    discardTemp();
    return;
  }
  try {
    run->finish();
  } catch (const PrintError&) {
    run.reset();
    discardTemp();
    throw;
  }
  const bool wrotePages = run->documentsBegun() > 0;
  run.reset();
  if (tempPath_.isEmpty()) return;
  if (!wrotePages) {
    discardTemp();
    return;
  }
  const QByteArray from = QFile::encodeName(tempPath_);
  const QByteArray to = QFile::encodeName(destination_.pdfPath);
  // rename() replaces the target in one step: readers see the old file or
  // the new one, never a mixture.
  if (std::rename(from.constData(), to.constData()) != 0) {
    discardTemp();
    throw PrintError(utf8(QStringLiteral("PDFファイル「%1」を保存できませんでした。").arg(destination_.pdfPath)));
  }
  tempPath_.clear();
  printer_->setOutputFileName(destination_.pdfPath);
}

bool QtPrintTarget::setup(QWidget* parent) {
  if (run_) return false;
  QPrintDialog dialog(printer_.get(), parent);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  QWidget* keyTab = makeKeyOptionTab(answerKey_);  // the dialog takes it over
  dialog.setOptionTabs({keyTab});
  if (dialog.exec() != QDialog::Accepted) return false;
  answerKey_ = keyOptionTicked(*keyTab);
  if (printer_->outputFormat() == QPrinter::PdfFormat) {
    destination_.kind = PrintDestination::Kind::PdfFile;
    destination_.pdfPath = printer_->outputFileName();
    destination_.paper = printer_->pageLayout().pageSize();
  } else {
    destination_.kind = PrintDestination::Kind::NamedPrinter;
    destination_.printerName = printer_->printerName();
  }
  configure();
  return true;
}

}  // namespace hissan
