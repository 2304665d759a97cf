// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The answer key as it reaches the printer: one document after the sheets,
// its pages, and in every cell a label and the working, read back from the
// recorded pictures and lines (not from the layout's own numbers).

#include "printing/key_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>

#include "printing/pictures.h"
#include "printing/sheet_print.h"
#include "problems/categories.h"
#include "problems/guesses.h"
#include "printing_test_support.h"

namespace hissan {
namespace {

using testing::divide;
using testing::kPageHeight;
using testing::kPageWidth;

constexpr SheetOptions kPlain{.name = false, .answers = false, .guides = false, .illustration = false};

// Every shape of the button glyphs, zeros inside and at the end, one- to
// four-digit divisors, seven-digit dividends, exact and with remainder.
std::vector<DivisionProblem> shapes() {
  return {divide(95, 7),     divide(78, 3),       divide(84, 4),       divide(82, 4),      divide(175, 3),
          divide(154, 7),    divide(126, 3),      divide(243, 6),      divide(987, 4),     divide(842, 4),
          divide(618, 3),    divide(803, 4),      divide(23, 4),       divide(5, 7),       divide(47, 93),
          divide(952, 17),   divide(7777, 123),   divide(1234567, 1234), divide(9000090, 9), divide(9999999, 2)};
}

std::string labelOf(const DivisionProblem& p) {
  return std::to_string(p.dividend) + "÷" + std::to_string(p.divisor) + "＝" + std::to_string(p.quotient) +
         (p.remainder != 0 ? "あまり" + std::to_string(p.remainder) : "");
}

// One cell as recorded: its label and what was drawn after it.
struct Cell {
  DrawCall label;
  std::vector<PixelRect> digits;   // handwritten digit pictures
  std::vector<PixelPoint> moves;   // where each line starts
  std::vector<PixelPoint> points;  // every point a line touches
  std::vector<std::pair<PixelPoint, PixelPoint>> lines;  // each line drawn, from and to
  std::vector<DrawCall> guesses;   // texts in the key's font after the label
  std::int32_t guessHeight = 0;
};
struct Page {
  std::string heading;
  std::vector<Cell> cells;
};

bool isDigitPicture(PictureSlot slot) {
  const PictureEntry* entry = pictureAt(slot);
  return entry != nullptr && entry->kind == PictureKind::Digit;
}

// The pages of a key document: a heading, then a cell at every label.
std::vector<Page> pagesOf(const std::vector<DrawCall>& document) {
  std::vector<Page> pages(1);
  DrawCall font;
  for (const DrawCall& c : document) {
    if (c.op == DrawOp::NewPage) pages.emplace_back();
    if (c.op == DrawOp::Font) font = c;
    Page& page = pages.back();
    if (c.op == DrawOp::Text && page.heading.empty()) {
      page.heading = c.text;
    } else if (c.op == DrawOp::Text && c.text.find("＝") != std::string::npos) {
      page.cells.push_back({c, {}, {}, {}, {}, {}, 0});
    } else if (!page.cells.empty() && c.op == DrawOp::Text && font.text == kKeyFont) {
      page.cells.back().guesses.push_back(c);
      page.cells.back().guessHeight = font.size;
    } else if (!page.cells.empty() && c.op == DrawOp::Picture && isDigitPicture(c.picture)) {
      page.cells.back().digits.push_back(c.rect);
    } else if (!page.cells.empty() && (c.op == DrawOp::MoveTo || c.op == DrawOp::LineTo)) {
      Cell& cell = page.cells.back();
      if (c.op == DrawOp::LineTo && !cell.points.empty()) cell.lines.push_back({cell.points.back(), {c.x, c.y}});
      cell.points.push_back({c.x, c.y});
      if (c.op == DrawOp::MoveTo) cell.moves.push_back({c.x, c.y});
    }
  }
  return pages;
}

std::int32_t digitsOf(std::int32_t v) { return static_cast<std::int32_t>(std::to_string(v).size()); }

std::int32_t nonZeroDigits(std::int32_t v) {
  const std::string s = std::to_string(v);
  return static_cast<std::int32_t>(std::count_if(s.begin(), s.end(), [](char ch) { return ch != '0'; }));
}

// The box a cell may use: up to the next column's label and the next
// row's, or the page's right margin and bottom for the last ones.
struct Box {
  std::int32_t left, top, right, bottom;
  bool holds(PixelPoint p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
  bool holds(const PixelRect& r) const { return holds(PixelPoint{r.left, r.top}) && holds(PixelPoint{r.right, r.bottom}); }
};

std::int32_t nextAfter(const std::set<std::int32_t>& values, std::int32_t v, std::int32_t otherwise) {
  const auto it = values.upper_bound(v);
  return it == values.end() ? otherwise : *it;
}

// Checks one cell against its problem: rows a digit height apart, one more
// for every product and difference, every digit of the working in a column
// of the dividend, the bars just above a working row, all inside the box.
void checkCell(const Cell& cell, const DivisionProblem& p, const Box& box) {
  SCOPED_TRACE(cell.label.text);
  std::vector<PixelPoint> strikes;
  ASSERT_FALSE(cell.digits.empty());
  const std::int32_t kh = cell.digits.front().bottom - cell.digits.front().top;
  std::map<std::int32_t, std::vector<PixelRect>> rows;  // by top
  for (const PixelRect& r : cell.digits) {
    EXPECT_EQ(r.bottom - r.top, kh);
    EXPECT_TRUE(box.holds(r)) << r.left << ',' << r.top << " outside the cell";
    rows[r.top].push_back(r);
  }
  ASSERT_EQ(static_cast<std::int32_t>(rows.size()), 2 + 2 * (p.quotient == 0 ? 0 : nonZeroDigits(p.quotient)));
  std::vector<std::int32_t> tops;
  for (const auto& [top, row] : rows) tops.push_back(top);
  for (std::size_t i = 1; i < tops.size(); ++i) EXPECT_EQ(tops[i] - tops[i - 1], kh) << "row " << i;
  EXPECT_GT(tops.front(), cell.label.y) << "the working starts below its label";

  // The dividend: the last digits of the second row (the divisor before them).
  std::vector<PixelRect> second = rows[tops[1]];
  std::sort(second.begin(), second.end(), [](const auto& a, const auto& b) { return a.left < b.left; });
  const std::int32_t n = digitsOf(p.dividend);
  ASSERT_EQ(static_cast<std::int32_t>(second.size()), n + digitsOf(p.divisor));
  std::set<std::pair<std::int32_t, std::int32_t>> columns;
  for (std::int32_t k = digitsOf(p.divisor); k < n + digitsOf(p.divisor); ++k) {
    columns.insert({second[static_cast<std::size_t>(k)].left, second[static_cast<std::size_t>(k)].right});
  }
  for (std::size_t i = 0; i < tops.size(); ++i) {
    if (i == 1) continue;
    for (const PixelRect& r : rows[tops[i]]) EXPECT_TRUE(columns.contains({r.left, r.right})) << "row " << i;
  }
  EXPECT_EQ(rows[tops[0]].size(), std::size_t(digitsOf(p.quotient))) << "the quotient without leading zeros";

  // Lines: a stroke through every guess, above the quotient; the bracket
  // with the bar over the dividend; one bar per product, 2 pixels above the
  // row after it.
  std::vector<PixelPoint> moves;
  for (const PixelPoint& m : cell.moves) (m.y < tops.front() ? strikes : moves).push_back(m);
  ASSERT_EQ(cell.guesses.size(), strikes.size()) << "one stroke per guess";
  ASSERT_EQ(moves.size(), 1 + rows.size() / 2 - 1);
  for (std::size_t k = 1; k < moves.size(); ++k) {
    const std::int32_t y = moves[k].y;
    EXPECT_TRUE(std::find(tops.begin() + 3, tops.end(), y + 2) != tops.end()) << "bar at " << y;
  }
  for (const PixelPoint& point : cell.points) EXPECT_TRUE(box.holds(point)) << point.x << ',' << point.y;
  for (const DrawCall& guess : cell.guesses) {
    EXPECT_TRUE(box.holds(PixelPoint{guess.x, guess.y})) << guess.text;
    EXPECT_LE(guess.y + cell.guessHeight, tops.front()) << "guesses stand above the quotient";
  }
}

struct KeyRunOf {
  std::unique_ptr<AppState> state = testing::makeState();
  RecordingPrinter printer{kPageWidth, kPageHeight};

  KeyRunOf(std::int32_t sheets, std::int32_t rows, std::int32_t columns, const std::vector<DivisionProblem>& set) {
    testing::setProblems(*state, set);
    state->sheetCount = sheets;
    state->rowsPerSheet = rows;
    state->columnsPerSheet = columns;
  }
  void print(const SheetOptions& options, bool key) {
    PrintRun run;
    run.parts.key = key;
    Button1Click(*state, printer, options, run);
  }
  std::vector<DrawCall> keyDocument() const { return printer.documents().back(); }
};

// Checks every page of one sheet's key: labels on a grid, the problems of
// the sheet in their places, every cell as checkCell wants it.
void checkKeyPages(const std::vector<Page>& pages, const std::vector<DivisionProblem>& set, std::int32_t rows,
                   std::int32_t columns, std::int32_t firstSlot) {
  std::int32_t row = 0;
  for (const Page& page : pages) {
    std::set<std::int32_t> xs, ys;
    for (const Cell& cell : page.cells) {
      xs.insert(cell.label.x);
      ys.insert(cell.label.y);
    }
    EXPECT_EQ(static_cast<std::int32_t>(xs.size()), columns);
    EXPECT_EQ(page.cells.size(), xs.size() * ys.size()) << "one label per column and row";
    for (const Cell& cell : page.cells) {
      const auto c = static_cast<std::int32_t>(std::distance(xs.begin(), xs.find(cell.label.x)));
      const auto r = row + static_cast<std::int32_t>(std::distance(ys.begin(), ys.find(cell.label.y)));
      const auto slot = static_cast<std::size_t>((firstSlot - 1 + r * columns + c) % std::ssize(set));
      EXPECT_EQ(cell.label.text, labelOf(set[slot])) << "row " << r + 1 << ", column " << c + 1;
      const Box box{cell.label.x, cell.label.y, nextAfter(xs, cell.label.x, kPageWidth - kPageHeight / 60),
                    nextAfter(ys, cell.label.y, kPageHeight)};
      checkCell(cell, set[slot], box);
    }
    row += static_cast<std::int32_t>(ys.size());
  }
  EXPECT_EQ(row, rows) << "every row once";
}

TEST(AnswerKey, WorkingsStandInTheirColumnsInsideTheirCells) {
  struct Grid {
    std::int32_t rows, columns;
    bool answers;
  };
  for (const Grid g : {Grid{4, 5, false}, Grid{4, 5, true}, Grid{10, 8, false}, Grid{12, 15, true},
                       Grid{3, 2, false}, Grid{1, 1, false}}) {
    SCOPED_TRACE(::testing::Message() << g.rows << " x " << g.columns << (g.answers ? " with answers" : ""));
    KeyRunOf run(2, g.rows, g.columns, shapes());
    run.print({.name = true, .answers = g.answers, .guides = true, .illustration = false}, true);
    const std::vector<Page> pages = pagesOf(run.keyDocument());
    // Sheet 2's pages come after sheet 1's; their headings tell them apart.
    std::vector<Page> first, second;
    for (const Page& p : pages) (p.heading.find("　1/2") != std::string::npos ? first : second).push_back(p);
    ASSERT_EQ(first.size() + second.size(), pages.size());
    checkKeyPages(first, shapes(), g.rows, g.columns, 1);
    checkKeyPages(second, shapes(), g.rows, g.columns, g.rows * g.columns + 1);
  }
}

std::vector<std::string> headings(const std::vector<Page>& pages) {
  std::vector<std::string> out;
  for (const Page& p : pages) out.push_back(p.heading);
  return out;
}

TEST(AnswerKey, IsOneMoreDocumentAfterUnchangedSheets) {
  KeyRunOf with(3, 4, 5, shapes()), without(3, 4, 5, shapes());
  with.print(kPlain, true);
  without.print(kPlain, false);
  const auto docs = with.printer.documents();
  ASSERT_EQ(docs.size(), 4u);
  EXPECT_EQ(std::vector(docs.begin(), docs.begin() + 3), without.printer.documents());
  const std::vector<DrawCall>& key = docs.back();
  EXPECT_EQ(key.front(), DrawCall::begin("hissan 解答"));
  EXPECT_EQ(key.back(), DrawCall::end());
  EXPECT_EQ(headings(pagesOf(key)),
            (std::vector<std::string>{"解答　1/3", "解答　2/3", "解答　3/3"}));
}

TEST(AnswerKey, EndsWhereTheRunIsStopped) {
  // Stopped during the sheets: no key at all.
  KeyRunOf stopped(3, 4, 5, shapes());
  PrintRun run;
  run.parts.key = true;
  run.afterSheet = [](std::int32_t sheet, std::int32_t) { return sheet < 2; };
  Button1Click(*stopped.state, stopped.printer, kPlain, run);
  EXPECT_EQ(stopped.printer.documents().size(), 2u);
  // Stopped during the key: the pages drawn so far make a whole document.
  KeyRunOf cut(3, 4, 5, shapes());
  run.afterSheet = nullptr;
  run.afterKeySheet = [](std::int32_t sheet, std::int32_t) { return sheet < 2; };
  Button1Click(*cut.state, cut.printer, kPlain, run);
  EXPECT_EQ(headings(pagesOf(cut.keyDocument())),
            (std::vector<std::string>{"解答　1/3", "解答　2/3"}));
  EXPECT_EQ(cut.keyDocument().back(), DrawCall::end());
}

// A front end without threads takes the steps itself: one a sheet, then
// one a sheet's key pages, each saying what it printed, and the documents
// are those of the run taken at once. A run dropped in the key aborts it.
TEST(AnswerKey, SteppedRunIsTheRunTakenAtOnce) {
  KeyRunOf whole(3, 4, 5, shapes());
  whole.print(kPlain, true);
  KeyRunOf stepped(3, 4, 5, shapes());
  PrintRun run;
  run.parts.key = true;
  std::vector<std::string> steps;
  {
    SheetRun sheets(*stepped.state, stepped.printer, kPlain, run);
    while (!sheets.done()) {
      sheets.step();
      steps.push_back((sheets.inKey() ? "key " : "") + std::to_string(sheets.sheet()) + "/" +
                      std::to_string(sheets.sheets()));
    }
    sheets.finish();
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"1/3", "2/3", "3/3", "key 1/3", "key 2/3", "key 3/3"}));
  EXPECT_EQ(stepped.printer.calls(), whole.printer.calls());

  KeyRunOf dropped(3, 4, 5, shapes());
  {
    SheetRun sheets(*dropped.state, dropped.printer, kPlain, run);
    for (int step = 0; step < 4; ++step) sheets.step();
  }
  EXPECT_EQ(dropped.printer.calls().back(), DrawCall::abort());
  EXPECT_EQ(dropped.printer.count(DrawOp::End), 3);
}

TEST(AnswerKey, FailureAbortsTheKeyAndPropagates) {
  KeyRunOf run(2, 4, 5, shapes());
  run.print(kPlain, false);
  const std::size_t sheetCalls = run.printer.calls().size();
  KeyRunOf failing(2, 4, 5, shapes());
  failing.printer.failAtCall(sheetCalls + 40, "paper jam");
  EXPECT_THROW(failing.print(kPlain, true), PrintError);
  EXPECT_EQ(failing.printer.calls().back(), DrawCall::abort());
  EXPECT_EQ(failing.printer.count(DrawOp::End), 2);
}

// The key's digit height (its first digit picture) and its page count for
// one sheet of `rows` x `columns` of one problem, at a resolution.
struct KeyShape {
  std::size_t pages;
  std::int32_t digitHeight;
};
KeyShape keyShape(std::int32_t rows, std::int32_t columns, const DivisionProblem& p, std::int32_t resolution) {
  KeyRunOf run(1, rows, columns, {p});
  run.printer.setResolution(resolution);
  run.print(kPlain, true);
  const std::vector<Page> pages = pagesOf(run.keyDocument());
  const PixelRect first = pages.front().cells.front().digits.front();
  return {pages.size(), first.bottom - first.top};
}

// 3 mm at 600 dpi is 70.9 pixels. Where the key's digits would come out
// smaller, the rows are spread over more pages, as few as make them 3 mm,
// but only where more pages make them bigger at all.
TEST(AnswerKey, SplitsByRowsOnlyBelowThreeMillimetres) {
  EXPECT_EQ(keySmallestDigit(600), 71);
  EXPECT_EQ(keySmallestDigit(300), 36);  // 35.4

  // Twelve rows of a working 16 rows high: the row pitch sets the size.
  const DivisionProblem tall = divide(9999999, 2);
  const KeyShape unbound = keyShape(12, 5, tall, 1);  // 3 mm = 1 pixel
  EXPECT_EQ(unbound.pages, 1u);
  const std::int32_t lastUnsplit = unbound.digitHeight * 25400 / 3000;  // dpi at which 3 mm is that height
  EXPECT_EQ(keyShape(12, 5, tall, lastUnsplit).pages, 1u);
  const KeyShape split = keyShape(12, 5, tall, lastUnsplit + 1);
  EXPECT_GE(split.pages, 2u);
  EXPECT_GT(split.digitHeight, unbound.digitHeight);
  const KeyShape farther = keyShape(12, 5, tall, 2400);
  EXPECT_GE(farther.pages, split.pages);
  EXPECT_GE(farther.digitHeight, split.digitHeight);

  // Fifteen columns: the width sets the size, and more pages cannot help.
  EXPECT_EQ(keyShape(1, 15, divide(1234567, 1234), 2400).pages, 1u);
  EXPECT_EQ(keyShape(12, 15, divide(1234567, 1234), 2400).pages, 1u);
}

// The height of the first digit picture of a document.
std::int32_t firstDigitHeight(const std::vector<DrawCall>& document) {
  for (const DrawCall& c : document) {
    if (c.op == DrawOp::Picture && isDigitPicture(c.picture)) return c.rect.bottom - c.rect.top;
  }
  return 0;
}

// A 10 x 8 key of three-digit problems takes two pages: its digits grow
// into the room they give, past the sheet's, up to a 4 x 5 sheet's, and
// every working still fits its cell.
TEST(AnswerKey, SpreadKeyGrowsIntoItsPagesUpToAFourByFiveSheet) {
  const std::vector<DivisionProblem> set = {divide(987, 4), divide(952, 17), divide(618, 3), divide(745, 26)};
  KeyRunOf dense(1, 10, 8, set);
  dense.print(kPlain, true);
  KeyRunOf roomy(1, 4, 5, set);
  roomy.print(kPlain, false);
  const std::vector<Page> pages = pagesOf(dense.keyDocument());
  ASSERT_EQ(pages.size(), 2u);
  const std::int32_t key = firstDigitHeight(dense.keyDocument());
  EXPECT_GT(key, firstDigitHeight(dense.printer.documents().front()) * 5 / 4) << "the sheet's digits";
  EXPECT_LE(key, firstDigitHeight(roomy.printer.documents().front())) << "a 4 x 5 sheet's digits";
  checkKeyPages(pages, set, 10, 8, 1);
}

// A split key keeps every column and takes the rows in bands, in order.
TEST(AnswerKey, SplitPagesTakeTheRowsInBands) {
  KeyRunOf run(1, 12, 8, {divide(9999999, 2), divide(1234567, 7)});
  run.printer.setResolution(1200);
  run.print(kPlain, true);
  const std::vector<Page> pages = pagesOf(run.keyDocument());
  ASSERT_GE(pages.size(), 2u);
  const std::size_t band = (12 + pages.size() - 1) / pages.size();
  std::size_t row = 1;
  for (const Page& page : pages) {
    const std::size_t last = std::min<std::size_t>(12, row + band - 1);
    EXPECT_EQ(page.heading, "解答　1/1　" + std::to_string(row) + "〜" + std::to_string(last) + "行目");
    EXPECT_EQ(page.cells.size(), 8 * (last - row + 1));
    row = last + 1;
  }
  EXPECT_EQ(row, 13u);
  checkKeyPages(pages, {divide(9999999, 2), divide(1234567, 7)}, 12, 8, 1);
}

Page guessedPage(const std::vector<DivisionProblem>& set, bool guesses) {
  KeyRunOf run(1, 1, static_cast<std::int32_t>(set.size()), set);
  PrintRun r;
  r.parts.key = true;
  r.keyGuesses = guesses;
  Button1Click(*run.state, run.printer, kPlain, r);
  return pagesOf(run.keyDocument()).front();
}

// Whether two guess boxes (text at x, y; width w, height h) keep a gap of at
// least `gap` between them, across or down.
bool apart(const DrawCall& a, const DrawCall& b, std::int32_t w, std::int32_t h, std::int32_t gap) {
  return b.x >= a.x + w + gap || a.x >= b.x + w + gap || b.y >= a.y + h + gap || a.y >= b.y + h + gap;
}

// The lines that cross a guess's box from one side of it to the other: a
// diagonal at least half the box wide and half its height tall, both ends
// inside the box.
std::int32_t strokesThrough(const Cell& cell, const DrawCall& g, std::int32_t w, std::int32_t h) {
  const auto inside = [&](PixelPoint p) { return p.x >= g.x && p.x <= g.x + w && p.y >= g.y && p.y <= g.y + h; };
  return static_cast<std::int32_t>(std::count_if(cell.lines.begin(), cell.lines.end(), [&](const auto& line) {
    const auto& [from, to] = line;
    return inside(from) && inside(to) && std::abs(to.x - from.x) * 2 >= w && std::abs(to.y - from.y) * 2 >= h;
  }));
}

// Checks the struck-out guesses of one cell against the guessing rule
// (guesses.h): over every quotient digit t, t - 1, ..., q + 1 in that order,
// each within that digit's picture and above it, at least 4.2 mm tall (2 mm
// of ink: tests/output) unless the digit is narrower; side by side or
// stacked with the first farthest from the digit, every two boxes a tenth
// of the font apart at least, each struck through once by a diagonal.
void checkGuesses(const Cell& cell, const DivisionProblem& p, std::int32_t resolution) {
  SCOPED_TRACE(cell.label.text);
  const std::int32_t top = std::min_element(cell.digits.begin(), cell.digits.end(), [](auto& a, auto& b) {
                             return a.top < b.top;
                           })->top;
  std::vector<PixelRect> quotient;  // the quotient's pictures, left to right
  for (const PixelRect& r : cell.digits) {
    if (r.top == top) quotient.push_back(r);
  }
  std::sort(quotient.begin(), quotient.end(), [](const auto& a, const auto& b) { return a.left < b.left; });
  std::vector<std::string> expected;
  for (const GuessStep& step : guessSteps(p.divisor, p.dividend)) {
    std::string tried;
    for (std::int32_t t = step.start; t > step.digit; --t) tried += std::to_string(t);
    expected.push_back(tried);
  }
  if (p.divisor < 10 || p.divisor > 99) expected.assign(quotient.size(), "");  // no guessing
  ASSERT_EQ(quotient.size(), expected.size());
  // As tall as keySmallestGuess, unless wider then than the digit under it.
  const std::int32_t digitWidth = quotient.front().right - quotient.front().left;
  if (!cell.guesses.empty()) { EXPECT_GE(cell.guessHeight, std::min(keySmallestGuess(resolution), 2 * digitWidth)); }
  // A digit of the key's font is at most half as wide as high (checked on
  // the real faces in tests/output).
  const std::int32_t h = cell.guessHeight;
  const std::int32_t width = (h + 1) / 2;
  std::vector<std::string> drawn(quotient.size());
  for (std::size_t k = 0; k < cell.guesses.size(); ++k) {
    const DrawCall& g = cell.guesses[k];
    const auto over = std::find_if(quotient.begin(), quotient.end(),
                                   [&](const PixelRect& r) { return g.x >= r.left && g.x + width <= r.right; });
    ASSERT_NE(over, quotient.end()) << "guess " << g.text << " at x " << g.x << " over no quotient digit";
    drawn[static_cast<std::size_t>(over - quotient.begin())] += g.text;
    EXPECT_LE(g.y + h, top) << "guess " << g.text << " stands above the quotient";
    if (k + 1 < cell.guesses.size()) {
      // Within a digit: the next one further right in the same row, or in a
      // row nearer the digit; the next digit's start further right.
      const DrawCall& next = cell.guesses[k + 1];
      EXPECT_TRUE(next.y > g.y || next.x > g.x) << "guesses " << g.text << " and " << next.text << " out of order";
    }
    for (std::size_t j = k + 1; j < cell.guesses.size(); ++j) {
      EXPECT_TRUE(apart(g, cell.guesses[j], width, h, h / 10))
          << "guesses " << g.text << " and " << cell.guesses[j].text << " touch";
    }
    EXPECT_EQ(strokesThrough(cell, g, width, h), 1) << "guess " << g.text << " struck diagonally once";
  }
  EXPECT_EQ(drawn, expected);
}

// The guesses a pupil strikes out (two-digit divisors), read back from the
// page. Worked by hand: 90 / 19: 9 / 1 = 9 but 19 goes 4 times (five
// guesses, the most there are); 952 / 17: 95: 9 for 5, then 102: from 9
// for 6; 285 / 19: 28: 2 for 1, then 95: 9 for 5; 729 / 74: 72 / 7 = 10:
// from 9, right; 730 / 18: 73: 7 for 4, then 10 is below 18: 0 at once.
TEST(AnswerKey, GuessesStandStruckOutAboveTheirDigits) {
  const std::vector<DivisionProblem> set = {divide(90, 19), divide(952, 17), divide(285, 19), divide(729, 74),
                                            divide(730, 18), divide(95, 7)};
  const std::vector<std::string> tried = {"98765", "9876987", "29876", "", "765", ""};
  const Page page = guessedPage(set, true);
  ASSERT_EQ(page.cells.size(), set.size());
  for (std::size_t i = 0; i < set.size(); ++i) {
    std::string all;
    for (const DrawCall& g : page.cells[i].guesses) all += g.text;
    EXPECT_EQ(all, tried[i]) << page.cells[i].label.text;
    checkGuesses(page.cells[i], set[i], kLayoutResolution);
  }
  // Asked for no guesses, or no two-digit divisor on the sheet: no guesses
  // and no room kept for them.
  const Page plain = guessedPage(set, false);
  for (const Cell& cell : plain.cells) EXPECT_TRUE(cell.guesses.empty()) << cell.label.text;
  const Page oneDigit = guessedPage({divide(95, 7), divide(618, 3)}, true);
  const Page oneDigitPlain = guessedPage({divide(95, 7), divide(618, 3)}, false);
  EXPECT_EQ(oneDigit.cells.front().digits.front(), oneDigitPlain.cells.front().digits.front());
}

// Every drill's key as printed, on the default grid and the densest one:
// each guess over its own quotient digit, as the rule has them.
TEST(AnswerKey, DrillKeysPutEveryGuessOverItsDigit) {
  for (const Category& category : categories()) {
    if (!keyShowsGuesses(category)) continue;
    for (const auto& [rows, columns] : {std::pair{4, 5}, std::pair{12, 15}}) {
      SCOPED_TRACE(std::string(category.id) + " " + std::to_string(rows) + "x" + std::to_string(columns));
      KeyRunOf run(1, rows, columns, {});
      run.state = std::make_unique<AppState>(makeSeededRandomSource(3));
      category.generate(run.state->problems);
      run.state->sheetCount = 1;
      run.state->rowsPerSheet = rows;
      run.state->columnsPerSheet = columns;
      PrintRun r;
      r.parts.key = true;
      r.keyGuesses = true;
      Button1Click(*run.state, run.printer, kPlain, r);
      std::int32_t slot = 1;
      for (const Page& page : pagesOf(run.keyDocument())) {
        for (const Cell& cell : page.cells) {
          const DivisionProblem& p = run.state->problems.slot(slot++);
          ASSERT_EQ(cell.label.text, labelOf(p));
          checkGuesses(cell, p, run.printer.resolution());
        }
      }
      EXPECT_EQ(slot, rows * columns + 1);
    }
  }
}

// Every category's key is headed in the words of a workbook: 解答, what the
// run prints in parentheses (a caption, else the description; never an id),
// the sheet's number.
TEST(AnswerKey, HeadingsNameEveryCategoryInJapanese) {
  for (const Category& category : categories()) {
    KeyRunOf run(2, 1, 1, shapes());
    PrintRun r;
    r.title = runTitle(category);
    r.subject = runSubject(category);
    r.parts.key = true;
    Button1Click(*run.state, run.printer, kPlain, r);
    const std::string named(category.caption.empty() ? category.description : category.caption);
    EXPECT_EQ(headings(pagesOf(run.keyDocument())),
              (std::vector<std::string>{"解答　（" + named + "）　1/2", "解答　（" + named + "）　2/2"}));
    const auto latin = [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)) != 0; };
    EXPECT_EQ(std::count_if(named.begin(), named.end(), latin), 0) << category.id << " is named in Latin letters";
  }
}

TEST(AnswerKey, LabelsSayQuotientAndRemainder) {
  EXPECT_EQ(keyLabel(divide(803, 4)), "803÷4＝200あまり3");
  EXPECT_EQ(keyLabel(divide(96, 8)), "96÷8＝12");
  EXPECT_EQ(keyLabel(divide(5, 7)), "5÷7＝0あまり5");
}

}  // namespace
}  // namespace hissan
