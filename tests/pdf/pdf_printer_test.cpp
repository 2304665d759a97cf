// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF writer's documents read back with libqpdf: what each drawing call
// becomes, and that the file holds together.
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "pdf/pdf_printer.h"
#include "pdf/prepared.h"
#include "pdf/zlib_deflate.h"
#include "printing/pictures.h"

namespace hissan::pdf {
namespace {

struct Written {
  std::shared_ptr<QPDF> pdf;
  std::string bytes;

  std::vector<QPDFPageObjectHelper> pages() const { return QPDFPageDocumentHelper(*pdf).getAllPages(); }
  // A page's content, decoded.
  std::string content(std::size_t page) const {
    auto data = pages().at(page).getObjectHandle().getKey("/Contents").getStreamData(qpdf_dl_generalized);
    return std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
  }
  // Objects of a kind (/Image, /Form, /Type0 ...), by their /Subtype.
  std::vector<QPDFObjectHandle> objects(const std::string& subtype) const {
    std::vector<QPDFObjectHandle> found;
    for (QPDFObjectHandle o : pdf->getAllObjects()) {
      QPDFObjectHandle dict = o.isStream() ? o.getDict() : o;
      if (dict.isDictionary() && dict.getKey("/Subtype").isNameAndEquals(subtype)) found.push_back(o);
    }
    return found;
  }
};

Written readBack(std::string bytes) {
  Written w{std::make_shared<QPDF>(), std::move(bytes)};
  w.pdf->setSuppressWarnings(true);
  w.pdf->processMemoryFile("test.pdf", w.bytes.data(), w.bytes.size());
  EXPECT_FALSE(w.pdf->anyWarnings()) << "qpdf found faults in the file";
  return w;
}

using Draw = std::function<void(Printer&, DrawingSurface&)>;

// One document of a page drawn by draw, on A4, compressed as the desktop does.
Written onePage(const Draw& draw, Deflate deflate = zlibDeflate) {
  std::string bytes;
  PdfPrinter printer({paperGeometry(kPapers[0]), PdfPrinter::Documents::OnePerRun, std::move(deflate), nullptr},
                     [&](std::string_view b) { bytes.append(b); });
  printer.beginDoc({"hissan Ⅲ÷Ⅱ", 1, 2});
  draw(printer, printer.canvas());
  printer.endDoc();
  printer.finish();
  return readBack(std::move(bytes));
}

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(PdfPrinter, PlacesThePrintableAreaOnThePaperAndTitlesTheFile) {
  const Written w = onePage([](Printer&, DrawingSurface&) {});
  ASSERT_EQ(w.pages().size(), 1u);
  QPDFObjectHandle box = w.pages()[0].getObjectHandle().getKey("/MediaBox");
  EXPECT_EQ(box.unparse(), "[ 0 0 595 842 ]");
  // 600 dpi device pixels from the corner a sixth of an inch in, y down.
  EXPECT_EQ(w.content(0).substr(0, w.content(0).find('\n')), "0.12 0 0 -0.12 12 830 cm");
  EXPECT_EQ(w.pdf->getTrailer().getKey("/Info").getKey("/Title").getUTF8Value(), "hissan Ⅲ÷Ⅱ");
}

TEST(PdfPrinter, WritesAPictureOnceHoweverOftenItIsDrawn) {
  const PictureSlot three = digitPictureSlot(3), illustration = illustrationSlot(7);
  const Written w = onePage([&](Printer& printer, DrawingSurface& s) {
    s.stretchPicture(three, {100, 200, 201, 342});
    s.stretchPicture(three, {300, 200, 401, 342});
    s.stretchPicture(illustration, {10, 10, 130, 130});
    printer.newPage();
    s.stretchPicture(three, {100, 200, 201, 342});
    s.stretchPicture(illustration, {10, 10, 130, 130});
    s.stretchPicture(kNoPicture, {0, 0, 50, 50});
  });
  auto images = w.objects("/Image");
  ASSERT_EQ(images.size(), 1u);
  QPDFObjectHandle parms = images[0].getDict().getKey("/DecodeParms");
  EXPECT_EQ(parms.getKey("/Predictor").getIntValue(), 15);
  EXPECT_EQ(images[0].getDict().getKey("/ColorSpace").getName(), "/DeviceGray");
  EXPECT_EQ(w.objects("/Form").size(), 1u);
  EXPECT_EQ(count(w.content(0), "/I13 Do"), 2u);
  EXPECT_EQ(count(w.content(1), "/I13 Do"), 1u);
  // Rows top down: the picture's first row at the rectangle's top.
  EXPECT_NE(w.content(0).find("q 101 0 0 -142 100 342 cm/I13 Do Q"), std::string::npos) << w.content(0);
  // The illustration stands on a white box, its form scaled onto the rectangle.
  EXPECT_NE(w.content(0).find("1 g\n10 10 120 120 re f\n0 g\nq 1.333 0 0 -1.333 10 130 cm/X7 Do Q"),
            std::string::npos)
      << w.content(0);
  // The empty slot draws nothing at all.
  EXPECT_EQ(count(w.content(1), " re f"), 1u);
}

TEST(PdfPrinter, DotsEveryStrokeFromItsOwnStartAndJoinsWhatGoesOn) {
  const Written w = onePage([](Printer&, DrawingSurface& s) {
    s.setPen(PenStyle::Dotted, 3);
    s.moveTo(10, 10);
    s.lineTo(10, 100);
    s.moveTo(20, 10);
    s.lineTo(20, 100);
    // A guide: strokes of one length at one pitch along one line.
    for (int y = 200; y < 300; y += 40) {
      s.moveTo(30, y);
      s.lineTo(30, y + 20);
    }
    s.setPen(PenStyle::Solid, 5);
    s.moveTo(50, 50);
    s.lineTo(60, 40);
    s.lineTo(70, 50);
  });
  const std::string c = w.content(0);
  // Each path relative to its first point; each stroke dotted from its own
  // start, a guide as one line whose pattern leaves the gaps between its
  // strokes: 3 on 6 off 3 on 6 off 2 on, then the 20 between strokes.
  EXPECT_NE(c.find("q 1 0 0 1 10 10 cm\n3 w 0 J 2 j\n[3 6]0 d\n0 0 m 0 90 l\n10 0 m 10 90 l\nS\n"
                   "[3 6 3 6 2 20]0 d\n20 190 m 20 290 l\nS\nQ\n"),
            std::string::npos)
      << c;
  EXPECT_NE(c.find("q 1 0 0 1 50 50 cm\n5 w 1 J 1 j\n0 0 m 10 -10 l\n20 0 l\nS\nQ\n"), std::string::npos) << c;
}

TEST(PdfPrinter, NeverMovesAThingPastWhatItComesNear) {
  const PictureSlot two = digitPictureSlot(2);
  const Written w = onePage([&](Printer&, DrawingSurface& s) {
    s.setFont("HGS教科書体", 120);
    s.textOut(1000, 1000, "1");                    // far from the picture: may go before it
    s.stretchPicture(two, {100, 100, 201, 242});
    s.textOut(110, 110, "2");                      // on the picture: must stay after it
  });
  const std::string c = w.content(0);
  const std::size_t picture = c.find("/I12 Do"), farBox = c.find("1000 1000 "), nearBox = c.find("110 110 ");
  ASSERT_NE(picture, std::string::npos);
  EXPECT_LT(farBox, picture) << c;
  EXPECT_GT(nearBox, picture) << c;
}

TEST(PdfPrinter, WritesTextAsGlyphsOfAnEmbeddedSubsetThatReadersCanSearch) {
  const Written w = onePage([](Printer&, DrawingSurface& s) {
    s.setFont("HGS教科書体", 261);
    s.textOut(1000, 2000, "解答 13･･･4");
    s.textOut(1000, 3000, "13");
  });
  auto fonts = w.objects("/Type0");
  ASSERT_EQ(fonts.size(), 1u);
  QPDFObjectHandle font = fonts[0];
  EXPECT_EQ(font.getKey("/Encoding").getName(), "/Identity-H");
  QPDFObjectHandle cid = font.getKey("/DescendantFonts").getArrayItem(0);
  QPDFObjectHandle file = cid.getKey("/FontDescriptor").getKey("/FontFile2");
  ASSERT_TRUE(file.isStream());
  // The subset keeps only what was drawn: far smaller than the whole face.
  const auto program = file.getStreamData(qpdf_dl_generalized);
  EXPECT_LT(program->getSize(), sheetFace().size() / 3);
  // Every glyph drawn maps back to its character.
  const auto map = font.getKey("/ToUnicode").getStreamData(qpdf_dl_generalized);
  const std::string cmap(reinterpret_cast<const char*>(map->getBuffer()), map->getSize());
  for (const char* utf16 : {"<89E3>", "<7B54>", "<0020>", "<0031>", "<0033>", "<FF65>", "<0034>"}) {
    EXPECT_NE(cmap.find(utf16), std::string::npos) << utf16 << " missing from\n" << cmap;
  }
  EXPECT_NE(cmap.find("7 beginbfchar"), std::string::npos) << cmap;  // 解 答 space 1 3 ･ 4
  // Both texts stand on white boxes, then are set at their baselines in
  // one text object, the second placed from the first.
  const std::string c = w.content(0);
  EXPECT_EQ(count(c, " re\n"), 2u);
  EXPECT_EQ(count(c, "BT\n"), 1u) << c;
  EXPECT_NE(c.find("1 0 0 -1 1000 "), std::string::npos) << c;
  EXPECT_NE(c.find("Tj\n0 -1000 Td<"), std::string::npos) << c;
}

TEST(PdfPrinter, OnePerSheetDeliversEachDocumentAndDropsAnAbortedOne) {
  std::vector<std::pair<std::string, DocumentTitle>> delivered;
  PdfPrinter printer({paperGeometry(kPapers[1]), PdfPrinter::Documents::OnePerSheet, zlibDeflate, nullptr}, {},
                     [&](std::string&& pdf, const DocumentTitle& title) { delivered.emplace_back(std::move(pdf), title); });
  for (std::int32_t sheet = 1; sheet <= 3; ++sheet) {
    printer.beginDoc({"hissan mix", sheet, 3});
    printer.canvas().stretchPicture(digitPictureSlot(sheet), {0, 0, 101, 142});
    if (sheet == 2) {
      printer.abortDoc();
    } else {
      printer.endDoc();
    }
  }
  ASSERT_EQ(delivered.size(), 2u);
  EXPECT_EQ(delivered[1].second.sheet, 3);
  for (const auto& [pdf, title] : delivered) {
    const Written w = readBack(pdf);
    EXPECT_EQ(w.pages().size(), 1u);
    EXPECT_EQ(w.objects("/Image").size(), 1u);
    EXPECT_EQ(w.pdf->getTrailer().getKey("/Info").getKey("/Title").getUTF8Value(), title.text());
  }
}

TEST(PdfPrinter, TheSameCallsGiveTheSameBytes) {
  const Draw draw = [](Printer& printer, DrawingSurface& s) {
    s.setFont("FC数字書体05", 120);
    s.textOut(10, 10, "7･･･3");
    s.stretchPicture(illustrationSlot(3), {0, 0, 120, 120});
    printer.newPage();
    s.setPen(PenStyle::Dotted, 2);
    s.moveTo(5, 5);
    s.lineTo(5, 50);
  };
  EXPECT_EQ(onePage(draw).bytes, onePage(draw).bytes);
  // Stored, the streams stand as they are and still make a sound file.
  EXPECT_NE(onePage(draw, Deflate{}).bytes.find("2 w 0 J 2 j\n[2 4]0 d\n0 0 m 0 45 l\nS\n"), std::string::npos);
}

// Finds faces in a font file of the system's, as the desktop does.
class OneFace final : public FallbackFaces {
 public:
  explicit OneFace(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    face_.emplace(bytes.str());
  }
  const TrueTypeFace* faceFor(char32_t c) override { return face_->glyphFor(c) != 0 ? &*face_ : nullptr; }

 private:
  std::optional<TrueTypeFace> face_;
};

TEST(PdfPrinter, TakesACharacterTheFaceLacksFromAFallbackFace) {
  const std::string mincho = "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf";
  if (!std::ifstream(mincho)) GTEST_SKIP() << mincho << " is not installed";
  OneFace fallback(mincho);
  const std::string title = "解答 鬱金香.csv";  // 鬱 is no character the program draws
  std::string bytes;
  PdfPrinter printer({paperGeometry(kPapers[0]), PdfPrinter::Documents::OnePerRun, zlibDeflate, &fallback},
                     [&](std::string_view b) { bytes.append(b); });
  printer.beginDoc({"hissan", 0, 0});
  printer.canvas().setFont("FC数字書体05", 200);
  printer.canvas().textOut(0, 0, title);
  printer.endDoc();
  printer.finish();
  const Written w = readBack(bytes);
  auto fonts = w.objects("/Type0");
  ASSERT_EQ(fonts.size(), 2u);
  EXPECT_NE(fonts[1].getKey("/BaseFont").getName().find("IPAMincho"), std::string::npos);
  // One text, two runs: the face's, then the fallback's, then the face's.
  const std::string c = w.content(0);
  EXPECT_EQ(count(c, "Tj\n"), 3u) << c;
  EXPECT_NE(c.find("/F1 "), std::string::npos);
}

TEST(PdfPrinter, AbortedRunCannotBeFinished) {
  std::string bytes;
  PdfPrinter printer({paperGeometry(kPapers[0]), PdfPrinter::Documents::OnePerRun, {}, nullptr},
                     [&](std::string_view b) { bytes.append(b); });
  printer.beginDoc({"hissan", 1, 1});
  printer.abortDoc();
  EXPECT_THROW(printer.finish(), PrintError);
  EXPECT_THROW(printer.canvas().textOut(0, 0, "1"), PrintError);
}

}  // namespace
}  // namespace hissan::pdf
