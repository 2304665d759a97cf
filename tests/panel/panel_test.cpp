// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The control panel as data: the rules that keep presets and boxes in
// step, where the buttons sit, and the glyphs' marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "panel/buttons.h"
#include "panel/glyphs.h"
#include "panel/grid_boxes.h"
#include "panel/run_words.h"

using namespace hissan;

namespace {

constexpr int kOther = kOtherPreset;

struct GridStep {
  const char* what;
  GridBoxes before;
  int chosen;        // a list item, or -2 for "the boxes were typed"
  GridBoxes after;
};

constexpr int kTyped = -2;

TEST(PanelGrid, PresetsAndBoxesStayInStep) {
  const GridStep steps[] = {
      {"a typed preset grid selects it", {3, 2, 4}, kTyped, {3, 2, 0}},
      {"the last preset", {10, 8, kOther}, kTyped, {10, 8, 12}},
      {"a typed grid that is no preset stays as typed", {2, 3, 0}, kTyped, {2, 3, kOther}},
      {"rows and columns are not swapped", {5, 4, 4}, kTyped, {5, 4, kOther}},
      {"a preset sets rows and columns", {2, 3, kOther}, 0, {3, 2, 0}},
      {"the default preset", {10, 8, 12}, 4, {4, 5, 4}},
      {"その他 keeps the grid", {3, 2, 0}, kOther, {3, 2, kOther}},
      {"no such item changes nothing", {3, 2, 0}, kOther + 1, {3, 2, 0}},
      {"nor does a negative one", {3, 2, 0}, -1, {3, 2, 0}},
  };
  for (const GridStep& s : steps) {
    const GridBoxes after = s.chosen == kTyped ? afterGridTyped(s.before) : afterPresetChosen(s.before, s.chosen);
    EXPECT_EQ(after, s.after) << s.what;
  }
}

TEST(PanelGrid, EachPresetIsItsOwnGridWithinTheBoxes) {
  EXPECT_EQ(GridBoxes{}, afterGridTyped(GridBoxes{}));  // a fresh window's boxes show the default preset
  for (int k = 0; k < kOther; ++k) {
    const GridBoxes chosen = afterPresetChosen(GridBoxes{1, 1, kOther}, k);
    EXPECT_EQ(afterGridTyped(chosen).preset, k) << kGridPresets[static_cast<std::size_t>(k)].caption;
    EXPECT_EQ(kRowRange.clamp(chosen.rows), chosen.rows) << k;
    EXPECT_EQ(kColumnRange.clamp(chosen.columns), chosen.columns) << k;
  }
}

// Every place the panel draws something, with a name for messages.
std::vector<std::pair<std::string, PanelRect>> allPlaces() {
  std::vector<std::pair<std::string, PanelRect>> places;
  for (const CategoryButton& b : categoryButtons()) places.emplace_back(b.categoryId, b.rect);
  for (const HeaderCaption& h : headerCaptions()) places.emplace_back(h.objectName, h.rect);
  for (const NumberBox& n : numberBoxes()) {
    places.emplace_back(n.objectName, PanelRect{kBoxLeft, n.top, kBoxWidth, kBoxHeight});
    places.emplace_back(n.labelName, PanelRect{kBoxLabelLeft, n.top + 3, kBoxLabelWidth, kBoxLabelHeight});
  }
  for (const OptionBox& o : optionBoxes())
    places.emplace_back(o.objectName, PanelRect{kOptionLeft, o.top, o.width, kOptionHeight});
  places.emplace_back("RadioGroup1", kPresetListRect);
  for (const ToolButton& t : {kPrinterSetupButton, kCloseButton}) places.emplace_back(t.objectName, t.rect);
  places.emplace_back("Label4", kFooterRect);
  return places;
}

bool overlap(PanelRect a, PanelRect b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

TEST(PanelButtons, OneButtonPerCategoryWithOne) {
  std::vector<std::string_view> withButton;
  for (const Category& c : categories())
    if (c.hasButton()) withButton.push_back(c.id);
  std::vector<std::string_view> placed;
  for (const CategoryButton& b : categoryButtons()) {
    placed.push_back(b.categoryId);
    ASSERT_EQ(findCategoryButton(b.categoryId), &b);
    const Category& c = categoryOf(b);
    if (b.face == ButtonFace::Glyph) {
      const GlyphFace* glyph = findGlyph(b.glyph);
      ASSERT_NE(glyph, nullptr) << b.categoryId;
      EXPECT_TRUE(c.caption.empty()) << b.categoryId;
      EXPECT_LE(glyph->width, b.rect.width) << b.categoryId;
      EXPECT_LE(glyph->height, b.rect.height) << b.categoryId;
    } else {
      EXPECT_FALSE(c.caption.empty()) << b.categoryId;
    }
  }
  EXPECT_EQ(placed, withButton);  // same categories, same order
  EXPECT_EQ(findCategoryButton("3/2-1q-k9"), nullptr);  // a drill: in a menu, not on the panel
  EXPECT_EQ(captionColour(ButtonFace::MaroonCaption), kPanelMaroon);
  EXPECT_EQ(captionColour(ButtonFace::GreenCaption), kPanelGreen);
}

TEST(PanelButtons, EverythingInsideThePanelAndApart) {
  const auto places = allPlaces();
  for (std::size_t i = 0; i < places.size(); ++i) {
    const auto& [name, r] = places[i];
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.width > 0 && r.height > 0 && r.left + r.width <= kPanelWidth &&
                r.top + r.height <= kPanelHeight)
        << name;
    for (std::size_t j = i + 1; j < places.size(); ++j) EXPECT_FALSE(overlap(r, places[j].second)) << name << " / " << places[j].first;
  }
}

// Counts of a glyph's marks, taken from its drawing: maroon, olive and grey
// squares (the divisor is one more maroon), outlined zeros, one-pixel black
// bars (the one over the dividend included) and the bracket's lines.
struct MarkCounts {
  char label;
  int maroon, olive, grey, rings, bars, lines;
};

TEST(PanelGlyphs, MarksFollowTheDiagramsInsideTheGlyph) {
  const MarkCounts expected[] = {
      {'a', 7, 4, 0, 0, 3, 3},   // Q MM; D MM; M.; bar; OM; OO; bar; .O
      {'n', 6, 0, 0, 3, 2, 3},   // Q M00; D M0M; M..; bar; ..M
      {'o', 5, 0, 2, 0, 2, 3},   // Q .M; D GM; GM; bar; .M
      {'m', 16, 14, 0, 0, 7, 6}, // two diagrams: (e) with olive dividend, and (i)
  };
  for (const MarkCounts& e : expected) {
    const GlyphFace* glyph = findGlyph(e.label);
    ASSERT_NE(glyph, nullptr) << e.label;
    MarkCounts got{e.label, 0, 0, 0, 0, 0, 0};
    for (const GlyphMark& m : glyphMarks(*glyph)) {
      if (m.kind == GlyphMarkKind::Ring) ++got.rings;
      if (m.kind == GlyphMarkKind::Line) ++got.lines;
      if (m.kind != GlyphMarkKind::Fill) continue;
      got.maroon += m.colour == kPanelMaroon;
      got.olive += m.colour == kGlyphOlive;
      got.grey += m.colour == kGlyphGrey;
      got.bars += m.colour == kBlack && m.box.height == 1;
    }
    EXPECT_EQ(std::tie(got.maroon, got.olive, got.grey, got.rings, got.bars, got.lines),
              std::tie(e.maroon, e.olive, e.grey, e.rings, e.bars, e.lines))
        << e.label;
  }
  for (const GlyphFace& glyph : glyphFaces()) {
    for (const GlyphMark& m : glyphMarks(glyph)) {
      const bool inside = m.kind == GlyphMarkKind::Line
                              ? std::min({m.x1, m.y1, m.x2, m.y2}) >= 0 && std::max(m.x1, m.x2) < glyph.width &&
                                    std::max(m.y1, m.y2) < glyph.height
                              : m.box.left >= 0 && m.box.top >= 0 && m.box.left + m.box.width <= glyph.width &&
                                    m.box.top + m.box.height <= glyph.height;
      EXPECT_TRUE(inside) << glyph.label;
    }
  }
}

// The one table of the options' names: every option once, no name given
// twice, and every control it names is one of the panel's boxes or
// options, each named by exactly one option.
TEST(PanelWords, EveryOptionHasItsNamesOnce) {
  std::vector<std::string_view> commandLine, address, controls;
  for (int o = 0; o <= static_cast<int>(RunOption::Seed); ++o) {
    EXPECT_EQ(static_cast<int>(runOptionName(static_cast<RunOption>(o)).option), o);
  }
  for (const RunOptionName& n : kRunOptionNames) {
    commandLine.push_back(n.commandLine);
    address.push_back(n.address);
    if (!n.objectName.empty()) controls.push_back(n.objectName);
  }
  for (auto* names : {&commandLine, &address, &controls}) {
    std::sort(names->begin(), names->end());
    EXPECT_EQ(std::adjacent_find(names->begin(), names->end()), names->end());
  }
  std::vector<std::string_view> panel;
  for (const NumberBox& b : numberBoxes()) panel.push_back(b.objectName);
  for (const OptionBox& b : optionBoxes()) panel.push_back(b.objectName);
  std::sort(panel.begin(), panel.end());
  EXPECT_EQ(controls, panel);
  EXPECT_EQ(progressWords(false, 3, 30), "3 / 30 枚");
  EXPECT_EQ(progressWords(true, 2, 30), "解答 2 / 30 枚");
}

}  // namespace
