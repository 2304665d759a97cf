// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheets of one press, kept so that they can be drawn again and again
// alike: a preview draws them to show them and again to print them, and
// what is printed must be what was shown.

#include <array>
#include <cstdint>
#include <string>

#include "printing/app_state.h"
#include "printing/surface.h"

namespace hissan {

class FrozenSheets {
 public:
  // Copies the problem set and the grid of state (as a press has just set
  // them) and the options. The corner pictures, which the print routine
  // chooses afresh for every sheet, come from a random source seeded with
  // pictureSeed for every drawing, so every drawing chooses the same ones.
  // keyGuesses: the key shows the guesses to strike out (a 仮商 drill).
  FrozenSheets(const AppState& state, const SheetOptions& options, std::uint64_t pictureSeed, std::string title,
               bool keyGuesses = false);

  // Prints the sheets on printer, one document each, as a press does; with
  // key, their worked answer key after them.
  void draw(Printer& printer, bool key = false) const;
  std::int32_t sheets() const { return sheetCount_; }

 private:
  std::array<DivisionProblem, kProblemSlots> table_;
  std::int32_t problemCount_;
  std::int32_t rowsPerSheet_;
  std::int32_t columnsPerSheet_;
  std::int32_t sheetCount_;
  SheetOptions options_;
  std::uint64_t pictureSeed_;
  std::string title_;
  bool keyGuesses_;
};

// A seed for the pictures of a preview, drawn from source.
std::uint64_t drawPictureSeed(RandomSource& source);

}  // namespace hissan
