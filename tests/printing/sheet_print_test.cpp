// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/sheet_print.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "printing/illustration.h"
#include "printing/pictures.h"
#include "support/recording.h"
#include "printing/sheet_layout.h"
#include "printing_test_support.h"

namespace hissan {
namespace {

using testing::divide;
using testing::kPageHeight;
using testing::kPageWidth;

constexpr SheetOptions kNothing{.name = false, .answers = false, .guides = false, .illustration = false};
constexpr SheetOptions kAllOptions{.name = true, .answers = true, .guides = true, .illustration = true};

// Problem i (1..count) is (29 + i) / 3: distinct answers, two-digit dividends
// and quotients, so the layout is the worked example's.
std::vector<DivisionProblem> numberedSet(std::int32_t count) {
  std::vector<DivisionProblem> set;
  for (std::int32_t i = 1; i <= count; ++i) set.push_back(divide(29 + i, 3));
  return set;
}

struct PrintedRun {
  std::unique_ptr<AppState> state;
  RecordingPrinter printer{kPageWidth, kPageHeight};

  PrintedRun(std::int32_t sheets, std::int32_t rows, std::int32_t columns, const std::vector<DivisionProblem>& set,
      std::vector<std::int32_t> draws = std::vector<std::int32_t>(64, 0))
      : state(testing::makeState(std::move(draws))) {
    testing::setProblems(*state, set);
    state->sheetCount = sheets;
    state->rowsPerSheet = rows;
    state->columnsPerSheet = columns;
  }
  void print(const SheetOptions& options, const PrintRun& run = {}) { Button1Click(*state, printer, options, run); }
};

std::vector<std::string> answerTexts(const std::vector<DrawCall>& calls) {
  std::vector<std::string> texts;
  for (std::size_t i = 1; i < calls.size(); ++i) {
    if (calls[i].op == DrawOp::Text && calls[i - 1].op == DrawOp::Font && calls[i - 1].text == kAnswerFont) {
      texts.push_back(calls[i].text);
    }
  }
  return texts;
}

TEST(AnswerText, QuotientAndRemainder) {
  const std::pair<DivisionProblem, std::string> cases[] = {
      {divide(95, 7), "13･･･4"}, {divide(96, 8), "12"}, {DivisionProblem{}, "0"}, {divide(9999999, 2), "4999999･･･1"}};
  for (const auto& [problem, text] : cases) EXPECT_EQ(answerText(problem), text);
}

// Illustration, name box, then the cells column by column; the worked page.
TEST(Button1Click, SheetOpensWithIllustrationAndNameBox) {
  PrintedRun run(1, 4, 5, numberedSet(20), {12});
  run.print({.name = true, .answers = false, .guides = false, .illustration = true});
  const auto& calls = run.printer.calls();
  ASSERT_GT(calls.size(), 6u);
  const std::vector<DrawCall> opening = {
      DrawCall::begin("hissan 1/1"),
      DrawCall::stretch(illustrationSlot(13), {226, 113, 662, 549}),
      DrawCall::stretch(41, {1200, 226, 1854, 444}),
      DrawCall::stretch(42, {1854, 226, 1905, 444}),
      DrawCall::stretch(43, {4193, 226, 4244, 444}),
      DrawCall::font("HGS教科書体", 261),
  };
  EXPECT_EQ(std::vector<DrawCall>(calls.begin(), calls.begin() + 6), opening);
  EXPECT_EQ(calls.back(), DrawCall::end());

  // Each bracket starts at (x0 + 2 Dh, y0 + 2 Dh): columns outer, rows inner.
  std::vector<DrawCall> brackets;
  for (std::size_t i = 1; i < calls.size(); ++i) {
    if (calls[i - 1] == DrawCall::penOf(PenStyle::Solid, 3)) brackets.push_back(calls[i]);
  }
  std::vector<DrawCall> expected;
  for (std::int32_t c = 1; c <= 5; ++c) {
    for (std::int32_t r = 1; r <= 4; ++r) {
      expected.push_back(DrawCall::moveTo((c - 1) * 892 + 226 + 436, (r - 1) * 1527 + 678 + 436));
    }
  }
  EXPECT_EQ(brackets, expected);
}

// Each option adds its own calls and nothing else.
TEST(Button1Click, EachOptionDrawsItsPart) {
  struct Case {
    const char* what;
    SheetOptions options;
    std::ptrdiff_t illustrations, nameParts, dottedPens, answers;
  };
  const Case cases[] = {
      {"nothing", kNothing, 0, 0, 0, 0},
      {"illustration", {.name = false, .answers = false, .guides = false, .illustration = true}, 1, 0, 0, 0},
      {"name", {.name = true, .answers = false, .guides = false, .illustration = false}, 0, 3, 0, 0},
      {"guides", {.name = false, .answers = false, .guides = true, .illustration = false}, 0, 0, 20, 0},
      {"answers", {.name = false, .answers = true, .guides = false, .illustration = false}, 0, 0, 0, 20},
      {"everything", kAllOptions, 1, 3, 20, 20},
  };
  for (const Case& c : cases) {
    PrintedRun run(1, 4, 5, numberedSet(20), {4});
    run.print(c.options);
    const auto pictures = run.printer.callsOf(DrawOp::Picture);
    const auto count = [&](auto pred) { return std::count_if(pictures.begin(), pictures.end(), pred); };
    EXPECT_EQ(count([](const DrawCall& p) { return p.picture == illustrationSlot(5); }), c.illustrations) << c.what;
    EXPECT_EQ(count([](const DrawCall& p) { return p.picture >= 41 && p.picture <= 43; }), c.nameParts) << c.what;
    EXPECT_EQ(run.printer.count(DrawOp::Pen) - 20, c.dottedPens) << c.what;
    EXPECT_EQ(static_cast<std::ptrdiff_t>(answerTexts(run.printer.calls()).size()), c.answers) << c.what;
  }
}

// Answer of column c, row r at the worked strip's columns and lines, written
// in "FC数字書体05" right after its cell, in cell order.
TEST(Button1Click, AnswerStrip) {
  const auto set = numberedSet(20);
  PrintedRun run(1, 4, 5, set);
  run.print({.name = false, .answers = true, .guides = false, .illustration = false});
  const std::int32_t columnX[] = {332, 1075, 1818, 2561, 3304};
  const std::int32_t lineY[] = {6067, 6252, 6437, 6622};
  std::vector<DrawCall> expected;
  for (std::int32_t c = 1; c <= 5; ++c) {
    for (std::int32_t r = 1; r <= 4; ++r) {
      const DivisionProblem& p = set[static_cast<std::size_t>((r - 1) * 5 + c - 1)];
      const std::string text = std::to_string(p.quotient) + (p.remainder ? "･･･" + std::to_string(p.remainder) : "");
      expected.push_back(DrawCall::textAt(columnX[c - 1], lineY[r - 1], text));
    }
  }
  std::vector<DrawCall> written;
  const auto& calls = run.printer.calls();
  for (std::size_t i = 1; i < calls.size(); ++i) {
    if (calls[i - 1] == DrawCall::font(kAnswerFont, 106)) {
      written.push_back(calls[i]);
      // the cell's bar comes right before
      EXPECT_EQ(calls[i - 2].op, DrawOp::LineTo);
    }
  }
  EXPECT_EQ(written, expected);
}

// One document per sheet, a fresh illustration each, numbers continuing from
// sheet to sheet and wrapping past the end of the set.
TEST(Button1Click, OneDocumentPerSheet) {
  PrintedRun run(3, 2, 2, numberedSet(10), {0, 5, 31});
  run.print(kAllOptions, {.title = "Ⅲ÷Ⅱ", .afterSheet = {}});
  const auto docs = run.printer.documents();
  ASSERT_EQ(docs.size(), 3u);
  EXPECT_EQ(run.printer.count(DrawOp::Begin), 3);
  EXPECT_EQ(run.printer.count(DrawOp::End), 3);
  const PictureSlot illustrations[] = {1, 6, 50};
  // column 1 rows 1-2, then column 2 rows 1-2: numbers 1 3 2 4, 5 7 6 8, 9 1 10 2
  const std::vector<std::vector<std::int32_t>> numbers = {{1, 3, 2, 4}, {5, 7, 6, 8}, {9, 1, 10, 2}};
  for (std::size_t s = 0; s < 3; ++s) {
    EXPECT_EQ(docs[s].front(), DrawCall::begin("Ⅲ÷Ⅱ " + std::to_string(s + 1) + "/3"));
    EXPECT_EQ(docs[s].back(), DrawCall::end());
    EXPECT_EQ(docs[s][1].picture, illustrations[s]) << "sheet " << s + 1;
    std::vector<std::string> expected;
    for (const std::int32_t k : numbers[s]) expected.push_back(answerText(run.state->problems.slot(k)));
    EXPECT_EQ(answerTexts(docs[s]), expected) << "sheet " << s + 1;
  }
}

TEST(Button1Click, NoSheetsNoCalls) {
  for (const std::int32_t sheets : {0, -1}) {
    PrintedRun run(sheets, 4, 5, numberedSet(20));
    run.print(kAllOptions);
    EXPECT_TRUE(run.printer.calls().empty()) << sheets;
  }
}

// A failure while a document is open aborts that document and propagates;
// no later sheet is begun. A failure to begin aborts nothing.
TEST(Button1Click, FailureAbortsTheOpenDocument) {
  PrintedRun clean(3, 4, 5, numberedSet(20));
  clean.print(kAllOptions);
  const std::size_t perSheet = clean.printer.documents().front().size();

  struct Case {
    const char* what;
    std::size_t failAt;
    std::vector<std::size_t> docSizes;  // calls per document, Abort included
  };
  const Case cases[] = {
      {"first begin", 0, {}},
      {"second begin", perSheet, {perSheet}},
      {"mid second sheet", perSheet + 40, {perSheet, 41}},
      {"first end", perSheet - 1, {perSheet}},  // the End replaced by the Abort
  };
  for (const Case& c : cases) {
    PrintedRun run(3, 4, 5, numberedSet(20));
    run.printer.failAtCall(c.failAt, "printer gone");
    try {
      run.print(kAllOptions);
      ADD_FAILURE() << c.what << ": no exception";
    } catch (const PrintError& e) {
      EXPECT_STREQ(e.what(), "printer gone") << c.what;
    }
    const auto docs = run.printer.documents();
    ASSERT_EQ(docs.size(), c.docSizes.size()) << c.what;
    for (std::size_t d = 0; d < docs.size(); ++d) EXPECT_EQ(docs[d].size(), c.docSizes[d]) << c.what;
    const bool aborted = c.failAt != 0 && c.failAt != perSheet;
    EXPECT_EQ(run.printer.count(DrawOp::Abort), aborted ? 1 : 0) << c.what;
    if (aborted) {
      EXPECT_EQ(run.printer.calls().back(), DrawCall::abort()) << c.what;
    }
  }
}

// Not only printer errors: anything thrown inside a document aborts it.
TEST(Button1Click, OtherFailureAbortsToo) {
  PrintedRun run(2, 4, 5, numberedSet(20), {3});  // no draw left for sheet 2's illustration
  EXPECT_THROW(run.print(kAllOptions), std::logic_error);
  const auto docs = run.printer.documents();
  ASSERT_EQ(docs.size(), 2u);
  EXPECT_EQ(docs[0].back(), DrawCall::end());
  EXPECT_EQ(docs[1], (std::vector<DrawCall>{DrawCall::begin("hissan 2/2"), DrawCall::abort()}));
}

TEST(Button1Click, AfterSheetCanStopTheRun) {
  PrintedRun run(5, 4, 5, numberedSet(20));
  std::vector<std::pair<std::int32_t, std::int32_t>> seen;
  PrintRun options;
  options.afterSheet = [&](std::int32_t s, std::int32_t n) {
    seen.emplace_back(s, n);
    return s < 2;
  };
  run.print(kNothing, options);
  EXPECT_EQ(seen, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 5}, {2, 5}}));
  EXPECT_EQ(run.printer.documents().size(), 2u);
  EXPECT_EQ(run.printer.calls().back(), DrawCall::end());
}

// Every sheet is laid out for the page size the printer reports then.
TEST(Button1Click, EachSheetUsesThePageSizeOfItsTime) {
  PrintedRun run(2, 4, 5, numberedSet(20));
  PrintRun options;
  options.afterSheet = [&](std::int32_t, std::int32_t) {
    run.printer.setPageSize(2400, 3400);
    return true;
  };
  run.print({.name = false, .answers = false, .guides = false, .illustration = true}, options);
  const auto docs = run.printer.documents();
  ASSERT_EQ(docs.size(), 2u);
  EXPECT_EQ(docs[0][1].rect, (PixelRect{226, 113, 662, 549}));
  EXPECT_EQ(docs[1][1].rect, (PixelRect{113, 56, 113 + 218, 56 + 218}));
}

// Row counts the window never sends are clamped, and the cells follow.
TEST(Button1Click, OutOfRangeRowsAreClamped) {
  const std::pair<std::int32_t, std::ptrdiff_t> cases[] = {{0, 1}, {-4, 1}, {99, 12}};
  for (const auto& [rows, printedRows] : cases) {
    PrintedRun run(1, rows, 3, numberedSet(20));
    run.print(kNothing);
    EXPECT_EQ(run.printer.count(DrawOp::Pen), printedRows * 3) << rows;
    EXPECT_EQ(run.state->rowsPerSheet, printedRows) << rows;
  }
}

// With 4-digit divisors and one column nothing falls off the left edge, and
// the illustration, name box and answers stay where they were.
TEST(Button1Click, WideDivisorsStayOnThePage) {
  PrintedRun run(1, 4, 1, {divide(123456, 1234), divide(99999, 9999)}, {0});
  run.print(kAllOptions);
  std::int32_t left = kPageWidth;
  for (const DrawCall& c : run.printer.calls()) {
    if (c.op == DrawOp::Picture) left = std::min(left, c.rect.left);
    if (c.op == DrawOp::Text || c.op == DrawOp::MoveTo || c.op == DrawOp::LineTo) {
      EXPECT_GE(c.x, 0) << c;
    }
  }
  EXPECT_EQ(left, 0);
  const auto& calls = run.printer.calls();
  EXPECT_EQ(calls[1].rect.left, 226);  // illustration at M
  const SheetMetrics m = computeSheetMetrics(*run.state, kPageWidth, kPageHeight, true);
  EXPECT_EQ(answerTexts(calls).size(), 4u);
  EXPECT_EQ(run.printer.callsOf(DrawOp::Text).back().x, m.margin + m.answerFontHeight);
}

// An empty set prints the zero-filled slot 1 everywhere: a 0 divisor, no
// dividend digits, the answer "0".
TEST(Button1Click, EmptySet) {
  PrintedRun run(2, 4, 5, {});
  run.print(kAllOptions);
  EXPECT_EQ(run.printer.documents().size(), 2u);
  const auto answers = answerTexts(run.printer.calls());
  EXPECT_EQ(answers, std::vector<std::string>(40, "0"));
  EXPECT_EQ(run.printer.count(DrawOp::Picture), 2 * (1 + 3 + 20));
}

}  // namespace
}  // namespace hissan
