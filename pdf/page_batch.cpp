// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf/page_batch.h"

#include <algorithm>

#include "pdf/pdf_file.h"

namespace hissan::pdf {

bool Area::near(const Area& o) const {
  return left - kApart < o.right && o.left < right + kApart && top - kApart < o.bottom && o.top < bottom + kApart;
}

bool PageBatch::nearPictures(const Area& area) const {
  return std::any_of(pictures_.begin(), pictures_.end(), [&](const auto& p) { return area.near(p.first); });
}

bool PageBatch::nearInk(const Area& area, const std::string* except) const {
  return std::any_of(inks_.begin(), inks_.end(),
                     [&](const auto& ink) { return (except == nullptr || ink.second != *except) && area.near(ink.first); });
}

bool PageBatch::addText(const Area& box, const Area& ink, const std::string& font, std::int32_t x, double baseline,
                        const std::string& glyphs) {
  // The box goes before every glyph and picture gathered so far, the
  // glyphs before the pictures and before the other fonts' glyphs; each
  // only past things it does not come near. (The box hides what was drawn
  // below it: moved before something it covers, it would not.)
  if (nearPictures(box) || nearInk(box, nullptr)) return false;
  if (!ink.empty() && (nearPictures(ink) || nearInk(ink, &font))) return false;
  boxes_.push_back(box);
  if (!ink.empty()) inks_.emplace_back(ink, font);
  auto run = std::find_if(runs_.begin(), runs_.end(), [&](const Run& r) { return r.font == font; });
  if (run == runs_.end()) run = runs_.insert(runs_.end(), Run{font, {}});
  run->texts.push_back({x, baseline, glyphs});
  return true;
}

void PageBatch::addPicture(const Area& area, std::string operators) {
  pictures_.emplace_back(area, std::move(operators));
}

void PageBatch::write(std::string& content) {
  Operands o(content);
  if (!boxes_.empty()) {
    o << "1 g\n";
    for (const Area& b : boxes_) o << b.left << " " << b.top << " " << b.right - b.left << " " << b.bottom - b.top << " re\n";
    o << "f\n0 g\n";
  }
  if (!runs_.empty()) {
    o << "BT\n";
    for (const Run& run : runs_) {
      // The first text of a font placed outright, the others from it: one
      // size, one baseline offset, so the steps are whole pixels.
      const Text* previous = nullptr;
      o << run.font << " Tf\n";
      for (const Text& t : run.texts) {
        if (previous == nullptr) {
          o << "1 0 0 -1 " << t.x << " " << t.baseline << " Tm";
        } else {
          o << t.x - previous->x << " " << previous->baseline - t.baseline << " Td";
        }
        o << "<" << t.glyphs << ">Tj\n";
        previous = &t;
      }
    }
    o << "ET\n";
  }
  for (const auto& [area, ops] : pictures_) o << ops;
  boxes_.clear();
  runs_.clear();
  inks_.clear();
  pictures_.clear();
}

}  // namespace hissan::pdf
