// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf/pdf_printer.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "pdf/prepared.h"
#include "pdf/page_batch.h"
#include "pdf/strokes.h"
#include "printing/pictures.h"

namespace hissan::pdf {
namespace {

// A PDF user-space unit is a point, 1/72 inch; both the paper sizes and the content's scale are
// derived from this.
constexpr double kPointsPerInch = 72;

// An indirect reference; the generation is always 0, as PdfFile writes every object.
std::string reference(std::int32_t number) { return std::to_string(number) + " 0 R"; }

// Searches the build's rasters by asset name. An empty view means there is none, and
// stretchPicture then goes down its form path.
std::string_view preparedPng(std::string_view asset) {
  for (const PreparedPicture& p : preparedRasters()) {
    if (p.asset == asset) return p.png;
  }
  return {};
}

// Searches the build's forms the same way; nullptr when the asset has no form.
const PreparedForm* preparedForm(std::string_view asset) {
  for (const PreparedForm& f : preparedForms()) {
    if (f.asset == asset) return &f;
  }
  return nullptr;
}

// A PNG's size and its compressed rows (the IDAT chunks' data, one zlib
// stream with a filter byte before each row): what a PDF image with PNG
// predictors holds as it is. Only 8-bit grey pictures without interlace,
// as the build stores them.
struct PngRows {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::string data;
};

// Reads four bytes at `at` as a big-endian number, as PNG stores sizes and lengths. There is no
// bounds check, so callers check the size first.
std::uint32_t bigEndian(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<std::uint8_t>(b[at + i]);
  return v;
}

// 33 bytes is the signature (8) plus a whole IHDR chunk (4 length, 4 type, 13 data, 4 CRC). That
// keeps the header fields read below in range.
PngRows pngRows(std::string_view png) {
  if (png.size() < 33 || png.substr(0, 8) != "\x89PNG\r\n\x1a\n" || png.substr(12, 4) != "IHDR") {
    throw PrintError("a picture of the program is not a PNG file");
  }
  // Width and height are the first two fields of IHDR's data, which starts at byte 16.
  PngRows rows{bigEndian(png, 16), bigEndian(png, 20), {}};
  // Byte 24 is the bit depth, 25 the colour type (0: grey) and 28 the interlace method. The
  // predictor parameters in pictureObject assume exactly this form.
  if (png[24] != 8 || png[25] != 0 || png[28] != 0) throw PrintError("a picture is not 8-bit grey without interlace");
  // Walks the chunks: each is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, hence the
  // 12. The IDAT data, joined in order, makes the single zlib stream.
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = bigEndian(png, at);
    // Compares against the room left instead of adding to `at`, so a huge length cannot wrap the
    // sum.
    if (length > png.size() - at - 12) throw PrintError("a picture's PNG file is cut short");
    if (png.substr(at + 4, 4) == "IDAT") rows.data.append(png.substr(at + 8, length));
    at += 12 + length;
  }
  return rows;
}

}  // namespace

// For a paper of 210 by 297 mm, 210 / 25.4 * 72 = 595.3 rounds to 595 points, and 297 mm rounds to
// 842.
PageGeometry paperGeometry(const Paper& paper) {
  // Whole points, as the papers' sizes are commonly given; the printable
  // area is the table's, from a sixth of an inch in.
  const double margin = kPaperMarginInch * kPointsPerInch;
  return {std::round(paper.widthMm / 25.4 * kPointsPerInch),
          std::round(paper.heightMm / 25.4 * kPointsPerInch),
          margin,
          margin,
          paper.pageWidth,
          paper.pageHeight,
          kLayoutResolution};
}

// A face drawn in the document: its font object, the glyphs used and the
// text each stands for.
struct PdfPrinter::FaceUse {
  const TrueTypeFace* face;
  FallbackFaces* owner;  // subsets it; nullptr: the face itself
  std::string name;      // the resource name, "/F0"
  // Reserved when the face is first used in the document; writeFonts writes it when the document
  // closes.
  std::int32_t object;
  // Maps each glyph id to the character it was drawn for. The map is sorted by id with no
  // duplicates, and writeFonts lists the widths and CMap entries in this order.
  std::map<GlyphId, char32_t> glyphs;
};

// The document being written: one PDF file.
struct PdfPrinter::Document {
  // Without a sink, the bytes are kept in `buffer`.
  explicit Document(PdfFile::Sink sink)
      : file(sink ? std::move(sink) : [this](std::string_view b) { buffer.append(b); }) {}
  // Holds the whole file in one-per-sheet mode; endDoc moves it out and hands it to deliver.
  std::string buffer;
  PdfFile file;
  // Reserved in openDocument, written only by closeDocument once every page and resource is known.
  std::int32_t catalog = 0, pages = 0, info = 0, resources = 0;
  // Page objects in drawing order, for the Pages object's /Kids.
  std::vector<std::int32_t> kids;
  std::deque<FaceUse> faces;  // references to them stay good as faces are added
  std::map<PictureSlot, std::int32_t> pictures;  // raster slot -> image
  std::map<PictureSlot, std::int32_t> forms;     // illustration slot -> form
  std::string title;
  // The page open: its content, and the state it has set.
  bool pageOpen = false;
  std::string content;
};

// Each picture table entry fills its slot: illustrations get a prepared form, the others a PNG. An
// asset the build lacks leaves a null form or an empty PNG.
PdfPrinter::PdfPrinter(Options options, Sink sink, Deliver deliver)
    : options_(std::move(options)),
      sink_(std::move(sink)),
      deliver_(std::move(deliver)),
      sheetFace_(std::string(sheetFace())) {
  for (const PictureEntry& p : kPictures) {
    if (p.kind == PictureKind::Illustration) {
      slots_[p.slot].form = preparedForm(p.asset);
    } else {
      slots_[p.slot].png = preparedPng(p.asset);
    }
  }
}

PdfPrinter::~PdfPrinter() = default;

// Drawing needs an open document with an open page, that is, between beginDoc and endDoc.
void PdfPrinter::requirePage() const {
  if (!doc_ || !doc_->pageOpen) throw PrintError("描画先のページがありません（印刷が始まっていません）。");
}

// The new serial tells cached layouts that this document's fonts have not yet seen their glyphs.
// One-per-sheet mode passes an empty sink so Document keeps the bytes; otherwise they stream to
// the caller's sink. Catalog, pages, info and resources are reserved first, as objects 1 to 4,
// because pages refer to them before they are written.
void PdfPrinter::openDocument(const DocumentTitle& title) {
  ++documentSerial_;
  doc_ = std::make_unique<Document>(options_.documents == Documents::OnePerSheet ? PdfFile::Sink{} : sink_);
  Document& d = *doc_;
  d.catalog = d.file.reserve();
  d.pages = d.file.reserve();
  d.info = d.file.reserve();
  d.resources = d.file.reserve();
  // A file is one document for the whole run; a job is one sheet of it.
  d.title = options_.documents == Documents::OnePerSheet ? title.text() : title.run;
}

// In one-file mode a later job finds the document still open and only adds a page. The title kept
// here is the one endDoc delivers with the sheet.
void PdfPrinter::beginDoc(const DocumentTitle& title) {
  if (failed_) throw PrintError("the PDF was abandoned after a failure");
  if (!doc_) openDocument(title);
  title_ = title;
  openPage();
}

void PdfPrinter::newPage() {
  requirePage();
  closePage();
  openPage();
}

// In one-file mode the document stays open for the next job and is ended by finish. In
// one-per-sheet mode the sheet's file is completed, moved out of the buffer and handed to deliver
// with the job's title.
void PdfPrinter::endDoc() {
  requirePage();
  closePage();
  if (options_.documents == Documents::OnePerSheet) {
    closeDocument();
    std::string pdf = std::move(doc_->buffer);
    doc_.reset();
    if (deliver_) deliver_(std::move(pdf), title_);
  }
}

// Pending strokes and batched texts and pictures are dropped unwritten. A one-per-sheet file is
// simply discarded. A shared file already has bytes in the sink, so it is marked failed, and any
// later beginDoc or finish throws.
void PdfPrinter::abortDoc() {
  strokes_.clear();
  batch_ = PageBatch();
  if (options_.documents == Documents::OnePerSheet) {
    doc_.reset();
  } else if (doc_) {
    doc_->pageOpen = false;
    failed_ = true;
  }
}

// Only one-file mode has work here: it closes a page left open, then writes the fonts, resources
// and trailer. A run that never began has no document and returns at once.
void PdfPrinter::finish() {
  if (failed_) throw PrintError("the PDF was abandoned after a failure");
  if (options_.documents == Documents::OnePerSheet || !doc_) return;
  if (doc_->pageOpen) closePage();
  closeDocument();
  doc_.reset();
}

// At 600 device pixels per inch the scale is 0.12. Pixel (100, 50) lands 12 points right of the
// left margin and 6 points below the top margin, because y is flipped and the origin moved to the
// printable area's top-left corner.
void PdfPrinter::openPage() {
  Document& d = *doc_;
  d.pageOpen = true;
  const PageGeometry& g = options_.page;
  const double scale = kPointsPerInch / g.resolution;
  // Device pixels from the printable area's top-left corner, y downwards.
  d.content = number(scale) + " 0 0 " + number(-scale) + " " + number(g.leftPt) + " " +
              number(g.heightPt - g.topPt) + " cm\n";
}

// strokePath writes any pending strokes after the batch that preceded them; the write then flushes
// whatever is still batched. The content stream and the page object each get a fresh number, and
// every page shares the one resources object.
void PdfPrinter::closePage() {
  strokePath();
  batch_.write(doc_->content);
  Document& d = *doc_;
  d.pageOpen = false;
  std::string entries;
  std::string data = std::move(d.content);
  if (options_.deflate) {
    data = options_.deflate(data);
    entries = "/Filter/FlateDecode";
  }
  const std::int32_t content = d.file.reserve();
  d.file.writeStream(content, entries, data);
  const std::int32_t page = d.file.reserve();
  const PageGeometry& g = options_.page;
  d.file.write(page, "<</Type/Page/Parent " + reference(d.pages) + "/MediaBox[0 0 " + number(g.widthPt) + " " +
                         number(g.heightPt) + "]/Resources " + reference(d.resources) + "/Contents " +
                         reference(content) + ">>");
  d.kids.push_back(page);
  ++pageCount_;
}

// writeFonts runs first because each face's font object was reserved on first use and must be
// written before finish checks that every reserved number was. Fonts are named /F by order of use,
// rasters /I and forms /X by slot, matching the names the content streams use.
void PdfPrinter::closeDocument() {
  Document& d = *doc_;
  writeFonts();
  std::string fonts, objects;
  for (const FaceUse& f : d.faces) fonts += f.name + " " + reference(f.object);
  for (const auto& [slot, object] : d.pictures) objects += "/I" + std::to_string(slot) + " " + reference(object);
  for (const auto& [slot, object] : d.forms) objects += "/X" + std::to_string(slot) + " " + reference(object);
  d.file.write(d.resources, "<</ProcSet[/PDF/Text/ImageB]" + (fonts.empty() ? "" : "/Font<<" + fonts + ">>") +
                                (objects.empty() ? "" : "/XObject<<" + objects + ">>") + ">>");
  std::string kids;
  for (std::int32_t k : d.kids) kids += (kids.empty() ? "" : " ") + reference(k);
  d.file.write(d.pages, "<</Type/Pages/Kids[" + kids + "]/Count " + std::to_string(d.kids.size()) + ">>");
  d.file.write(d.info, "<</Title" + textString(d.title) + "/Producer(hissan)>>");
  d.file.write(d.catalog, "<</Type/Catalog/Pages " + reference(d.pages) +
                              "/ViewerPreferences<</DisplayDocTitle true>>>>");
  d.file.finish(d.catalog, d.info);
}

// The desktop sizes a face so that its ascent and descent come to the
// height asked for; the same here, from the face's own metrics.
void PdfPrinter::setFont(const std::string&, std::int32_t height) {
  // The height asked for is the whole cell, ascent plus descent. With ascent 1100, descent 400 and
  // 1000 units per em the cell is 1.5 em, so a height of 45 gives a 30-pixel font, a baseline 33
  // pixels down and a 45-pixel cell. Heights under 1 count as 1, and the font is at least 1 pixel.
  const FaceMetrics& m = sheetFace_.metrics();
  const double cellPerPixel = double(m.ascent + m.descent) / m.unitsPerEm;
  fontPixels_ = std::max(1, static_cast<int>(std::lround(std::max(1, height) / cellPerPixel)));
  baseline_ = fontPixels_ * double(m.ascent) / m.unitsPerEm;
  cellHeight_ = fontPixels_ * cellPerPixel;
}

// There is one FaceUse per face per document, found by address. A new face gets the next /F name
// and a reserved object number, which writeFonts fills in. The deque keeps earlier FaceUse
// references valid as faces are added.
PdfPrinter::FaceUse& PdfPrinter::faceUse(const TrueTypeFace& face, FallbackFaces* owner) {
  Document& d = *doc_;
  for (FaceUse& f : d.faces) {
    if (f.face == &face) return f;
  }
  const std::string name = "/F" + std::to_string(d.faces.size());
  return d.faces.emplace_back(FaceUse{&face, owner, name, d.file.reserve(), {}});
}

// Layouts are cached by text for the printer's whole life, across documents. Their sizes are in
// ems, so one layout serves any font size.
const PdfPrinter::LaidText& PdfPrinter::layOut(const std::string& text) {
  auto found = texts_.find(text);
  if (found != texts_.end()) return found->second;
  // Each character from the first face that has it; runs of one face.
  LaidText laid;
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char32_t c : decodeUtf8(text)) {
    const TrueTypeFace* face = &sheetFace_;
    FallbackFaces* owner = nullptr;
    // Glyph 0 means the sheet face lacks the character. A fallback face is taken only if it really
    // has a glyph; otherwise glyph 0 stays in the sheet face.
    GlyphId glyph = sheetFace_.glyphFor(c);
    if (glyph == 0 && options_.fallback != nullptr) {
      if (const TrueTypeFace* other = options_.fallback->faceFor(c); other != nullptr && other->glyphFor(c) != 0) {
        face = other;
        owner = options_.fallback;
        glyph = other->glyphFor(c);
      }
    }
    // A new run starts whenever the face changes, so "a", "あ", "b" with only the second from a
    // fallback gives three runs.
    if (laid.runs.empty() || laid.runs.back().face != face) laid.runs.push_back({face, owner, {}, {}});
    LaidText::Run& run = laid.runs.back();
    run.glyphs.emplace_back(glyph, c);
    // Four hex digits per glyph: the two-byte codes that writeFonts' Identity-H fonts read as
    // glyph ids.
    for (int shift = 12; shift >= 0; shift -= 4) run.hex += kHex[glyph >> shift & 0xf];
    const double em = 1.0 / face->metrics().unitsPerEm;
    // Glyphs with an empty box, such as spaces, add to the advance but not to the ink. The box is
    // flipped to y downwards, so the ink's top is minus the glyph's highest point.
    if (const auto box = face->glyphBox(glyph); box[2] > box[0] && box[3] > box[1]) {
      const Area g{laid.advance + box[0] * em, -box[3] * em, laid.advance + box[2] * em, -box[1] * em};
      laid.ink = laid.ink.empty() ? g
                                  : Area{std::min(laid.ink.left, g.left), std::min(laid.ink.top, g.top),
                                         std::max(laid.ink.right, g.right), std::max(laid.ink.bottom, g.bottom)};
    }
    laid.advance += face->advance(glyph) * em;
  }
  return texts_.emplace(text, std::move(laid)).first->second;
}

// Pending strokes go out first, so the white box of this text covers them rather than the reverse.
void PdfPrinter::textOut(std::int32_t x, std::int32_t y, const std::string& text) {
  requirePage();
  strokePath();
  const LaidText& laid = layOut(text);
  Document& d = *doc_;
  // The document's fonts learn a text's glyphs the first time it is drawn.
  if (laid.document != documentSerial_) {
    for (const LaidText::Run& run : laid.runs) {
      FaceUse& use = faceUse(*run.face, run.owner);
      for (const auto& [glyph, c] : run.glyphs) use.glyphs.emplace(glyph, c);
    }
    laid.document = documentSerial_;
  }
  // base is the baseline in device pixels. The ink, stored in ems from the baseline, is scaled by
  // the font size into pixels.
  const double base = y + baseline_, size = fontPixels_;
  const Area ink = laid.ink.empty() ? Area{}
                                    : Area{x + laid.ink.left * size, base + laid.ink.top * size,
                                           x + laid.ink.right * size, base + laid.ink.bottom * size};
  // The white box the text stands on hides whatever was drawn below it.
  const Area box{double(x), double(y), x + laid.advance * size, y + cellHeight_};
  // A single-face text is offered to the batch. If it comes near something already batched, the
  // batch is written and the text is offered again to the emptied batch.
  if (laid.runs.size() == 1) {
    std::string font = faceUse(*laid.runs.front().face, laid.runs.front().owner).name;
    // font becomes the name followed by the size, e.g. "/F0 32", the operand the batch passes to
    // Tf.
    Operands(font) << " " << fontPixels_;
    if (batch_.addText(box, ink, font, x, base, laid.runs.front().hex)) return;
    batch_.write(d.content);
    if (batch_.addText(box, ink, font, x, base, laid.runs.front().hex)) return;
  }
  // A text of several faces (or none) goes as it comes.
  batch_.write(d.content);
  Operands o(d.content);
  o << "1 g\n" << box.left << " " << box.top << " " << box.right - box.left << " " << cellHeight_ << " re f\n0 g\n";
  if (laid.runs.empty()) return;
  o << "BT\n1 0 0 -1 " << x << " " << base << " Tm\n";
  for (const LaidText::Run& run : laid.runs) {
    o << faceUse(*run.face, run.owner).name << " " << fontPixels_ << " Tf<" << run.hex << ">Tj\n";
  }
  o << "ET\n";
}

// There is one image object per slot per document, made on first use. The IDAT data goes in
// unchanged: /Predictor 15 tells the reader that each row begins with a PNG filter byte. Colors,
// BitsPerComponent and Columns must match the 8-bit grey rows that pngRows accepted.
std::int32_t PdfPrinter::pictureObject(PictureSlot slot) {
  Document& d = *doc_;
  if (auto found = d.pictures.find(slot); found != d.pictures.end()) return found->second;
  const PngRows rows = pngRows(slots_[slot].png);
  const std::int32_t object = d.file.reserve();
  d.file.writeStream(object,
                     "/Type/XObject/Subtype/Image/Width " + std::to_string(rows.width) + "/Height " +
                         std::to_string(rows.height) +
                         "/ColorSpace/DeviceGray/BitsPerComponent 8/Interpolate true/Filter/FlateDecode"
                         "/DecodeParms<</Predictor 15/Colors 1/BitsPerComponent 8/Columns " +
                         std::to_string(rows.width) + ">>",
                     rows.data);
  d.pictures.emplace(slot, object);
  return object;
}

// All parts get numbers before any is written, so a part can refer to any other, earlier or later.
// The first part's object is the one the /X name points to.
std::int32_t PdfPrinter::formObject(PictureSlot slot) {
  Document& d = *doc_;
  if (auto found = d.forms.find(slot); found != d.forms.end()) return found->second;
  const PreparedForm* form = slots_[slot].form;
  std::vector<std::int32_t> numbers;
  for (std::size_t k = 0; k < form->count; ++k) numbers.push_back(d.file.reserve());
  for (std::size_t k = 0; k < form->count; ++k) {
    // "@k@" becomes a reference to part k's object.
    const std::string_view value = form->parts[k].value;
    std::string resolved;
    for (std::size_t at = 0; at < value.size();) {
      // Each "@k@" is replaced by part k's reference: with numbers {12, 13}, "@1@" becomes "13 0
      // R". Text between the marks is copied as it stands, and an index past the parts makes
      // numbers.at throw.
      const std::size_t mark = value.find('@', at);
      if (mark == std::string_view::npos) {
        resolved += value.substr(at);
        break;
      }
      const std::size_t end = value.find('@', mark + 1);
      resolved += value.substr(at, mark - at);
      resolved += reference(numbers.at(std::stoul(std::string(value.substr(mark + 1, end - mark - 1)))));
      at = end + 1;
    }
    if (form->parts[k].stream) {
      d.file.writeStream(numbers[k], resolved, form->parts[k].data);
    } else {
      d.file.write(numbers[k], resolved);
    }
  }
  d.forms.emplace(slot, numbers.front());
  return numbers.front();
}

// Strokes go out first; kNoPicture then draws nothing more. Slots outside 1..kPictureSlots use
// slot 0's prepared entry.
void PdfPrinter::stretchPicture(PictureSlot slot, PixelRect r) {
  requirePage();
  strokePath();
  if (slot == kNoPicture) return;
  Document& d = *doc_;
  const std::int32_t w = r.right - r.left, h = r.bottom - r.top;
  const PreparedSlot& prepared = slot >= 1 && slot <= kPictureSlots ? slots_[slot] : slots_[0];
  if (!prepared.png.empty()) {
    // Opaque rows: they cover the rectangle by themselves. Row 0 at the top.
    pictureObject(slot);
    std::string ops;
    // The image's unit square is scaled to w by -h, with its origin at the rectangle's
    // bottom-left; the minus turns it upright in the y-down device space. It is batched, so nearby
    // texts keep their order.
    Operands(ops) << "q " << w << " 0 0 " << -h << " " << r.left << " " << r.bottom << " cm/I" << slot << " Do Q\n";
    batch_.addPicture({double(r.left), double(r.top), double(r.right), double(r.bottom)}, std::move(ops));
    return;
  }
  // Forms are not batched: the batch is written first so that earlier things stay under the white
  // rectangle and the form.
  batch_.write(d.content);
  // Opaque: whatever was under the rectangle is covered, even by an empty slot.
  d.content += "1 g\n" + std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(w) + " " +
               std::to_string(h) + " re f\n0 g\n";
  // A slot with neither a PNG nor a form still leaves its white rectangle.
  const PreparedForm* form = prepared.form;
  if (form == nullptr) return;
  formObject(slot);
  // The form's box onto the rectangle, its y upwards.
  d.content += "q " + number(w / form->width) + " 0 0 " + number(-h / form->height) + " " + std::to_string(r.left) +
               " " + std::to_string(r.bottom) + " cm/X" + std::to_string(slot) + " Do Q\n";
}

// The strokes gathered so far were made with the old pen, so they are written before it changes.
// Widths under 1 become 1.
void PdfPrinter::setPen(PenStyle style, std::int32_t width) {
  strokePath();
  penStyle_ = style;
  penWidth_ = std::max<std::int32_t>(1, width);
}

// Only sets the pen position; nothing is drawn until lineTo.
void PdfPrinter::moveTo(std::int32_t x, std::int32_t y) {
  x_ = x;
  y_ = y;
}

void PdfPrinter::lineTo(std::int32_t x, std::int32_t y) {
  requirePage();
  // A stroke is marked joined when it starts where the previous stroke ended; strokeOperators
  // receives that flag with each stroke.
  const bool joined = !strokes_.empty() && strokes_.back().toX == x_ && strokes_.back().toY == y_;
  strokes_.push_back({x_, y_, x, y, joined});
  x_ = x;
  y_ = y;
}

// The batch came before these strokes, so it is written first. Without an open page the strokes
// are just dropped.
void PdfPrinter::strokePath() {
  if (!strokes_.empty() && doc_ && doc_->pageOpen) {
    batch_.write(doc_->content);  // it came first
    doc_->content += strokeOperators(strokes_, penStyle_, penWidth_);
  }
  strokes_.clear();
}

// For each face used, writes the subset program, its descriptor, the CID font and a ToUnicode
// CMap. Then it writes the Type0 font under the number faceUse reserved.
void PdfPrinter::writeFonts() {
  Document& d = *doc_;
  for (FaceUse& use : d.faces) {
    const TrueTypeFace& face = *use.face;
    const FaceMetrics& m = face.metrics();
    std::set<GlyphId> glyphs;
    for (const auto& [g, c] : use.glyphs) glyphs.insert(g);
    // lastPrograms_ keeps each face's last subset across documents. When the next document uses
    // the same glyphs, the subset and its compressed bytes are reused instead of rebuilt.
    FontProgram& program = lastPrograms_[&face];
    if (program.stream.empty() || program.glyphs != glyphs) {
      // A fallback face is subset by the FallbackFaces that owns it, the sheet face by itself.
      std::string bytes = use.owner != nullptr ? use.owner->subset(face, glyphs) : face.subset(glyphs);
      // Length1 needs the uncompressed size, so it is taken before deflate.
      program.length = bytes.size();
      program.stream = options_.deflate ? options_.deflate(bytes) : std::move(bytes);
      program.glyphs = glyphs;
    }
    // The subset's tag: six letters from the glyphs it keeps, the same for
    // the same glyphs.
    std::uint32_t hash = 2166136261u;
    // An xor then a multiply for each glyph id mixes the whole set into 32 bits. Six base-26
    // digits of the result make the tag, so the same set always yields the same name.
    for (GlyphId g : glyphs) hash = (hash ^ g) * 16777619u;
    std::string tag;
    for (int i = 0; i < 6; ++i, hash /= 26) tag += static_cast<char>('A' + hash % 26);
    const std::string fontName = "/" + tag + "+" + face.postScriptName();
    // PDF font metrics are in thousandths of an em: with 2048 units per em, an advance of 1024
    // becomes 500.
    const auto scaled = [&](double v) { return number(v * 1000 / m.unitsPerEm); };

    const std::int32_t file = d.file.reserve();
    d.file.writeStream(file,
                       "/Length1 " + std::to_string(program.length) + (options_.deflate ? "/Filter/FlateDecode" : ""),
                       program.stream);
    const std::int32_t descriptor = d.file.reserve();
    // Flags 4 marks the font symbolic and 5 adds fixed pitch. The descent is negated because the
    // face stores it as a positive depth, as the sum in setFont shows.
    d.file.write(descriptor, "<</Type/FontDescriptor/FontName" + fontName + "/Flags " +
                                 std::to_string(m.fixedPitch ? 5 : 4) + "/FontBBox[" + scaled(m.bbox[0]) + " " +
                                 scaled(m.bbox[1]) + " " + scaled(m.bbox[2]) + " " + scaled(m.bbox[3]) +
                                 "]/ItalicAngle " + number(m.italicAngle) + "/Ascent " + scaled(m.ascent) +
                                 "/Descent " + scaled(-m.descent) + "/CapHeight " + scaled(m.capHeight) +
                                 "/StemV 80/FontFile2 " + reference(file) + ">>");
    std::string widths;
    // One /W entry per glyph used, written as "id[width]", so only the glyphs the pages show get
    // widths.
    for (const auto& [g, c] : use.glyphs) widths += std::to_string(g) + "[" + scaled(face.advance(g)) + "]";
    const std::int32_t cidFont = d.file.reserve();
    d.file.write(cidFont, "<</Type/Font/Subtype/CIDFontType2/BaseFont" + fontName +
                              "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor " +
                              reference(descriptor) + "/W[" + widths + "]/CIDToGIDMap/Identity>>");
    // Each glyph's text, for searching and copying; a CMap takes at most
    // a hundred entries a block.
    std::string map;
    std::size_t inBlock = 0, mapped = 0;
    for (const auto& [g, c] : use.glyphs) {
      // Each block states its entry count first, the smaller of 100 and the entries left: 250
      // glyphs give blocks of 100, 100 and 50.
      if (inBlock == 0) map += std::to_string(std::min<std::size_t>(100, use.glyphs.size() - mapped)) + " beginbfchar\n";
      ++mapped;
      char code[8];
      // The code is the glyph id itself, since the content streams write glyph ids as the codes.
      std::snprintf(code, sizeof code, "<%04X>", g);
      map.append(code).append("<").append(utf16Hex(std::u32string(1, c))).append(">\n");
      if (++inBlock == 100) {
        map += "endbfchar\n";
        inBlock = 0;
      }
    }
    if (inBlock != 0) map += "endbfchar\n";
    const std::string cmap =
        "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)"
        "/Supplement 0>>def\n/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n<0000><FFFF>\n"
        "endcodespacerange\n" +
        map + "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n";
    const std::int32_t toUnicode = d.file.reserve();
    // The CMap is compressed like the other streams when a deflate is set.
    d.file.writeStream(toUnicode, options_.deflate ? "/Filter/FlateDecode" : "",
                       options_.deflate ? options_.deflate(cmap) : cmap);
    // The Type0 font that the content streams name. Identity-H reads each two-byte code as a CID,
    // and CIDToGIDMap Identity takes the CID as the glyph id.
    d.file.write(use.object, "<</Type/Font/Subtype/Type0/BaseFont" + fontName +
                                 "/Encoding/Identity-H/DescendantFonts[" + reference(cidFont) +
                                 "]/ToUnicode " + reference(toUnicode) + ">>");
  }
}

}  // namespace hissan::pdf
