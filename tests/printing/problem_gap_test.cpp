// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Neighbouring problems of a sheet stand apart: over the categories, grids
// and seeds, read off each cell's recorded drawing calls, the room from one
// problem's bar or last picture to the next problem's first picture keeps
// at least 14/15 of a digit picture's width, and no picture or text box of
// one problem overlaps another's. The recording keeps no text widths; a
// text box is as wide as the layout's own estimate says.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "printing/key_layout.h"
#include "printing/problem_drawing.h"
#include "printing/sheet_layout.h"
#include "problems/categories.h"
#include "support/recording.h"

namespace hissan {
namespace {

struct InkBox {
  std::int32_t left, top, right, bottom;
  bool overlaps(const InkBox& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

// What one cell drew: its pictures and text boxes, and how far its solid
// lines (bracket and bar) and pictures reach left and right.
struct CellInk {
  std::vector<InkBox> boxes;
  std::int32_t firstPicture = std::numeric_limits<std::int32_t>::max();
  std::int32_t right = std::numeric_limits<std::int32_t>::min();
};

CellInk inkOf(const std::vector<DrawCall>& calls) {
  CellInk ink;
  std::int32_t fontHeight = 0;
  bool solid = true;
  for (const DrawCall& call : calls) {
    switch (call.op) {
      case DrawOp::Font: fontHeight = call.size; break;
      case DrawOp::Pen: solid = call.pen == PenStyle::Solid; break;
      case DrawOp::Text:
        ink.boxes.push_back({call.x, call.y, call.x + estimatedTextWidth(call.text, fontHeight), call.y + fontHeight});
        break;
      case DrawOp::Picture:
        ink.boxes.push_back({call.rect.left, call.rect.top, call.rect.right, call.rect.bottom});
        ink.firstPicture = std::min(ink.firstPicture, call.rect.left);
        ink.right = std::max(ink.right, call.rect.right);
        break;
      case DrawOp::MoveTo:
      case DrawOp::LineTo:
        if (solid) ink.right = std::max(ink.right, call.x);
        break;
      default: break;
    }
  }
  return ink;
}

struct GapGrid {
  std::int32_t rows, columns;
  bool answers;
};

// The default grid with and without the answer strip (which changes the
// digit size), the densest, one row of many columns, a few columns of many
// rows; on A4 at 600 dpi as the PDF gets it.
constexpr GapGrid kGrids[] = {{4, 5, false}, {4, 5, true}, {12, 15, false}, {1, 15, false}, {10, 8, true}, {6, 3, false}};
constexpr std::int32_t kSeeds[] = {1, 4};
// Enough sheets to show this many problems of each set.
constexpr std::int32_t kProblemsShown = 100;
constexpr std::int32_t kA4Width = 4760;
constexpr std::int32_t kA4Height = 6816;

// Each cell of one sheet drawn on its own, row by row.
std::vector<std::vector<CellInk>> drawnCells(AppState& state, const SheetMetrics& m, std::int32_t sheet) {
  RecordingPrinter printer(kA4Width, kA4Height);
  std::vector<std::vector<CellInk>> cells(static_cast<std::size_t>(m.rows));
  for (std::int32_t r = 1; r <= m.rows; ++r) {
    for (std::int32_t c = 1; c <= m.columns; ++c) {
      printer.clear();
      drawProblemCell(state, printer, m, true, sheet, c, r);
      cells[static_cast<std::size_t>(r - 1)].push_back(inkOf(printer.calls()));
    }
  }
  return cells;
}

// The gap to the next cell of the row; no box overlapping that cell's or
// the one's below.
void checkNeighbours(const std::vector<std::vector<CellInk>>& cells, const SheetMetrics& m, const std::string& where) {
  for (std::size_t r = 0; r < cells.size(); ++r) {
    for (std::size_t c = 0; c < cells[r].size(); ++c) {
      SCOPED_TRACE(where + " row " + std::to_string(r + 1) + " column " + std::to_string(c + 1));
      const CellInk& here = cells[r][c];
      std::vector<const CellInk*> neighbours;
      if (c + 1 < cells[r].size()) {
        neighbours.push_back(&cells[r][c + 1]);
        const std::int32_t gap = cells[r][c + 1].firstPicture - here.right;
        ASSERT_GE(15 * gap, kProblemGapFifteenths * m.digitWidth) << "gap " << gap << " px, digit width "
                                                                  << m.digitWidth;
      }
      if (r + 1 < cells.size()) neighbours.push_back(&cells[r + 1][c]);
      for (const CellInk* other : neighbours) {
        for (const InkBox& a : here.boxes) {
          for (const InkBox& b : other->boxes) ASSERT_FALSE(a.overlaps(b)) << "overlaps a neighbour";
        }
      }
    }
  }
}

TEST(ProblemGap, NeighboursStandApartOnEverySheet) {
  for (const Category& category : categories()) {
    if (!category.hasButton()) continue;
    for (const std::int32_t seed : kSeeds) {
      AppState state(makeSeededRandomSource(static_cast<std::uint64_t>(seed)));
      category.generate(state.problems);
      for (const GapGrid grid : kGrids) {
        state.rowsPerSheet = grid.rows;
        state.columnsPerSheet = grid.columns;
        const SheetMetrics m = computeSheetMetrics(state, kA4Width, kA4Height, grid.answers);
        const std::int32_t sheets = (kProblemsShown + grid.rows * grid.columns - 1) / (grid.rows * grid.columns);
        for (std::int32_t s = 1; s <= sheets; ++s) {
          const std::string where = std::string(category.id) + " seed " + std::to_string(seed) + " " +
                                    std::to_string(grid.rows) + "x" + std::to_string(grid.columns) +
                                    (grid.answers ? " answers" : "") + " sheet " + std::to_string(s);
          checkNeighbours(drawnCells(state, m, s), m, where);
          if (::testing::Test::HasFatalFailure()) return;
        }
      }
    }
  }
}

}  // namespace
}  // namespace hissan
