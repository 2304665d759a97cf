// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The target's dialogs: the print set-up, with a tab that the print dialog
// gains (解答: whether a press prints the worked answer key after the
// sheets), and Qt's preview dialog on a printer set up like the target's.

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QChildEvent>
#include <QComboBox>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <algorithm>
#include <exception>
#include <QPrinter>
#include <memory>
#include <optional>

#include "output/Unit2.h"
#include "output/qt_printer.h"
#include "output/qt_surface.h"
#include "pdf/zlib_deflate.h"

namespace hissan {

namespace {

// A new tab titled "解答" (for QAbstractPrintDialog::setOptionTabs, which
// takes it over) holding the key's check box, ticked or not, and with a
// code choice, the check box of the code at the sheets' foot.
QWidget* makeKeyOptionTab(bool ticked, std::optional<bool> code = std::nullopt) {
  auto* tab = new QWidget;
  tab->setObjectName(QStringLiteral("keyOptions"));
  tab->setWindowTitle(QString::fromUtf8("解答"));  // the tab's caption
  auto* box = new QCheckBox(QString::fromUtf8("解答（途中の計算つき）を印刷する"), tab);
  box->setObjectName(QStringLiteral("keyOption"));
  box->setChecked(ticked);
  auto* note = new QLabel(QString::fromUtf8("ボタンを押すと、問題の用紙のあとに、同じ並びで全部の問題を筆算で解いた"
                                            "解答を印刷します（用紙1枚につき1ページ、小さくなりすぎるときは2ページ以上）。"),
                          tab);
  note->setWordWrap(true);
  auto* layout = new QVBoxLayout(tab);
  layout->addWidget(box);
  layout->addWidget(note);
  if (code) {
    auto* codeBox = new QCheckBox(QString::fromUtf8("用紙に番号を印刷する"), tab);
    codeBox->setObjectName(QStringLiteral("codeOption"));
    codeBox->setChecked(*code);
    auto* codeNote = new QLabel(QString::fromUtf8("用紙と解答のいちばん下に、小さな字でセットの番号を印刷します。"
                                                  "集めた用紙の解答を、あとから「番号から印刷…」で印刷できます。"),
                                tab);
    codeNote->setWordWrap(true);
    layout->addWidget(codeBox);
    layout->addWidget(codeNote);
  }
  layout->addStretch();
  return tab;
}

// The tab's check box.
QCheckBox* keyOptionBox(const QWidget& tab) { return tab.findChild<QCheckBox*>(QStringLiteral("keyOption")); }

// Whether the tab's check box is ticked.
bool keyOptionTicked(const QWidget& tab) {
  const QCheckBox* box = keyOptionBox(tab);
  return box != nullptr && box->isChecked();
}


// A printer of its own for the preview, set up as the target's: whatever
// the user changes in the preview (paper, the printer chosen to print from
// it) stays there and never changes where the window's presses print.
std::unique_ptr<QPrinter> previewPrinter(const PrintDestination& destination, const QPrinter* settings) {
  auto printer = std::make_unique<QPrinter>();  // the default printer, or PDF where there is none
  switch (destination.kind) {
    case PrintDestination::Kind::DefaultPrinter: break;
    case PrintDestination::Kind::NamedPrinter: printer->setPrinterName(destination.printerName); break;
    case PrintDestination::Kind::PdfFile:
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(destination.pdfPath);
      printer->setPageLayout(pdfPageLayout(destination.paper));
      break;
  }
  if (settings != nullptr) printer->setPageLayout(settings->pageLayout());
  printer->setResolution(kPrintResolution);
  printer->setColorMode(QPrinter::GrayScale);
  printer->setFullPage(false);
  return printer;
}

// The sheets of a preview as one document of a page per sheet, drawn on
// the preview's own device. A sheet that fails is ended, not aborted: Qt's
// preview does not survive an aborted printer, and what went wrong is
// reported when the preview closes.
class PreviewPrinter final : public Printer {
 public:
  PreviewPrinter(QPrinter& device, const TForm2& store) : device_(device), surface_(store) {}
  ~PreviewPrinter() override {
    surface_.attach(nullptr);
    if (painter_.isActive()) painter_.end();
  }
  PreviewPrinter(const PreviewPrinter&) = delete;
  PreviewPrinter& operator=(const PreviewPrinter&) = delete;

  std::int32_t pageWidth() override { return device_.width(); }
  std::int32_t pageHeight() override { return device_.height(); }
  std::int32_t resolution() override { return device_.resolution(); }
  void beginDoc(const DocumentTitle& title) override {
    if (painter_.isActive()) {
      if (!device_.newPage()) throw PrintError("the preview could not add a page");
    } else {
      device_.setDocName(QString::fromStdString(title.run));
      if (!painter_.begin(&device_)) throw PrintError("the preview could not start");
    }
    surface_.attach(&painter_);
  }
  void newPage() override {
    surface_.attach(nullptr);  // what the surface still holds goes on this page
    if (!device_.newPage()) throw PrintError("the preview could not add a page");
    surface_.attach(&painter_);
  }
  void endDoc() override { surface_.attach(nullptr); }
  void abortDoc() override { surface_.attach(nullptr); }
  DrawingSurface& canvas() override { return surface_; }
  void finish() {
    surface_.attach(nullptr);
    if (painter_.isActive() && !painter_.end()) throw PrintError("the preview could not finish");
  }

 private:
  QPrinter& device_;
  QPainter painter_;
  QtSurface surface_;
};

// Qt's preview makes its print dialog when the user first prints from it.
// The dialog gains the 解答 tab of the set-up dialog, ticked as the preview
// stands; a change there shows at once behind the dialog, and its print
// prints what is shown. A preview of a PDF file starts on that file, where
// Qt's dialog would start on a printer.
class PreviewPrintDialog final : public QObject {
 public:
  PreviewPrintDialog(bool& key, QPrintPreviewWidget* pages, bool toFile) : key_(key), pages_(pages), toFile_(toFile) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Polished: made in full, not yet shown.
    if (event->type() != QEvent::ChildPolished) return QObject::eventFilter(watched, event);
    auto* dialog = qobject_cast<QPrintDialog*>(static_cast<QChildEvent*>(event)->child());
    if (dialog == nullptr || dialog->findChild<QWidget*>(QStringLiteral("keyOptions")) != nullptr) return false;
    QWidget* tab = makeKeyOptionTab(key_);  // the dialog takes it over
    dialog->setOptionTabs({tab});
    connect(keyOptionBox(*tab), &QCheckBox::toggled, this, [this](bool ticked) {
      key_ = ticked;
      if (pages_ != nullptr) pages_->updatePreview();
    });
    // The file entry ("PDF ファイルに出力") comes last in the list of printers.
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    if (toFile_ && printers != nullptr) printers->setCurrentIndex(printers->count() - 1);
    return false;
  }

 private:
  bool& key_;
  QPrintPreviewWidget* pages_;
  bool toFile_;
};

// Qt draws the preview's pages on its own engine, which records them; a
// print from the preview goes to a device with any other engine.
bool showsOnScreen(QPrinter& device) {
  return device.paintEngine() != nullptr && device.paintEngine()->type() == QPaintEngine::Picture;
}

// Qt's own size shows a sheet too small to read a problem: the preview
// takes most of the screen's height, and the width a portrait page wants.
void fitToScreen(QDialog& dialog) {
  const QScreen* screen = dialog.screen();
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  const int height = room.height() * 9 / 10;
  const int width = std::max(dialog.sizeHint().width(), height * 4 / 5);
  dialog.resize(std::min(width, room.width()), height);
}

}  // namespace

void QtPrintTarget::preview(QWidget* parent, const QString& title, const PreviewDraw& draw) {
  // Every sheet of a preview is kept as a recording until it closes; with
  // grey pictures each digit would be kept as a converted copy, some 50 MB
  // a sheet.
  // Qt's preview asks the printing system without a time limit: make sure
  // the scheduler answers, or is not there at all (then Qt learns that at
  // once), as the set-up dialog does.
  requireAnsweringScheduler();
  const TForm2 store(TForm2::Rasters::Rgb32);
  const std::unique_ptr<QPrinter> printer = previewPrinter(destination_, settings_.get());
  QPrintPreviewDialog dialog(printer.get(), parent);
  dialog.setWindowTitle(title);
  fitToScreen(dialog);
  std::exception_ptr failure;  // the first, reported when the preview closes
  bool key = answerKey_;
  PreviewPrintDialog printDialog(key, dialog.findChild<QPrintPreviewWidget*>(),
                                 printer->outputFormat() == QPrinter::PdfFormat);
  dialog.installEventFilter(&printDialog);
  // Called to show the pages, and with the chosen printer to print them.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* device) {
    try {
      if (showsOnScreen(*device)) {
        PreviewPrinter pages(*device, store);
        draw(pages, key);
        pages.finish();
      } else {
        printPreview(*device, [&](Printer& printer) { draw(printer, key); });
      }
    } catch (const std::exception&) {
      if (!failure) failure = std::current_exception();
    }
  });
  dialog.exec();
  dialog.removeEventFilter(&printDialog);
  if (failure) std::rethrow_exception(failure);
}

void QtPrintTarget::printPreview(QPrinter& device, const std::function<void(Printer&)>& draw) {
  const pdf::PageGeometry page = pageGeometry(device.pageLayout());
  if (device.outputFormat() == QPrinter::PdfFormat) {
    // A file chosen in the preview's dialog is never replaced.
    const std::string chosen = device.outputFileName().toStdString();
    CheckedFile file(chosen);
    pdf::PdfPrinter writer({page, pdf::PdfPrinter::Documents::OnePerRun, pdf::zlibDeflate, &faces_},
                           [&file](std::string_view bytes) { file.write(bytes.data(), bytes.size()); });
    draw(writer);
    writer.finish();
    commitPdf(file, chosen, false);
    return;
  }
  // The printer chosen there gets the sheets as a press sends them: a job
  // a sheet, with the dialog's settings.
  CupsSession cups;
  const std::string name = cups.usablePrinter(device.printerName().toStdString()).name;
  const CupsOptions options = jobOptions(device);
  PrinterJobs jobs(page, &faces_, [&](const std::string& pdf, const DocumentTitle& title) {
    cups.submit(name, title.text(), options, pdf.data(), pdf.size());
  });
  draw(jobs.printer());
}

void QtPrintTarget::requireAnsweringScheduler() {
  try {
    CupsSession cups;
    cups.printers();
  } catch (const OutputError& e) {
    if (e.failure().kind != PrintFailure::Kind::SchedulerDown) throw;
  }
}

bool QtPrintTarget::setup(QWidget* parent) {
  if (jobs_ || filePrinter_) return false;
  // Qt's dialog lists the printers without a time limit: make sure the
  // scheduler answers, or is not there at all (then Qt learns that at once
  // and the dialog still offers a PDF file).
  requireAnsweringScheduler();
  if (!settings_) {
    settings_ = std::make_unique<QPrinter>();
    if (destination_.kind == PrintDestination::Kind::NamedPrinter) settings_->setPrinterName(destination_.printerName);
    startSettings(*settings_);
  }
  settings_->setDocName(QStringLiteral("hissan"));
  QPrintDialog dialog(settings_.get(), parent);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  QWidget* keyTab = makeKeyOptionTab(answerKey_, codeOnPages_);  // the dialog takes it over
  dialog.setOptionTabs({keyTab});
  // The dialog only chooses where and how later presses print; its button
  // must not promise a print ("印刷(P)") that never comes.
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (QPushButton* confirm = buttons->button(QDialogButtonBox::Ok)) confirm->setText(QStringLiteral("OK"));
  }
  if (dialog.exec() != QDialog::Accepted) return false;
  answerKey_ = keyOptionTicked(*keyTab);
  if (const auto* codeBox = keyTab->findChild<QCheckBox*>(QStringLiteral("codeOption"))) codeOnPages_ = codeBox->isChecked();
  if (settings_->outputFormat() == QPrinter::PdfFormat) {
    replaceChosenPdf_ = true;  // the dialog asked before it let an existing file be chosen
    destination_.kind = PrintDestination::Kind::PdfFile;
    destination_.pdfPath = settings_->outputFileName();
    destination_.paper = settings_->pageLayout().pageSize();
  } else {
    destination_.kind = PrintDestination::Kind::NamedPrinter;
    destination_.printerName = settings_->printerName();
  }
  settings_->setResolution(kPrintResolution);
  return true;
}

}  // namespace hissan
