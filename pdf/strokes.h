// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines drawn with one pen, as PDF operators. A sheet draws the same
// bracket and guides in every cell: written relative to the first point of
// each batch of strokes, the cells' operators read alike and compress to
// almost nothing. Dotted strokes of one length at one pitch along one line
// (a guide) become one line whose dash pattern leaves the gaps between
// them: the same dots in a few operators instead of a dozen a guide.

#include <cstdint>
#include <string>
#include <vector>

#include "printing/surface.h"

namespace hissan::pdf {

struct Stroke {
  std::int32_t fromX, fromY, toX, toY;
  bool joined;  // starts where the previous stroke ended: one line with it
};

// The operators that stroke `strokes` with the pen (style, width), from
// and back to the graphics state around them: "q … Q".
std::string strokeOperators(const std::vector<Stroke>& strokes, PenStyle style, std::int32_t width);

}  // namespace hissan::pdf
