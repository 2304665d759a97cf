// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few values that live for the whole process: the problem table, the
// sheet grid copied at each press and the picture shown last. One object,
// passed to whoever needs it.

#include <cstdint>

#include "problems/problem_table.h"
#include "printing/surface.h"

namespace hissan {

struct AppState {
  explicit AppState(std::unique_ptr<RandomSource> source = makeClockRandomSource())
      : problems(std::move(source)) {}

  ProblemState problems;

  // Copied from the window's boxes by every category press.
  std::int32_t rowsPerSheet = 0;
  std::int32_t columnsPerSheet = 0;
  std::int32_t sheetCount = 0;

  // The scratch slot `image`: the store slot of the picture shown last, a
  // digit's or the corner illustration's (the store's pictures never change,
  // so the number stands for a copy). A digit without a picture of its own
  // shows it again, on this sheet or a later one.
  PictureSlot image = kNoPicture;
};

// The four options of the window, as ticked when a sheet is printed.
struct SheetOptions {
  bool name = true;          // name box at the top
  bool answers = false;      // answer strip (CheckBox1)
  bool guides = true;        // dotted guide lines (CheckBox2)
  bool illustration = true;  // corner illustration (CheckBox3)
};

}  // namespace hissan
