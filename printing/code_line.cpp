// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/code_line.h"

#include <algorithm>

#include "printing/digit_drawing.h"

namespace hissan {

// Places the run's code line: codeLineBand takes a band at the page bottom, plus an equal free gap
// above it, out of the layout height; codeLine and codeLineText build the text; drawCodeLine
// writes it there, skipping a band whose fontHeight stayed 0 because the line was empty.
CodeLineBand codeLineBand(const std::string& line, std::int32_t pageHeight, std::int32_t resolution) {
  CodeLineBand band;
  band.layoutHeight = pageHeight;
  if (line.empty()) return band;
  // Microns to pixels, rounded up: at 600 dpi, (3000 × 600 + 25399) / 25400 = 71, so a 6000-pixel
  // page keeps 6000 − 71 − 71 = 5858 for the sheet.
  const std::int32_t wanted = (kCodeLineMicrons * std::max(1, resolution) + 25399) / 25400;
  band.fontHeight = std::max(1, std::min(wanted, pageHeight / 40));
  band.top = pageHeight - band.fontHeight;
  band.layoutHeight = band.top - band.fontHeight;
  return band;
}

std::string codeLineText(const std::string& line, std::int32_t sheet, std::int32_t sheets) {
  return line + "  " + std::to_string(sheet) + "/" + std::to_string(sheets);
}

void drawCodeLine(DrawingSurface& surface, const CodeLineBand& band, std::int32_t left, const std::string& text) {
  if (band.fontHeight <= 0) return;
  surface.setFont(kAnswerFont, band.fontHeight);
  surface.textOut(left, band.top, text);
}

std::string codeLine(const Category& category, std::string_view code) {
  const std::string_view name = category.caption.empty() ? category.description : category.caption;
  return std::string(name) + "  " + std::string(code);
}

}  // namespace hissan
