// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf/pdf_printer.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "pdf/prepared.h"
#include "printing/pictures.h"

namespace hissan::pdf {
namespace {

constexpr double kPointsPerInch = 72;

std::string reference(std::int32_t number) { return std::to_string(number) + " 0 R"; }

std::string_view preparedPng(std::string_view asset) {
  for (const PreparedPicture& p : preparedRasters()) {
    if (p.asset == asset) return p.png;
  }
  return {};
}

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

std::uint32_t bigEndian(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<std::uint8_t>(b[at + i]);
  return v;
}

PngRows pngRows(std::string_view png) {
  if (png.size() < 33 || png.substr(0, 8) != "\x89PNG\r\n\x1a\n" || png.substr(12, 4) != "IHDR") {
    throw PrintError("a picture of the program is not a PNG file");
  }
  PngRows rows{bigEndian(png, 16), bigEndian(png, 20), {}};
  if (png[24] != 8 || png[25] != 0 || png[28] != 0) throw PrintError("a picture is not 8-bit grey without interlace");
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = bigEndian(png, at);
    if (length > png.size() - at - 12) throw PrintError("a picture's PNG file is cut short");
    if (png.substr(at + 4, 4) == "IDAT") rows.data.append(png.substr(at + 8, length));
    at += 12 + length;
  }
  return rows;
}

}  // namespace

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
  std::int32_t object;
  std::map<GlyphId, char32_t> glyphs;
};

// The document being written: one PDF file.
struct PdfPrinter::Document {
  // Without a sink, the bytes are kept in `buffer`.
  explicit Document(PdfFile::Sink sink)
      : file(sink ? std::move(sink) : [this](std::string_view b) { buffer.append(b); }) {}
  std::string buffer;
  PdfFile file;
  std::int32_t catalog = 0, pages = 0, info = 0, resources = 0;
  std::vector<std::int32_t> kids;
  std::deque<FaceUse> faces;  // a text's runs point at them while more are added
  std::map<PictureSlot, std::int32_t> pictures;  // raster slot -> image
  std::map<PictureSlot, std::int32_t> forms;     // illustration slot -> form
  std::string title;
  // The page open: its content, and the state it has set.
  bool pageOpen = false;
  std::string content;
  bool white = false;
  const FaceUse* font = nullptr;
  std::int32_t fontSize = 0;
  std::optional<std::pair<PenStyle, std::int32_t>> pen;
};

PdfPrinter::PdfPrinter(Options options, Sink sink, Deliver deliver)
    : options_(std::move(options)),
      sink_(std::move(sink)),
      deliver_(std::move(deliver)),
      sheetFace_(std::string(sheetFace())) {}

PdfPrinter::~PdfPrinter() = default;

void PdfPrinter::requirePage() const {
  if (!doc_ || !doc_->pageOpen) throw PrintError("描画先のページがありません（印刷が始まっていません）。");
}

void PdfPrinter::openDocument(const DocumentTitle& title) {
  doc_ = std::make_unique<Document>(options_.documents == Documents::OnePerSheet ? PdfFile::Sink{} : sink_);
  Document& d = *doc_;
  d.catalog = d.file.reserve();
  d.pages = d.file.reserve();
  d.info = d.file.reserve();
  d.resources = d.file.reserve();
  // A file is one document for the whole run; a job is one sheet of it.
  d.title = options_.documents == Documents::OnePerSheet ? title.text() : title.run;
}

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

void PdfPrinter::abortDoc() {
  path_.clear();
  if (options_.documents == Documents::OnePerSheet) {
    doc_.reset();
  } else if (doc_) {
    doc_->pageOpen = false;
    failed_ = true;
  }
}

void PdfPrinter::finish() {
  if (failed_) throw PrintError("the PDF was abandoned after a failure");
  if (options_.documents == Documents::OnePerSheet || !doc_) return;
  if (doc_->pageOpen) closePage();
  closeDocument();
  doc_.reset();
}

void PdfPrinter::openPage() {
  Document& d = *doc_;
  d.pageOpen = true;
  d.white = false;
  d.font = nullptr;
  d.pen.reset();
  const PageGeometry& g = options_.page;
  const double scale = kPointsPerInch / g.resolution;
  // Device pixels from the printable area's top-left corner, y downwards.
  d.content = number(scale) + " 0 0 " + number(-scale) + " " + number(g.leftPt) + " " +
              number(g.heightPt - g.topPt) + " cm\n";
}

void PdfPrinter::closePage() {
  strokePath();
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

void PdfPrinter::setFill(bool white) {
  if (doc_->white == white) return;
  doc_->white = white;
  doc_->content += white ? "1 g\n" : "0 g\n";
}

// The desktop sizes a face so that its ascent and descent come to the
// height asked for; the same here, from the face's own metrics.
void PdfPrinter::setFont(const std::string&, std::int32_t height) {
  const FaceMetrics& m = sheetFace_.metrics();
  const double cellPerPixel = double(m.ascent + m.descent) / m.unitsPerEm;
  fontPixels_ = std::max(1, static_cast<int>(std::lround(std::max(1, height) / cellPerPixel)));
  baseline_ = fontPixels_ * double(m.ascent) / m.unitsPerEm;
  cellHeight_ = fontPixels_ * cellPerPixel;
}

PdfPrinter::FaceUse& PdfPrinter::faceUse(const TrueTypeFace& face, FallbackFaces* owner) {
  Document& d = *doc_;
  for (FaceUse& f : d.faces) {
    if (f.face == &face) return f;
  }
  const std::string name = "/F" + std::to_string(d.faces.size());
  return d.faces.emplace_back(FaceUse{&face, owner, name, d.file.reserve(), {}});
}

void PdfPrinter::textOut(std::int32_t x, std::int32_t y, const std::string& text) {
  requirePage();
  strokePath();
  // Each character from the first face that has it; runs of one face.
  struct Run {
    FaceUse* face;
    std::string glyphs;  // hex, four digits a glyph
  };
  std::vector<Run> runs;
  double width = 0;
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char32_t c : decodeUtf8(text)) {
    const TrueTypeFace* face = &sheetFace_;
    FallbackFaces* owner = nullptr;
    GlyphId glyph = sheetFace_.glyphFor(c);
    if (glyph == 0 && options_.fallback != nullptr) {
      if (const TrueTypeFace* other = options_.fallback->faceFor(c); other != nullptr && other->glyphFor(c) != 0) {
        face = other;
        owner = options_.fallback;
        glyph = other->glyphFor(c);
      }
    }
    FaceUse& use = faceUse(*face, owner);
    use.glyphs.emplace(glyph, c);
    if (runs.empty() || runs.back().face != &use) runs.push_back({&use, {}});
    for (int shift = 12; shift >= 0; shift -= 4) runs.back().glyphs += kHex[glyph >> shift & 0xf];
    width += double(face->advance(glyph)) * fontPixels_ / face->metrics().unitsPerEm;
  }
  // The white box the text stands on hides whatever was drawn below it.
  Document& d = *doc_;
  setFill(true);
  d.content += std::to_string(x) + " " + std::to_string(y) + " " + number(width) + " " + number(cellHeight_) + " re f\n";
  setFill(false);
  if (runs.empty()) return;
  d.content += "BT\n1 0 0 -1 " + std::to_string(x) + " " + number(y + baseline_) + " Tm\n";
  for (const Run& run : runs) {
    d.content += run.face->name + " " + std::to_string(fontPixels_) + " Tf<" + run.glyphs + ">Tj\n";
  }
  d.content += "ET\n";
}

std::int32_t PdfPrinter::pictureObject(PictureSlot slot) {
  Document& d = *doc_;
  if (auto found = d.pictures.find(slot); found != d.pictures.end()) return found->second;
  const PngRows rows = pngRows(preparedPng(pictureAt(slot)->asset));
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

std::int32_t PdfPrinter::formObject(PictureSlot slot) {
  Document& d = *doc_;
  if (auto found = d.forms.find(slot); found != d.forms.end()) return found->second;
  const PreparedForm* form = preparedForm(pictureAt(slot)->asset);
  std::vector<std::int32_t> numbers;
  for (std::size_t k = 0; k < form->count; ++k) numbers.push_back(d.file.reserve());
  for (std::size_t k = 0; k < form->count; ++k) {
    // "@k@" becomes a reference to part k's object.
    const std::string_view value = form->parts[k].value;
    std::string resolved;
    for (std::size_t at = 0; at < value.size();) {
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

void PdfPrinter::stretchPicture(PictureSlot slot, PixelRect r) {
  requirePage();
  strokePath();
  if (slot == kNoPicture) return;
  Document& d = *doc_;
  const PictureEntry* entry = pictureAt(slot);
  const std::int32_t w = r.right - r.left, h = r.bottom - r.top;
  const bool raster = entry != nullptr && entry->kind != PictureKind::Illustration && !preparedPng(entry->asset).empty();
  if (raster) {
    // Opaque rows: they cover the rectangle by themselves. Row 0 at the top.
    pictureObject(slot);
    d.content += "q " + std::to_string(w) + " 0 0 " + std::to_string(-h) + " " + std::to_string(r.left) + " " +
                 std::to_string(r.bottom) + " cm/I" + std::to_string(slot) + " Do Q\n";
    return;
  }
  // Opaque: whatever was under the rectangle is covered, even by an empty slot.
  setFill(true);
  d.content += std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(w) + " " +
               std::to_string(h) + " re f\n";
  setFill(false);
  const PreparedForm* form = entry != nullptr ? preparedForm(entry->asset) : nullptr;
  if (form == nullptr) return;
  formObject(slot);
  // The form's box onto the rectangle, its y upwards.
  d.content += "q " + number(w / form->width) + " 0 0 " + number(-h / form->height) + " " + std::to_string(r.left) +
               " " + std::to_string(r.bottom) + " cm/X" + std::to_string(slot) + " Do Q\n";
}

void PdfPrinter::setPen(PenStyle style, std::int32_t width) {
  strokePath();
  penStyle_ = style;
  penWidth_ = std::max<std::int32_t>(1, width);
}

void PdfPrinter::moveTo(std::int32_t x, std::int32_t y) {
  x_ = x;
  y_ = y;
}

// Strokes that go on from where the last one ended stay one subpath, so
// that joins are round and the dots run on round a corner; any other
// stroke starts a subpath of its own, which a PDF dots from its own start.
void PdfPrinter::lineTo(std::int32_t x, std::int32_t y) {
  requirePage();
  if (path_.empty() || pathX_ != x_ || pathY_ != y_) {
    path_ += std::to_string(x_) + " " + std::to_string(y_) + " m ";
  }
  path_ += std::to_string(x) + " " + std::to_string(y) + " l\n";
  x_ = pathX_ = x;
  y_ = pathY_ = y;
}

void PdfPrinter::strokePath() {
  if (path_.empty() || !doc_ || !doc_->pageOpen) {
    path_.clear();
    return;
  }
  Document& d = *doc_;
  const std::pair<PenStyle, std::int32_t> pen{penStyle_, penWidth_};
  if (d.pen != pen) {
    d.pen = pen;
    const std::string w = std::to_string(penWidth_);
    // Dots one pen width long and two apart, with flat ends; solid lines
    // with round ends and joins, so that the bracket's short strokes meet
    // without notches.
    d.content += w + (penStyle_ == PenStyle::Dotted ? " w 0 J 2 j[" + w + " " + std::to_string(2 * penWidth_) + "]0 d\n"
                                                     : " w 1 J 1 j[]0 d\n");
  }
  d.content += path_;
  d.content += "S\n";
  path_.clear();
}

void PdfPrinter::writeFonts() {
  Document& d = *doc_;
  for (FaceUse& use : d.faces) {
    const TrueTypeFace& face = *use.face;
    const FaceMetrics& m = face.metrics();
    std::set<GlyphId> glyphs;
    for (const auto& [g, c] : use.glyphs) glyphs.insert(g);
    const std::string program = use.owner != nullptr ? use.owner->subset(face, glyphs) : face.subset(glyphs);
    // The subset's tag: six letters from the glyphs it keeps, the same for
    // the same glyphs.
    std::uint32_t hash = 2166136261u;
    for (GlyphId g : glyphs) hash = (hash ^ g) * 16777619u;
    std::string tag;
    for (int i = 0; i < 6; ++i, hash /= 26) tag += static_cast<char>('A' + hash % 26);
    const std::string fontName = "/" + tag + "+" + face.postScriptName();
    const auto scaled = [&](double v) { return number(v * 1000 / m.unitsPerEm); };

    const std::int32_t file = d.file.reserve();
    d.file.writeStream(file,
                       "/Length1 " + std::to_string(program.size()) + (options_.deflate ? "/Filter/FlateDecode" : ""),
                       options_.deflate ? options_.deflate(program) : program);
    const std::int32_t descriptor = d.file.reserve();
    d.file.write(descriptor, "<</Type/FontDescriptor/FontName" + fontName + "/Flags " +
                                 std::to_string(m.fixedPitch ? 5 : 4) + "/FontBBox[" + scaled(m.bbox[0]) + " " +
                                 scaled(m.bbox[1]) + " " + scaled(m.bbox[2]) + " " + scaled(m.bbox[3]) +
                                 "]/ItalicAngle " + number(m.italicAngle) + "/Ascent " + scaled(m.ascent) +
                                 "/Descent " + scaled(-m.descent) + "/CapHeight " + scaled(m.capHeight) +
                                 "/StemV 80/FontFile2 " + reference(file) + ">>");
    std::string widths;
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
      if (inBlock == 0) map += std::to_string(std::min<std::size_t>(100, use.glyphs.size() - mapped)) + " beginbfchar\n";
      ++mapped;
      char code[8];
      std::snprintf(code, sizeof code, "<%04X>", g);
      map += code + ("<" + utf16Hex(std::u32string(1, c)) + ">\n");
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
    d.file.writeStream(toUnicode, options_.deflate ? "/Filter/FlateDecode" : "",
                       options_.deflate ? options_.deflate(cmap) : cmap);
    d.file.write(use.object, "<</Type/Font/Subtype/Type0/BaseFont" + fontName +
                                 "/Encoding/Identity-H/DescendantFonts[" + reference(cidFont) +
                                 "]/ToUnicode " + reference(toUnicode) + ">>");
  }
}

}  // namespace hissan::pdf
