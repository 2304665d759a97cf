// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/grid_boxes.h"

namespace hissan {

// Searches the presets in list order. A grid that matches none, such as 2 x 3, gives kOtherPreset.
int presetOfGrid(std::int32_t rows, std::int32_t columns) {
  for (std::size_t k = 0; k < kGridPresets.size(); ++k)
    if (kGridPresets[k].rows == rows && kGridPresets[k].columns == columns) return static_cast<int>(k);
  return kOtherPreset;
}

GridBoxes afterGridTyped(GridBoxes boxes) {
  boxes.preset = presetOfGrid(boxes.rows, boxes.columns);
  return boxes;
}

GridBoxes afterPresetChosen(GridBoxes boxes, int preset) {
  if (preset == kOtherPreset) boxes.preset = preset;  // "その他" keeps the grid
  if (!isGridPreset(preset)) return boxes;
  boxes.preset = preset;
  boxes.rows = kGridPresets[static_cast<std::size_t>(preset)].rows;
  boxes.columns = kGridPresets[static_cast<std::size_t>(preset)].columns;
  return boxes;
}

}  // namespace hissan
