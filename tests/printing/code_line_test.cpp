// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The run's code line at the bottom of its sheets and key pages.
#include "printing/code_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "printing/digit_drawing.h"
#include "printing/print_run.h"
#include "printing_test_support.h"
#include "problems/categories.h"

namespace hissan {
namespace {


const std::string kLine = "Ⅲ÷Ⅱ  2244-7CMX-XBRC-KK";

struct Case {
  const char* category;
  std::int32_t rows;
  std::int32_t columns;
  SheetOptions options;
  std::int32_t width;
  std::int32_t height;
  std::int32_t resolution;
};

constexpr SheetOptions kEverything{true, true, true, true};
constexpr SheetOptions kBare{false, false, false, false};

// Portrait A4, B5 and Letter printable areas at their printers' resolutions,
// the densest and the sparsest grids, with and without the answer strip.
const std::vector<Case> kCases = {
    {"3/2", 4, 5, kEverything, 4800, 6800, 600},  {"3/2", 12, 15, kEverything, 4800, 6800, 600},
    {"2-any", 1, 1, kEverything, 4800, 6800, 600},  {"4/2", 6, 3, kBare, 2000, 2900, 300},
    {"2-any", 12, 15, kBare, 2000, 2900, 300},      {"5/3", 7, 4, kEverything, 4000, 5900, 600},
    {"3/2-1q-k9", 5, 5, kEverything, 4900, 6400, 600}, {"6/1", 12, 1, kEverything, 9600, 13600, 1200},
};

// The run of a case, with the code line given, every sheet and its key.
std::unique_ptr<RecordingPrinter> printed(const Case& c, const std::string& line, std::int32_t pageHeight,
                                          std::int32_t sheets = 3) {
  auto printer = std::make_unique<RecordingPrinter>(c.width, pageHeight);
  printer->setResolution(c.resolution);
  AppState state(makeSeededRandomSource(11));
  findCategory(c.category)->generate(state.problems);
  state.rowsPerSheet = c.rows;
  state.columnsPerSheet = c.columns;
  state.sheetCount = sheets;
  PrintRun run;
  run.parts.key = true;
  run.keyGuesses = true;
  run.codeLine = line;
  Button1Click(state, *printer, c.options, run);
  return printer;
}

// The pages of a run: each sheet's document, then each page of the key.
std::vector<std::vector<DrawCall>> pagesOf(const RecordingPrinter& printer) {
  std::vector<std::vector<DrawCall>> pages;
  for (const DrawCall& call : printer.calls()) {
    if (call.op == DrawOp::Begin || call.op == DrawOp::NewPage) pages.emplace_back();
    if (call.op == DrawOp::Text || call.op == DrawOp::Font || call.op == DrawOp::Picture ||
        call.op == DrawOp::MoveTo || call.op == DrawOp::LineTo) {
      pages.back().push_back(call);
    }
  }
  return pages;
}

// How far down a call reaches, with the font in force for a text.
std::int32_t bottomOf(const DrawCall& call, std::int32_t fontHeight) {
  switch (call.op) {
    case DrawOp::Text: return call.y + fontHeight;
    case DrawOp::Picture: return call.rect.bottom;
    default: return call.y;
  }
}

// On every sheet and key page: the line once, at the left margin, its box
// ending at the page's bottom edge, in the answers' font; everything else
// above the free room over it.
TEST(CodeLine, StandsOncePerPageBelowEverythingElse) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.category) + " " + std::to_string(c.rows) + "x" + std::to_string(c.columns) + " on " +
                 std::to_string(c.width) + "x" + std::to_string(c.height));
    const auto printer = printed(c, kLine, c.height);
    const CodeLineBand band = codeLineBand(kLine, c.height, c.resolution);
    const auto pages = pagesOf(*printer);
    ASSERT_GE(pages.size(), 6u);  // three sheets, at least a key page each
    std::vector<std::string> numbers;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      std::int32_t font = 0;
      std::int32_t lowest = 0;
      std::vector<DrawCall> lines;
      for (const DrawCall& call : pages[p]) {
        if (call.op == DrawOp::Font) font = call.size;
        if (call.op == DrawOp::Text && call.text.starts_with(kLine)) {
          lines.push_back(call);
          EXPECT_EQ(font, band.fontHeight);
          continue;
        }
        if (call.op != DrawOp::Font) lowest = std::max(lowest, bottomOf(call, font));
      }
      ASSERT_EQ(lines.size(), 1u) << "page " << p;
      numbers.push_back(lines[0].text.substr(kLine.size()));
      EXPECT_EQ(lines[0].x, band.layoutHeight / 30);  // the margin of the sheet above it
      EXPECT_EQ(lines[0].y + band.fontHeight, c.height);
      EXPECT_LE(lowest, band.top - band.fontHeight / 2) << "page " << p;
    }
    // The sheets, then the key's pages with the number of the sheet they
    // answer (a split key repeats it).
    std::vector<std::string> expected = {"  1/3", "  2/3", "  3/3"};
    for (const char* sheet : {"  1/3", "  2/3", "  3/3"}) {
      const auto pagesOfSheet = std::count(numbers.begin() + 3, numbers.end(), sheet);
      EXPECT_GE(pagesOfSheet, 1) << sheet;
      expected.insert(expected.end(), static_cast<std::size_t>(pagesOfSheet), sheet);
    }
    EXPECT_EQ(numbers, expected);
  }
}

// The sheet and its key are those of a page as tall as the room above the
// line: the line adds its own two calls and moves nothing else but by the
// shorter page.
TEST(CodeLine, LaysTheSheetOutAboveIt) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.category) + " " + std::to_string(c.rows) + "x" + std::to_string(c.columns));
    const CodeLineBand band = codeLineBand(kLine, c.height, c.resolution);
    ASSERT_LT(band.layoutHeight, c.height);
    std::vector<DrawCall> withLine = printed(c, kLine, c.height)->calls();
    for (auto call = withLine.begin(); call != withLine.end();) {
      const bool line = call->op == DrawOp::Text && call->text.starts_with(kLine);
      if (line) {
        ASSERT_NE(call, withLine.begin());
        ASSERT_EQ(*std::prev(call), DrawCall::font(kAnswerFont, band.fontHeight));
        call = withLine.erase(std::prev(call), std::next(call));
      } else {
        ++call;
      }
    }
    EXPECT_EQ(withLine, printed(c, "", band.layoutHeight)->calls());
  }
}

TEST(CodeLine, EmptyLineTakesNoRoom) {
  const CodeLineBand band = codeLineBand("", 6800, 600);
  EXPECT_EQ(band.fontHeight, 0);
  EXPECT_EQ(band.layoutHeight, 6800);
  RecordingPrinter printer(4800, 6800);
  drawCodeLine(printer, band, 226, codeLineText("", 1, 2));
  EXPECT_TRUE(printer.calls().empty());
}

// About 3 mm of type at the printer's resolution, less on a small page.
TEST(CodeLine, SizeFollowsTheResolution) {
  EXPECT_EQ(codeLineBand(kLine, 6800, 600).fontHeight, 71);
  EXPECT_EQ(codeLineBand(kLine, 13600, 1200).fontHeight, 142);
  EXPECT_EQ(codeLineBand(kLine, 800, 600).fontHeight, 20);
  EXPECT_EQ(codeLineBand(kLine, 10, 600).fontHeight, 1);
}

TEST(CodeLine, NamesTheCategoryByCaptionOrDescription) {
  EXPECT_EQ(codeLine(*findCategory("3/2"), "2244-7CMX-XBRC-KK"), "Ⅲ÷Ⅱ  2244-7CMX-XBRC-KK");
  const Category& drill = *findCategory("3/2-1q-k9");
  ASSERT_TRUE(drill.caption.empty());
  EXPECT_EQ(codeLine(drill, "X"), std::string(drill.description) + "  X");
  EXPECT_EQ(codeLineText("Ⅲ÷Ⅱ  2244", 2, 30), "Ⅲ÷Ⅱ  2244  2/30");
}

}  // namespace
}  // namespace hissan
