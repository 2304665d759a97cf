// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/panel_json.h"

#include <cstdio>

#include "panel/buttons.h"
#include "panel/colours.h"
#include "panel/grid_boxes.h"
#include "panel/run_words.h"
#include "printing/paper.h"
#include "printing/trace.h"
#include "problems/categories.h"
#include "web/window_table.h"

namespace hissan::web {
namespace {

std::string str(std::string_view s) { return jsonString(s); }
std::string num(std::int32_t n) { return std::to_string(n); }

std::string place(const PanelRect& p) {
  return "{\"left\":" + num(p.left) + ",\"top\":" + num(p.top) + ",\"width\":" + num(p.width) +
         ",\"height\":" + num(p.height) + "}";
}

// Formats the colour as "#rrggbb", e.g. red 255, green 128, blue 0 gives "#ff8000". Eight bytes
// hold the '#', six hex digits and the terminator; snprintf cuts off anything longer rather than
// overrun.
std::string colour(Rgb c) {
  char out[8];
  std::snprintf(out, sizeof out, "#%02x%02x%02x", c.red, c.green, c.blue);
  return str(out);
}

// Maps a widget's object name to the key the page's address uses, through kRunOptionNames. Entries
// with an empty object name are skipped, so an empty name never matches them. A name with no entry
// is returned unchanged.
std::string_view pageKey(std::string_view objectName) {
  for (const RunOptionName& n : kRunOptionNames) {
    if (!n.objectName.empty() && n.objectName == objectName) return n.address;
  }
  return objectName;
}

// The return after the switch covers a value outside the three listed faces.
const char* faceName(ButtonFace face) {
  switch (face) {
    case ButtonFace::Glyph: return "glyph";
    case ButtonFace::MaroonCaption: return "maroon";
    case ButtonFace::GreenCaption: return "green";
  }
  return "glyph";
}

// Gives one category button and each of its category's variants as id, caption and tooltip. A
// glyph of 0 becomes an empty string; any other glyph becomes a one-character string.
std::string buttonJson(const CategoryButton& b) {
  const Category& c = categoryOf(b);
  std::string variants;
  for (const Category* v : variantsOf(c)) {
    if (!variants.empty()) variants += ",";
    variants += "{\"id\":" + str(v->id) + ",\"caption\":" + str(v->description) + ",\"tooltip\":" + str(v->tooltip) + "}";
  }
  return "{\"id\":" + str(c.id) + ",\"button\":" + str(c.button) + ",\"caption\":" + str(c.caption) +
         ",\"tooltip\":" + str(c.tooltip) + ",\"description\":" + str(c.description) + ",\"place\":" + place(b.rect) +
         ",\"face\":\"" + faceName(b.face) + "\",\"glyph\":" +
         str(b.glyph == 0 ? std::string_view{} : std::string_view(&b.glyph, 1)) + ",\"variants\":[" + variants + "]}";
}

// Joins one(item) for each item into a JSON array. A comma goes before every item but the first,
// which is known by the output already being longer than "[". No items give "[]".
template <typename T, typename F>
std::string list(const T& items, F&& one) {
  std::string out = "[";
  for (const auto& item : items) {
    if (out.size() > 1) out += ",";
    out += one(item);
  }
  return out + "]";
}

// The label sits 3 units below the box's top, at a fixed left, width and height. The box's
// starting value is its limits' fallback.
std::string boxJson(const NumberBox& b) {
  const PanelRect label{kBoxLabelLeft, b.top + 3, kBoxLabelWidth, kBoxLabelHeight};
  const PanelRect box{kBoxLeft, b.top, kBoxWidth, kBoxHeight};
  return "{\"key\":" + str(pageKey(b.objectName)) + ",\"caption\":" + str(b.label) + ",\"label\":" + place(label) +
         ",\"box\":" + place(box) + ",\"min\":" + num(b.limits.minimum) + ",\"max\":" + num(b.limits.maximum) +
         ",\"value\":" + num(b.limits.fallback) + "}";
}

std::string tickJson(const OptionBox& o) {
  const std::string_view key = pageKey(o.objectName);
  // The answers tick takes its tooltip from kAnswersTooltip instead of its own.
  const std::string_view tooltip = key == "answers" ? kAnswersTooltip : std::string_view(o.tooltip);
  return "{\"key\":" + str(key) + ",\"caption\":" + str(o.caption) + ",\"place\":" +
         place({kOptionLeft, o.top, o.width, kOptionHeight}) + ",\"tooltip\":" + str(tooltip) +
         ",\"checked\":" + (o.ticked ? "true" : "false") + "}";
}

}  // namespace

// Only rows and columns are set; the other GridBoxes fields keep their defaults. The result is the
// preset afterGridTyped picks for the typed grid.
int presetAfterTyping(std::int32_t rows, std::int32_t columns) {
  GridBoxes boxes;
  boxes.rows = rows;
  boxes.columns = columns;
  return afterGridTyped(boxes).preset;
}

std::string gridAfterChoosing(std::int32_t rows, std::int32_t columns, int preset) {
  // The current preset is worked out from the grid itself with presetOfGrid, so the caller passes
  // only rows and columns.
  const GridBoxes now = afterPresetChosen({rows, columns, presetOfGrid(rows, columns)}, preset);
  return "{\"rows\":" + num(now.rows) + ",\"columns\":" + num(now.columns) + ",\"preset\":" + num(now.preset) + "}";
}

// Only the first box whose page key equals key clamps the value. An unknown key returns value
// unchanged.
std::int32_t clampBox(std::string_view key, std::int32_t value) {
  for (const NumberBox& b : numberBoxes()) {
    if (pageKey(b.objectName) == key) return b.limits.clamp(value);
  }
  return value;
}

// Builds the whole panel description as one JSON object: window, colours, buttons, headers, boxes,
// ticks, presets, settings, footer, title, papers and margin. hissan_panel in entry.cpp builds it
// once and keeps it in a static.
std::string panelJson() {
  const std::string buttons = list(categoryButtons(), buttonJson);
  const std::string colours = "{\"window\":" + colour(kPanelGreen) + ",\"maroon\":" + colour(captionColour(ButtonFace::MaroonCaption)) +
                              ",\"green\":" + colour(captionColour(ButtonFace::GreenCaption)) + ",\"header\":" +
                              colour(kHeaderGrey) + ",\"footer\":" + colour(kFooterYellow) + "}";
  const std::string headers = list(headerCaptions(), [](const HeaderCaption& h) {
    return "{\"caption\":" + str(h.caption) + ",\"place\":" + place(h.rect) + "}";
  });
  const std::string presetItems = list(kGridPresets, [](const GridPreset& p) {
    return "{\"caption\":" + str(p.caption) + ",\"rows\":" + num(p.rows) + ",\"columns\":" + num(p.columns) + "}";
  });
  // The paper's sizes in millimetres are written with std::to_string, not num.
  const std::string papers = list(kPapers, [](const Paper& p) {
    return "{\"name\":" + str(p.name) + ",\"widthMm\":" + std::to_string(p.widthMm) + ",\"heightMm\":" +
           std::to_string(p.heightMm) + ",\"pageWidth\":" + num(p.pageWidth) + ",\"pageHeight\":" +
           num(p.pageHeight) + "}";
  });
  return "{\"window\":" + place({0, 0, kPanelWidth, kPanelHeight}) + ",\"colours\":" + colours +
         ",\"buttons\":" + buttons + ",\"headers\":" + headers + ",\"boxes\":" + list(numberBoxes(), boxJson) +
         ",\"ticks\":" + list(optionBoxes(), tickJson) + ",\"presets\":{\"title\":" + str(kPresetListTitle) +
         ",\"place\":" + place(kPresetListRect) + ",\"items\":" + presetItems + ",\"other\":" +
         str(kOtherPresetCaption) + ",\"selected\":" + std::to_string(kDefaultPreset) + "},\"settings\":" +
         place(kSettingsRect) + ",\"footer\":" + place(kFooterRect) + ",\"title\":" + str(kProgramTitle) +
         ",\"papers\":" + papers + ",\"marginInch\":" + std::to_string(kPaperMarginInch) + "}";
}

}  // namespace hissan::web
