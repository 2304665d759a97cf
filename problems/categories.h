// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The categories as the window and the command line both see them: the 29
// of the window's buttons, then the 仮商 drills, which have no button.

#include <span>
#include <string_view>
#include <vector>

#include "problems/problem_table.h"

namespace hissan {

using Generator = void (*)(ProblemState&);

struct Category {
  std::string_view id;             // short ASCII id for the command line, e.g. "3/2"
  std::string_view button;         // the window's button, e.g. "BitBtn21"; empty for none
  std::string_view caption;        // e.g. "Ⅲ÷Ⅱ"; empty for the picture buttons
  std::string_view generatorName;  // e.g. "Button19Click"
  Generator generate;
  // One line a teacher understands, worded from the category's rules: the
  // digit counts of dividend and divisor, "まで" where shorter numbers come
  // too ("3けたまで÷2けたまで"), the quotient's where it is fixed.
  std::string_view description;
  std::string_view tooltip;        // a fuller Japanese line for the button's tooltip

  bool hasButton() const { return !button.empty(); }
};

// All of them: the 29 with a button in the order the window lays them out
// (picture buttons, then the upper and lower rows of caption buttons), then
// the drills without one.
std::span<const Category> categories();

// Looks a category up by id, button name or caption; nullptr when none.
const Category* findCategory(std::string_view key);

// The drills that vary a button's category, in table order: those without
// a button whose id is the category's id followed by "-" ("3/2-1q-k9" for
// "3/2"). Empty for most categories.
std::vector<const Category*> variantsOf(const Category& category);

// Whether the answer key shows, by default, the first guesses a pupil
// must strike out (true for the 仮商 drills).
bool keyShowsGuesses(const Category& category);

}  // namespace hissan
