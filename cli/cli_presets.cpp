// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's presets as the print command takes them: by caption or by
// the number of problems.

#include <algorithm>
#include <string>

#include "cli/cli.h"
#include "cli/cli_internal.h"
#include "panel/grid_boxes.h"

namespace hissan {

namespace {

// "  ６題", "６題", "20題" and "20" all become "20"-style ASCII digits:
// leading spaces, digits (plain or fullwidth) and at most one 題 at the end.
// Anything else comes back empty and fails the look-up.
std::string plainPreset(std::string_view caption) {
  std::size_t i = 0;
  for (;;) {
    if (caption.substr(i).starts_with(" ")) i += 1;
    else if (caption.substr(i).starts_with("\u3000")) i += 3;  // ideographic space
    else break;
  }
  std::string out;
  for (; i < caption.size(); ++i) {
    const auto rest = caption.substr(i);
    if (rest[0] >= '0' && rest[0] <= '9') {
      out += rest[0];
    } else if (rest.size() >= 3 && rest.starts_with("\xEF\xBC") && static_cast<unsigned char>(rest[2]) >= 0x90 &&
               static_cast<unsigned char>(rest[2]) <= 0x99) {
      out += static_cast<char>('0' + (static_cast<unsigned char>(rest[2]) - 0x90));  // fullwidth digit
      i += 2;
    } else {
      break;
    }
  }
  if (caption.substr(i) == "題") i = caption.size();
  return i == caption.size() ? out : std::string();
}

}  // namespace

Grid presetGrid(std::string_view caption) {
  const std::string plain = plainPreset(caption);
  for (const GridPreset& p : kGridPresets) {
    if (!plain.empty() && plain == plainPreset(p.caption)) return {p.rows, p.columns};
  }
  throw UsageError("unknown preset '" + std::string(caption) + "'; presets: " + cli::presetNames(0, kGridPresets.size()) +
                   " (or " + cli::presetNumbers() + ")");
}

namespace cli {

std::string presetNames(std::size_t from, std::size_t to) {
  std::string names;
  for (std::size_t k = from; k < to && k < kGridPresets.size(); ++k) {
    std::string_view caption = kGridPresets[k].caption;
    caption.remove_prefix(std::min(caption.find_first_not_of(' '), caption.size()));
    if (!names.empty()) names += ' ';
    names += caption;
  }
  return names;
}

std::string presetNumbers() {
  std::string numbers;
  for (const GridPreset& p : kGridPresets) {
    if (!numbers.empty()) numbers += ' ';
    numbers += std::to_string(p.rows * p.columns);
  }
  return numbers;
}

}  // namespace cli

}  // namespace hissan
