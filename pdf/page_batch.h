// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts and pictures of a page, gathered and written in three passes: the
// white boxes under the texts, then the glyphs (one text object, a font at
// a time), then the pictures. A sheet alternates box, glyph and picture a
// thousand times; written as they come, each costs a text object and a
// change of colour. A pass may only move a thing before another that it
// does not come near (kApart device pixels at the least, so that no pixel
// of a rendering at 75 dpi or more touches both); a thing that would have
// to move further ends the batch first.

#include <cstdint>
#include <string>
#include <vector>

namespace hissan::pdf {

// How far apart (device pixels) two things must be for a batch to draw
// them in another order than they came: a pixel of a 75-dpi rendering of a
// 600-dpi page. (The digits of the smallest grid stand 14 apart.)
inline constexpr double kApart = 8;

struct Area {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
  // Within kApart of the other area.
  bool near(const Area& other) const;
};

class PageBatch {
 public:
  // A text of one font: `font` names it with its size ("/F0 32"), `glyphs`
  // are the hex glyph numbers; it stands on `box`, its glyphs' outlines
  // within `ink`, its baseline at (x, baseline). Returns false (taking
  // nothing) when the batch must be written first.
  bool addText(const Area& box, const Area& ink, const std::string& font, std::int32_t x, double baseline,
               const std::string& glyphs);
  // A picture's operators, drawn after everything gathered before it.
  void addPicture(const Area& area, std::string operators);
  bool empty() const { return boxes_.empty() && pictures_.empty(); }
  // Appends the passes' operators to content and empties the batch.
  void write(std::string& content);

 private:
  struct Text {
    std::int32_t x;
    double baseline;
    std::string glyphs;
  };
  struct Run {
    std::string font;
    std::vector<Text> texts;
  };
  bool nearPictures(const Area& area) const;
  bool nearInk(const Area& area, const std::string* except) const;

  std::vector<Area> boxes_;
  std::vector<Run> runs_;
  std::vector<std::pair<Area, std::string>> inks_;  // each text's ink and font
  std::vector<std::pair<Area, std::string>> pictures_;
};

}  // namespace hissan::pdf
