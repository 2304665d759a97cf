// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid of a sheet as the window and the command line offer it: the
// bounds and defaults of sheets, rows and columns, and the presets of the
// window's list.

#include <array>
#include <cstdint>

namespace hissan {

struct CountRange {
  std::int32_t minimum;
  std::int32_t maximum;
  std::int32_t fallback;  // what a fresh window shows and the command line assumes

  constexpr std::int32_t clamp(std::int32_t v) const { return v < minimum ? minimum : v > maximum ? maximum : v; }
};

inline constexpr CountRange kSheetRange{1, 1000, 1};
inline constexpr CountRange kRowRange{1, 12, 4};
inline constexpr CountRange kColumnRange{1, 15, 5};

struct GridPreset {
  const char* caption;  // as the window lists it
  std::int32_t rows;
  std::int32_t columns;
};

// The window's list in its order; its last item "その他" stands for any
// other grid and is not one of these.
inline constexpr std::array<GridPreset, 13> kGridPresets{{{"  ６題", 3, 2},
                                                          {"１０題", 5, 2},
                                                          {"１２題", 3, 4},
                                                          {"１５題", 5, 3},
                                                          {"２０題", 4, 5},
                                                          {"２４題", 6, 4},
                                                          {"３０題", 6, 5},
                                                          {"３５題", 7, 5},
                                                          {"４０題", 8, 5},
                                                          {"５０題", 10, 5},
                                                          {"６０題", 10, 6},
                                                          {"７０題", 10, 7},
                                                          {"８０題", 10, 8}}};

// The preset a fresh window selects: the default grid.
inline constexpr std::size_t kDefaultPreset = 4;
static_assert(kGridPresets[kDefaultPreset].rows == kRowRange.fallback &&
              kGridPresets[kDefaultPreset].columns == kColumnRange.fallback);

}  // namespace hissan
