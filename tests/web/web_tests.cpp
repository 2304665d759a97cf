// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's engine side, natively: the address's fragment read
// and written back, and the SVG pages carrying every drawing call of a run.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

#include "pdf/prepared.h"
#include "pdf/true_type.h"
#include "pdf/zlib_deflate.h"
#include "printing/run_code.h"
#include "printing/trace.h"
#include "web/panel_json.h"
#include "web/svg_printer.h"
#include "web/tee_printer.h"
#include "web/web_run.h"

using namespace hissan;
using namespace hissan::web;

namespace {

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(Fragment, ReadsEveryKeyAndWritesItBack) {
  std::vector<std::string> problems;
  const Settings s = readFragment(
      "#category=3%2F2&seed=18446744073709551615&draw=2&sheets=2&rows=6&columns=4&name=0&guides=0&illustration=0"
      "&answers=1&key=1&guesses=1&paper=B4&codeline=1",
      problems);
  EXPECT_TRUE(problems.empty());
  const RunChoice& c = s.choice;
  ASSERT_NE(c.category, nullptr);
  EXPECT_EQ(c.category->id, "3/2");
  EXPECT_TRUE(s.seeded);
  EXPECT_EQ(c.seed, std::uint64_t{18446744073709551615u});  // above 2^53, every digit kept
  EXPECT_EQ(c.draw, SetDraw::NoRepeats);
  EXPECT_EQ(c.sheets, 2);
  EXPECT_EQ(c.grid.rows, 6);
  EXPECT_EQ(c.grid.columns, 4);
  EXPECT_FALSE(c.options.name || c.options.guides || c.options.illustration);
  EXPECT_TRUE(c.options.answers && c.key && s.guessesGiven && c.keyGuesses);
  EXPECT_EQ(c.paper->name, "B4");
  EXPECT_TRUE(c.codeOnPages);
  const std::string written = writeFragment(s);
  EXPECT_EQ(written,
            "category=3/2&seed=18446744073709551615&draw=2&sheets=2&rows=6&columns=4&name=0&guides=0&illustration=0"
            "&answers=1&key=1&guesses=1&paper=B4&codeline=1");
  std::vector<std::string> again;
  EXPECT_EQ(writeFragment(readFragment(written, again)), written);
}

TEST(Fragment, BadValuesAreToldAndKeepTheirDefaults) {
  const struct {
    const char* fragment;
    const char* told;
  } cases[] = {
      {"category=nope", "問題の種類「nope」はありません"},
      {"rows=99", "1〜12"},
      {"columns=0", "1〜15"},
      {"sheets=1001", "1〜1000"},
      {"seed=x", "seed は"},
      {"seed=18446744073709551616", "seed は"},  // one past the largest
      {"seed=-1", "seed は"},
      {"guides=maybe", "guides は"},
      {"paper=A9", "用紙「A9」"},
      {"code=2222-8V9F-QP6F-WW", "番号「2222-8V9F-QP6F-WW」は読めません"},  // its check symbol mistyped
      {"code=2222-8V9F-QP6F", "番号「"},
      {"draw=3", "draw は 1 か 2"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> problems;
    const Settings s = readFragment(c.fragment, problems);
    ASSERT_EQ(problems.size(), 1u) << c.fragment;
    EXPECT_NE(problems[0].find(c.told), std::string::npos) << problems[0];
    EXPECT_EQ(writeFragment(s), writeFragment(Settings{})) << c.fragment;
  }
}

// A code stands for its whole run, code line on, as `hissan print --again`
// draws it; keys after it change that run; the run's code is written back.
TEST(Fragment, ACodeAsksForItsRun) {
  std::vector<std::string> problems;
  const Settings s = readFragment("code=2222-8v9f-qp6f-wv", problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(writeFragment(s),
            "category=3/2-2q-k9&seed=42&draw=1&sheets=10&rows=8&columns=4&name=1&guides=0&illustration=1&answers=0"
            "&key=1&guesses=1&paper=A3&codeline=1");
  EXPECT_EQ(codeOf(s), "2222-8V9F-QP6F-WV");
  const Settings one = readFragment("code=2222-8V9F-QP6F-WV&sheets=1", problems);
  EXPECT_EQ(one.choice.sheets, 1);
  EXPECT_EQ(one.choice.seed, std::uint64_t{42});
  // The line carries the code of the run drawn, which now has one sheet.
  EXPECT_NE(traceOf(one).find(codeOf(one).value_or("?")), std::string::npos);
  const Settings without = readFragment("code=2222-8V9F-QP6F-WV&sheets=1&codeline=0", problems);
  EXPECT_FALSE(without.choice.codeOnPages);
  EXPECT_EQ(traceOf(without).find(codeOf(without).value_or("?")), std::string::npos);
  EXPECT_TRUE(problems.empty());
}

// An address names how its set is drawn. One written before sets were drawn
// without repeats names a seed but no draw: its set is drawn each slot
// afresh, the set its code of the first format draws; a press, which has no
// seed yet, draws without repeats, and the address it writes says so.
TEST(Fragment, AnAddressWithoutItsDrawIsOfTheFirstDraw) {
  std::vector<std::string> problems;
  const Settings old = readFragment("category=2-end0&seed=3&codeline=1", problems);
  EXPECT_EQ(old.choice.draw, SetDraw::EachSlotAfresh);
  const std::optional<std::string> code = codeOf(old);
  ASSERT_TRUE(code);
  EXPECT_EQ(std::get<RunChoice>(readRunCode(*code)).draw, SetDraw::EachSlotAfresh);
  EXPECT_EQ(traceOf(old), traceOf(readFragment("code=" + *code, problems)));
  const Settings now = readFragment("category=2-end0&seed=3&draw=2&codeline=1", problems);
  EXPECT_NE(traceOf(now), traceOf(old)) << "2-end0 repeats a problem on the first sheet of seed 3 drawn afresh";
  EXPECT_EQ(std::get<RunChoice>(readRunCode(codeOf(now).value_or(""))).draw, SetDraw::NoRepeats);
  Settings press = readFragment("category=2-end0", problems);
  EXPECT_EQ(press.choice.draw, SetDraw::NoRepeats);
  press.choice.seed = 3;
  press.seeded = true;
  EXPECT_EQ(writeFragment(press).find("&seed=3&draw=2&"), std::string("category=2-end0").size());
  EXPECT_TRUE(problems.empty());
}

// A press's seed is one a code carries; an address's seed beyond them makes
// its set, without a code.
TEST(Fragment, PressesDrawCodableSeeds) {
  std::vector<std::string> problems;
  Settings s = readFragment("category=3/2", problems);
  EXPECT_FALSE(codeOf(s).has_value()) << "no seed drawn yet";
  s.seeded = true;
  for (int i = 0; i < 50; ++i) {
    s.choice.seed = drawSeed();
    ASSERT_LT(s.choice.seed, kRunCodeSeeds);
    EXPECT_TRUE(codeOf(s).has_value()) << s.choice.seed;
  }
  s.choice.seed = kRunCodeSeeds;
  EXPECT_FALSE(codeOf(s).has_value());
}

// Every call of a seeded run reaches the pages: a page per trace page, and
// on it as many pictures, texts and strokes as the trace has.
TEST(SvgPrinter, PagesCarryEveryDrawingCall) {
  std::vector<std::string> problems;
  const Settings s = readFragment("category=3/2&seed=7&sheets=2&answers=1&key=1", problems);
  const std::string trace = traceOf(s);
  SvgPrinter printer(s.choice.paper->pageWidth, s.choice.paper->pageHeight, {"f", 1000, 1160, 288});
  drawRun(s, printer);
  std::vector<std::string> tracePages;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("\"op\":\"begin\"") != std::string::npos || line == "{\"op\":\"newPage\"}") tracePages.emplace_back();
    else tracePages.back() += line + "\n";
  }
  ASSERT_EQ(printer.pages().size(), tracePages.size());
  for (std::size_t i = 0; i < tracePages.size(); ++i) {
    const std::string& svg = printer.pages()[i].svg;
    EXPECT_EQ(count(svg, "<image href=\"asset:"), count(tracePages[i], "\"op\":\"picture\"") - count(tracePages[i], "\"none\""));
    EXPECT_EQ(count(svg, "<text "), count(tracePages[i], "\"op\":\"text\""));
    EXPECT_EQ(count(svg, "L"), count(tracePages[i], "\"op\":\"lineTo\"")) << i;
  }
  EXPECT_EQ(printer.pages().front().title, "hissan Ⅲ÷Ⅱ 1/2");
}

// The page's run, a step at a time on its pages and a trace together, draws
// the run taken at once: the same calls, the same pages, handed out as the
// steps finish them; the progress counts the sheets, then the key's.
TEST(SetRun, StepByStepDrawsTheRunTakenAtOnce) {
  std::vector<std::string> problems;
  const Settings s = readFragment("category=3/2-2q-k1&seed=7&sheets=3&rows=6&columns=4&key=1", problems);
  const FontMetrics font{"f", 1000, 1160, 288};
  SvgPrinter atOnce(s.choice.paper->pageWidth, s.choice.paper->pageHeight, font);
  drawRun(s, atOnce);

  SvgPrinter svg(s.choice.paper->pageWidth, s.choice.paper->pageHeight, font);
  std::ostringstream trace;
  TracePrinter tracer(trace, s.choice.paper->pageWidth, s.choice.paper->pageHeight);
  TeePrinter tee({&svg, &tracer});
  SetRun run(s, tee);
  std::vector<SvgPage> pages;
  std::vector<std::string> progress;
  while (!run.done()) {
    run.step();
    progress.push_back(run.progress() + " " + std::to_string(run.value()) + "/" + std::to_string(run.maximum()));
    for (SvgPage& page : svg.takePages()) pages.push_back(std::move(page));
  }
  EXPECT_EQ(trace.str(), traceOf(s));
  ASSERT_EQ(pages.size(), atOnce.pages().size());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(pages[i].title, atOnce.pages()[i].title) << i;
    EXPECT_EQ(pages[i].svg, atOnce.pages()[i].svg) << i;
  }
  EXPECT_EQ(progress, (std::vector<std::string>{"1 / 3 枚 1/6", "2 / 3 枚 2/6", "3 / 3 枚 3/6", "解答 1 / 3 枚 4/6",
                                                "解答 2 / 3 枚 5/6", "解答 3 / 3 枚 6/6"}));
}

// A run dropped in the middle of its key keeps the sheets handed out and
// aborts the key's document: the trace ends it with an abort.
TEST(SetRun, ARunDroppedInItsKeyAbortsTheKey) {
  std::vector<std::string> problems;
  const Settings s = readFragment("category=2-any&seed=3&sheets=2&key=1", problems);
  std::ostringstream trace;
  {
    TracePrinter tracer(trace, s.choice.paper->pageWidth, s.choice.paper->pageHeight);
    SetRun run(s, tracer);
    for (int i = 0; i < 3; ++i) run.step();
    EXPECT_EQ(run.progress(), "解答 1 / 2 枚");
    EXPECT_FALSE(run.done());
  }
  EXPECT_EQ(count(trace.str(), "\"op\":\"end\""), 2u);
  EXPECT_TRUE(trace.str().ends_with("{\"op\":\"abort\"}\n")) << trace.str().substr(trace.str().size() - 200);
}

// The page's PDF grows a step at a time into the file the run makes drawn
// at once; the preview's pages and the trace are made only when asked for.
TEST(PageRun, ItsPdfGrowsStepByStepIntoTheRunsFile) {
  std::vector<std::string> problems;
  const Settings s = readFragment("category=3/2&seed=7&sheets=3&key=1&paper=B5&codeline=1", problems);
  std::string atOnce;
  {
    pdf::PdfPrinter printer({pdf::paperGeometry(*s.choice.paper), pdf::PdfPrinter::Documents::OnePerRun, pdf::zlibDeflate, nullptr},
                            [&atOnce](std::string_view bytes) { atOnce.append(bytes); });
    drawRun(s, printer);
    printer.finish();
  }
  PageRun run(s, {}, {"f", 1000, 1160, 288}, pdf::zlibDeflate);
  std::vector<std::size_t> grown;
  std::string pieces;
  while (!run.done()) {
    run.step();
    EXPECT_TRUE(run.takePages().empty());
    pieces += run.takePdf();
    grown.push_back(pieces.size());
  }
  EXPECT_EQ(pieces, atOnce);
  EXPECT_TRUE(pieces.starts_with("%PDF-1.7") && pieces.ends_with("%%EOF\n"));
  ASSERT_EQ(grown.size(), 6u);  // three sheets, then their key pages
  EXPECT_TRUE(std::is_sorted(grown.begin(), grown.end()) && grown.front() > 0 && grown[4] < grown[5]) << grown[0];
  EXPECT_TRUE(run.takePdf().empty());
  EXPECT_TRUE(run.trace().empty());

  PageRun shown(s, {.pages = true, .trace = true}, {"f", 1000, 1160, 288}, pdf::zlibDeflate);
  std::size_t pages = 0;
  std::string again;
  while (!shown.done()) {
    shown.step();
    pages += shown.takePages().size();
    again += shown.takePdf();
  }
  EXPECT_EQ(again, atOnce);
  EXPECT_EQ(shown.trace(), traceOf(s));
  EXPECT_EQ(pages, static_cast<std::size_t>(count(shown.trace(), "\"op\":\"begin\"") + count(shown.trace(), "newPage")));
}

// Every text in the sheets, the keys and the code lines of every category
// is drawn from the sheets' face alone: the page has no other face.
TEST(PageRun, EveryCharacterItDrawsIsInTheSheetsFace) {
  struct Texts final : Printer, DrawingSurface {
    std::int32_t pageWidth() override { return kPapers[kDefaultPaper].pageWidth; }
    std::int32_t pageHeight() override { return kPapers[kDefaultPaper].pageHeight; }
    void beginDoc(const DocumentTitle&) override {}
    void newPage() override {}
    void endDoc() override {}
    void abortDoc() override {}
    DrawingSurface& canvas() override { return *this; }
    void setFont(const std::string&, std::int32_t) override {}
    void textOut(std::int32_t, std::int32_t, const std::string& text) override {
      for (char32_t c : pdf::decodeUtf8(text)) drawn.insert(c);
    }
    void stretchPicture(PictureSlot, PixelRect) override {}
    void setPen(PenStyle, std::int32_t) override {}
    void moveTo(std::int32_t, std::int32_t) override {}
    void lineTo(std::int32_t, std::int32_t) override {}
    std::set<char32_t> drawn;
  } texts;
  for (const Category& category : categories()) {
    std::vector<std::string> problems;
    const Settings s = readFragment("category=" + std::string(category.id) +
                                        "&seed=7&sheets=2&answers=1&key=1&guesses=1&codeline=1", problems);
    ASSERT_TRUE(problems.empty()) << category.id;
    drawRun(s, texts);
  }
  const pdf::TrueTypeFace face{std::string(pdf::sheetFace())};
  std::u32string missing;
  for (char32_t c : texts.drawn) {
    if (face.glyphFor(c) == 0) missing += c;
  }
  // The runs drew every kind of text: key headings, descriptions, answers,
  // the code line.
  for (char32_t c : std::u32string(U"解答（）けたまで0123456789-/")) {
    EXPECT_TRUE(texts.drawn.contains(c)) << "U+" << std::hex << static_cast<std::uint32_t>(c) << " not drawn";
  }
  EXPECT_TRUE(missing.empty()) << missing.size() << " characters, the first U+" << std::hex
                               << static_cast<std::uint32_t>(missing.empty() ? 0 : missing[0]);
}

// A saved PDF is named after the category and the set's code, in
// characters every file system and download takes.
TEST(PageRun, PdfFileNamesNameTheSet) {
  const struct {
    const char* fragment;
    const char* name;
  } cases[] = {
      {"category=3/2&seed=7", "hissan_3÷2_"},
      {"category=*/1&seed=7", "hissan_＊÷1_"},
      {"category=*/*&seed=7&sheets=30", "hissan_＊÷＊_"},
      {"category=3/2-2q-k1&seed=7", "hissan_3÷2-2q-k1_"},
      {"category=2-any&seed=7", "hissan_2-any_"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> problems;
    const Settings s = readFragment(c.fragment, problems);
    EXPECT_EQ(pdfFileName(s), std::string(c.name) + codeOf(s).value_or("?") + ".pdf") << c.fragment;
  }
  std::vector<std::string> problems;
  EXPECT_EQ(pdfFileName(readFragment("category=6/4&seed=18446744073709551615", problems)),
            "hissan_6÷4_seed18446744073709551615.pdf");  // beyond the codes' seeds
  EXPECT_EQ(pdfFileName(readFragment("", problems)), "hissan.pdf");
}

TEST(SvgPrinter, AnAbortedDocumentLeavesNoPage) {
  SvgPrinter printer(100, 100, {});
  printer.beginDoc({"a", 1, 2});
  printer.endDoc();
  printer.beginDoc({"a", 2, 2});
  printer.newPage();
  printer.abortDoc();
  ASSERT_EQ(printer.pages().size(), 1u);
  EXPECT_EQ(printer.pages()[0].title, "a 1/2");
}

// The desktop sizes a face so that ascent plus descent is the asked height:
// Klee One's 1160 + 288 units in a 1000 em make 261 pixels a 180 px face.
TEST(SvgPrinter, TextIsSizedAsTheDesktopSizesIt) {
  SvgPrinter printer(100, 100, {"f", 1000, 1160, 288});
  printer.beginDoc({"a", 0, 0});
  printer.setFont("HGS教科書体", 261);
  printer.textOut(10, 20, "7<");
  printer.endDoc();
  EXPECT_NE(printer.pages()[0].svg.find("<text x=\"10\" y=\"228.80\" font-size=\"180\">7&lt;</text>"), std::string::npos)
      << printer.pages()[0].svg;
}

// The page's names for the boxes reach the panel's limits and rules.
TEST(Panel, BoxesAndPresetsKeepThePanelsRules) {
  EXPECT_EQ(presetAfterTyping(3, 2), 0);
  EXPECT_EQ(presetAfterTyping(10, 8), 12);
  EXPECT_EQ(presetAfterTyping(2, 3), 13);  // no preset: その他
  EXPECT_EQ(gridAfterChoosing(2, 3, 9), "{\"rows\":10,\"columns\":5,\"preset\":9}");
  EXPECT_EQ(gridAfterChoosing(2, 3, 13), "{\"rows\":2,\"columns\":3,\"preset\":13}");  // その他 keeps the grid
  const struct {
    const char* key;
    std::int32_t typed, shown;
  } boxes[] = {{"rows", 99, 12}, {"sheets", 0, 1}, {"sheets", 5000, 1000}, {"columns", 16, 15}, {"columns", 7, 7}};
  for (const auto& b : boxes) EXPECT_EQ(clampBox(b.key, b.typed), b.shown) << b.key << " " << b.typed;
}

// Every button, box and option of the panel reaches the page, under the
// names the page's address uses.
TEST(Panel, JsonCarriesThePanel) {
  const std::string json = panelJson();
  EXPECT_EQ(count(json, "\"face\":\""), 29u);
  for (const char* key : {"sheets", "rows", "columns", "name", "guides", "illustration", "answers"})
    EXPECT_NE(json.find(std::string("{\"key\":\"") + key + "\""), std::string::npos) << key;
  EXPECT_NE(json.find("\"window\":{\"left\":0,\"top\":0,\"width\":551,\"height\":545}"), std::string::npos);
  EXPECT_NE(json.find("\"settings\":{\"left\":480,\"top\":8,\"width\":57,\"height\":41}"), std::string::npos);
}

}  // namespace
