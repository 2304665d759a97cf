// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's list of grid presets ("１枚あたり") and the rules that keep
// it in step with the rows and columns boxes, as functions of a small value:
//   a grid typed into a box selects the preset of exactly that grid, or
//   "その他" when it is none (a typed 2 x 3 stays as typed);
//   a preset chosen sets rows, then columns; "その他" keeps the grid.
// The command line offers the same presets by their captions.

#include <array>
#include <cstddef>
#include <cstdint>

#include "panel/buttons.h"
#include "printing/grid.h"

namespace hissan {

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


// The list's last item, which stands for any other grid.
inline constexpr const char* kOtherPresetCaption = "その他";
inline constexpr int kOtherPreset = static_cast<int>(kGridPresets.size());
inline constexpr const char* kPresetListTitle = "１枚あたり";
inline constexpr PanelRect kPresetListRect{472, 104, 65, 257};

// Whether a list item sets the grid: every item but "その他".
constexpr bool isGridPreset(int item) { return item >= 0 && item < kOtherPreset; }

// What the boxes and the list show.
struct GridBoxes {
  std::int32_t rows = kRowRange.fallback;
  std::int32_t columns = kColumnRange.fallback;
  int preset = static_cast<int>(kDefaultPreset);  // 0..kOtherPreset
  friend constexpr bool operator==(const GridBoxes&, const GridBoxes&) = default;
};

// The list's item for a grid: its preset, or kOtherPreset.
int presetOfGrid(std::int32_t rows, std::int32_t columns);
// After a box changed to `boxes.rows` x `boxes.columns`.
GridBoxes afterGridTyped(GridBoxes boxes);
// After the list's item `preset` (0..kOtherPreset) was chosen.
GridBoxes afterPresetChosen(GridBoxes boxes, int preset);

}  // namespace hissan
