// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid of a sheet as the window and the command line offer it: the
// bounds and defaults of sheets, rows and columns. The window's presets
// are in panel/grid_boxes.h.

#include <cstdint>

namespace hissan {

struct CountRange {
  std::int32_t minimum;
  std::int32_t maximum;
  std::int32_t fallback;  // what a fresh window shows and the command line assumes

  constexpr std::int32_t clamp(std::int32_t v) const { return v < minimum ? minimum : v > maximum ? maximum : v; }
};

// The rows and columns of problems on a sheet.
struct Grid {
  std::int32_t rows = 0;
  std::int32_t columns = 0;

  friend bool operator==(const Grid&, const Grid&) = default;
};

inline constexpr CountRange kSheetRange{1, 1000, 1};
inline constexpr CountRange kRowRange{1, 12, 4};
inline constexpr CountRange kColumnRange{1, 15, 5};

}  // namespace hissan
