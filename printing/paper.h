// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The papers a sheet is printed on outside a printer's own set-up (a PDF
// file, the browser edition's print dialog), with the printable area the
// sheets are laid out on: the paper less a sixth of an inch on every side,
// in device pixels at kLayoutResolution. The PDF output asks Qt for the same
// area; a test keeps the two in step.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace hissan {

struct Paper {
  std::string_view name;   // as the command line and the page's address name it
  double widthMm;          // the whole sheet of paper, portrait
  double heightMm;
  std::int32_t pageWidth;  // the printable area at 600 dpi
  std::int32_t pageHeight;
};

// The margin on every side, in inches.
inline constexpr double kPaperMarginInch = 1.0 / 6.0;

// B5 and B4 are the JIS sizes Japanese schools use, not ISO's.
inline constexpr std::array<Paper, 5> kPapers{{
    {"A4", 210.0, 297.0, 4758, 6817},
    {"B5", 182.0, 257.0, 4100, 5875},
    {"B4", 257.0, 364.0, 5875, 8400},
    {"A3", 297.0, 420.0, 6817, 9725},
    {"Letter", 215.9, 279.4, 4900, 6400},
}};

inline constexpr std::size_t kDefaultPaper = 0;  // A4

// The paper of that name; nullptr when there is none.
constexpr const Paper* findPaper(std::string_view name) {
  for (const Paper& p : kPapers) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

// The papers' names in the table's order, between separators: "A4|B5|…".
inline std::string paperNames(std::string_view separator) {
  std::string names;
  for (const Paper& p : kPapers) names += (names.empty() ? "" : std::string(separator)) + std::string(p.name);
  return names;
}

}  // namespace hissan
