// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every PDF draws from, prepared at build time (prepare_assets.py):
// the sheets' face subset to the characters the program can draw, the
// raster pictures as their PNG files, and the illustrations as PDF forms.

#include <cstddef>
#include <span>
#include <string_view>

namespace hissan::pdf {

// The TrueType face of the sheets' texts (Klee One), subset.
std::string_view sheetFace();

struct PreparedPicture {
  std::string_view asset;  // below assets/, as printing/pictures.h names it
  std::string_view png;
};
std::span<const PreparedPicture> preparedRasters();

// One object of an illustration's form. In `value`, "@k@" stands for a
// reference to part k of the same form (part 0 is the form itself). A
// stream's value holds its dictionary's entries without /Length, and its
// data stands as the entries' /Filter says.
struct FormPart {
  std::string_view value;
  std::string_view data;
  bool stream;
};
struct PreparedForm {
  std::string_view asset;
  double width;  // the form's box, from (0, 0), in its own units
  double height;
  const FormPart* parts;
  std::size_t count;
};
std::span<const PreparedForm> preparedForms();

}  // namespace hissan::pdf
