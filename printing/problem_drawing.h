// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One cell of the problem grid: divisor, bracket, bar, dividend and the
// optional dotted guide lines, in the written form of Japanese schools.

#include <cstdint>
#include <string>

#include "printing/app_state.h"
#include "printing/sheet_layout.h"
#include "printing/surface.h"

namespace hissan {

// Dashes of one guide line.
inline constexpr std::int32_t kGuideDashes = 11;

// The slot shown by the cell of sheet s, column c, row r (all from 1):
// numbered across each row, then from sheet to sheet; past the end of the set
// the numbering starts again at 1 (problem count + 1 shows problem 1, + 2
// shows problem 2, ...). An empty set shows slot 1, which is zero-filled.
std::int32_t problemNumber(const AppState& state, std::int32_t sheet, std::int32_t column, std::int32_t row);

// A curve like a closing parenthesis from (bx, by), the bottom of the
// digit row, to 2 pixels above its top, bulging right by Dh / 8; then the
// bar over the dividend, from where the curve ends to a third of a digit
// step past the dividend's last digit. Sets the solid pen of width 3.
void drawBracketAndBar(DrawingSurface& surface, std::int32_t Dh, std::int32_t bx, std::int32_t by,
                       std::int32_t dividend);

// Draws the cell and returns the slot it showed.
std::int32_t drawProblemCell(AppState& state, DrawingSurface& surface, const SheetMetrics& metrics, bool guides,
                             std::int32_t sheet, std::int32_t column, std::int32_t row);

}  // namespace hissan
