// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PdfPrinter: a printer and its drawing surface that write PDF, the same
// bytes on the desktop and in the browser. A run's documents are the pages
// of one PDF (a file, the page's print) or each a PDF of its own (a
// printer's jobs). Pages stand at the paper's size with the printable area
// where a printer puts it; the sheets are drawn in its device pixels.
//
// Pictures are written once per PDF and referenced at every use: the
// digits, signs and name box as their PNG rows, the illustrations as the
// vector forms prepared at build time. Texts are glyphs of the sheets'
// face (subset to the glyphs drawn, with their Unicode text, so that a
// reader searches and copies them), on the white box the sheets put under
// every text; a character the face lacks comes from a fallback face.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/page_batch.h"
#include "pdf/prepared.h"
#include "pdf/pdf_file.h"
#include "pdf/strokes.h"
#include "pdf/true_type.h"
#include "printing/paper.h"
#include "printing/pictures.h"
#include "printing/surface.h"

namespace hissan::pdf {

// The sheet of paper and where the printable area lies on it.
struct PageGeometry {
  double widthPt = 0;  // the paper, in points
  double heightPt = 0;
  double leftPt = 0;   // the printable area's top-left corner on it
  double topPt = 0;
  std::int32_t width = 0;   // the printable area in device pixels
  std::int32_t height = 0;
  std::int32_t resolution = kLayoutResolution;
  friend bool operator==(const PageGeometry&, const PageGeometry&) = default;
};

// A listed paper with its sixth of an inch all round, at 600 dpi: what
// `hissan print --pdf` and the page lay out on.
PageGeometry paperGeometry(const Paper& paper);

// Faces for the characters the sheets' face lacks (a problems file's name
// in the key's heading); the desktop looks among the installed fonts.
class FallbackFaces {
 public:
  virtual ~FallbackFaces() = default;
  // A face that has c, or nullptr; the same object every time it is asked
  // for a character it has.
  virtual const TrueTypeFace* faceFor(char32_t c) = 0;
  // The face with only `glyphs` keeping their outlines (numbers kept).
  virtual std::string subset(const TrueTypeFace& face, const std::set<GlyphId>& glyphs) {
    return face.subset(glyphs);
  }
};

class PdfPrinter final : public Printer, public DrawingSurface {
 public:
  enum class Documents { OnePerRun, OnePerSheet };
  // A finished PDF: with OnePerRun the whole run's (bytes streamed to the
  // sink as they were written, so `pdf` is empty), with OnePerSheet one
  // document's bytes and its title.
  using Sink = std::function<void(std::string_view bytes)>;
  using Deliver = std::function<void(std::string&& pdf, const DocumentTitle& title)>;

  struct Options {
    PageGeometry page;
    Documents documents = Documents::OnePerRun;
    Deflate deflate;                       // none: streams are stored
    FallbackFaces* fallback = nullptr;     // none: the face's .notdef
  };
  // OnePerRun: every byte goes to sink, in order; finish() ends the file.
  // OnePerSheet: each ended document goes to deliver.
  PdfPrinter(Options options, Sink sink, Deliver deliver = {});
  ~PdfPrinter() override;
  PdfPrinter(const PdfPrinter&) = delete;
  PdfPrinter& operator=(const PdfPrinter&) = delete;

  // Printer
  std::int32_t pageWidth() override { return options_.page.width; }
  std::int32_t pageHeight() override { return options_.page.height; }
  std::int32_t resolution() override { return options_.page.resolution; }
  void beginDoc(const DocumentTitle& title) override;
  void newPage() override;
  void endDoc() override;
  // OnePerSheet: the document is dropped. OnePerRun: the run's file can no
  // longer be finished (its sink has had part of it).
  void abortDoc() override;
  DrawingSurface& canvas() override { return *this; }

  // OnePerRun: ends the file (nothing when no document was begun). Throws
  // PrintError after an aborted document.
  void finish();
  // Pages written so far in this run.
  std::int32_t pages() const { return pageCount_; }

  // DrawingSurface
  void setFont(const std::string& family, std::int32_t height) override;
  void textOut(std::int32_t x, std::int32_t y, const std::string& text) override;
  void stretchPicture(PictureSlot slot, PixelRect rect) override;
  void setPen(PenStyle style, std::int32_t width) override;
  void moveTo(std::int32_t x, std::int32_t y) override;
  void lineTo(std::int32_t x, std::int32_t y) override;

 private:
  struct Document;
  struct FaceUse;
  void openDocument(const DocumentTitle& title);
  void closeDocument();
  void openPage();
  void closePage();
  void strokePath();
  void requirePage() const;
  FaceUse& faceUse(const TrueTypeFace& face, FallbackFaces* owner);
  // A text laid out once, in ems of its size: its runs of one face, how
  // far it advances and the box of its glyphs' outlines (from the pen's
  // start on the baseline, y down). Sheets write the same few texts
  // hundreds of times.
  struct LaidText {
    struct Run {
      const TrueTypeFace* face;
      FallbackFaces* owner;
      std::vector<std::pair<GlyphId, char32_t>> glyphs;
      std::string hex;  // the glyphs, four hex digits each
    };
    std::vector<Run> runs;
    double advance = 0;
    Area ink;
    mutable std::uint64_t document = 0;  // the last document that knows its glyphs
  };
  const LaidText& layOut(const std::string& text);
  // What a picture slot is drawn from: PNG rows, or a form.
  struct PreparedSlot {
    std::string_view png;
    const PreparedForm* form = nullptr;
  };
  std::int32_t pictureObject(PictureSlot slot);
  std::int32_t formObject(PictureSlot slot);
  void writeFonts();

  Options options_;
  Sink sink_;
  Deliver deliver_;
  TrueTypeFace sheetFace_;
  std::unordered_map<std::string, LaidText> texts_;
  // Each face's program as the last document embedded it: a printer's run
  // is a document a sheet, and sheets of one set mostly use the same
  // glyphs, whose subset is then cut and compressed once.
  struct FontProgram {
    std::set<GlyphId> glyphs;
    std::size_t length = 0;  // before compression
    std::string stream;
  };
  std::map<const TrueTypeFace*, FontProgram> lastPrograms_;
  std::array<PreparedSlot, kPictureSlots + 1> slots_{};
  std::uint64_t documentSerial_ = 0;
  std::unique_ptr<Document> doc_;
  bool failed_ = false;
  std::int32_t pageCount_ = 0;
  DocumentTitle title_;
  // The font in force: its pixel size and the baseline below a text's top.
  std::int32_t fontPixels_ = 12;
  double baseline_ = 10;
  double cellHeight_ = 12;
  // The pen in force, and the path being drawn with it.
  PenStyle penStyle_ = PenStyle::Solid;
  std::int32_t penWidth_ = 1;
  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
  std::vector<Stroke> strokes_;
  // The page's texts and pictures not yet written.
  PageBatch batch_;
};

}  // namespace hissan::pdf
