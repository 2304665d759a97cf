// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/panel_json.h"

#include "printing/app_state.h"
#include "printing/grid.h"
#include "printing/paper.h"
#include "printing/trace.h"
#include "problems/categories.h"
#include "web/window_table.h"

namespace hissan::web {
namespace {

std::string str(std::string_view s) { return jsonString(s); }

std::string place(const Place& p) {
  return "{\"left\":" + std::to_string(p.left) + ",\"top\":" + std::to_string(p.top) +
         ",\"width\":" + std::to_string(p.width) + ",\"height\":" + std::to_string(p.height) + "}";
}

const char* faceName(ButtonFace face) {
  switch (face) {
    case ButtonFace::Glyph: return "glyph";
    case ButtonFace::MaroonCaption: return "maroon";
    case ButtonFace::GreenCaption: return "green";
  }
  return "glyph";
}

std::string buttonJson(const Category& c) {
  const ButtonPlace& at = c.place;
  std::string variants;
  for (const Category* v : variantsOf(c)) {
    if (!variants.empty()) variants += ",";
    variants += "{\"id\":" + str(v->id) + ",\"caption\":" + str(v->description) + ",\"tooltip\":" + str(v->tooltip) + "}";
  }
  return "{\"id\":" + str(c.id) + ",\"button\":" + str(c.button) + ",\"caption\":" + str(c.caption) +
         ",\"tooltip\":" + str(c.tooltip) + ",\"description\":" + str(c.description) + ",\"place\":" +
         place({at.left, at.top, at.width, at.height}) + ",\"face\":\"" + faceName(at.face) + "\",\"glyph\":" +
         str(at.glyph == 0 ? std::string_view{} : std::string_view(&at.glyph, 1)) + ",\"variants\":[" + variants +
         "]}";
}

const CountRange& rangeOf(std::string_view key) {
  if (key == "rows") return kRowRange;
  if (key == "columns") return kColumnRange;
  return kSheetRange;
}

template <typename T, typename F>
std::string list(const T& items, F&& one) {
  std::string out = "[";
  for (const auto& item : items) {
    if (out.size() > 1) out += ",";
    out += one(item);
  }
  return out + "]";
}

}  // namespace

int presetFor(std::int32_t rows, std::int32_t columns) {
  for (std::size_t k = 0; k < kGridPresets.size(); ++k) {
    if (kGridPresets[k].rows == rows && kGridPresets[k].columns == columns) return static_cast<int>(k);
  }
  return static_cast<int>(kGridPresets.size());
}

std::int32_t clampBox(std::string_view key, std::int32_t value) {
  if (key != "sheets" && key != "rows" && key != "columns") return value;
  return rangeOf(key).clamp(value);
}

std::string panelJson() {
  std::string buttons;
  for (const Category& c : categories()) {
    if (!c.hasButton()) continue;
    if (!buttons.empty()) buttons += ",";
    buttons += buttonJson(c);
  }
  const std::string colours = "{\"window\":" + str(kWindowGreen) + ",\"maroon\":" + str(kCaptionMaroon) +
                              ",\"green\":" + str(kWindowGreen) + ",\"header\":" + str(kHeaderGrey) +
                              ",\"footer\":" + str(kFooterYellow) + "}";
  const std::string headers =
      list(kHeaderControls, [](const HeaderControl& h) { return "{\"caption\":" + str(h.caption) + ",\"place\":" + place(h.place) + "}"; });
  const std::string boxes = list(kBoxControls, [](const BoxControl& b) {
    const CountRange& r = rangeOf(b.key);
    return "{\"key\":" + str(b.key) + ",\"caption\":" + str(b.caption) + ",\"label\":" + place(b.label) +
           ",\"box\":" + place(b.box) + ",\"min\":" + std::to_string(r.minimum) + ",\"max\":" +
           std::to_string(r.maximum) + ",\"value\":" + std::to_string(r.fallback) + "}";
  });
  const std::string ticks = list(kTickControls, [](const TickControl& t) {
    const SheetOptions defaults;
    const bool on = std::string_view(t.key) == "name"     ? defaults.name
                    : std::string_view(t.key) == "guides" ? defaults.guides
                    : std::string_view(t.key) == "answers" ? defaults.answers
                                                           : defaults.illustration;
    return "{\"key\":" + str(t.key) + ",\"caption\":" + str(t.caption) + ",\"place\":" + place(t.place) +
           ",\"tooltip\":" + str(t.tooltip) + ",\"checked\":" + (on ? "true" : "false") + "}";
  });
  const std::string presetItems = list(kGridPresets, [](const GridPreset& p) {
    return "{\"caption\":" + str(p.caption) + ",\"rows\":" + std::to_string(p.rows) + ",\"columns\":" +
           std::to_string(p.columns) + "}";
  });
  const std::string papers = list(kPapers, [](const Paper& p) {
    return "{\"name\":" + str(p.name) + ",\"widthMm\":" + std::to_string(p.widthMm) + ",\"heightMm\":" +
           std::to_string(p.heightMm) + ",\"pageWidth\":" + std::to_string(p.pageWidth) + ",\"pageHeight\":" +
           std::to_string(p.pageHeight) + "}";
  });
  return "{\"window\":" + place(kWindowSize) + ",\"colours\":" + colours + ",\"buttons\":[" + buttons +
         "],\"headers\":" + headers + ",\"boxes\":" + boxes + ",\"ticks\":" + ticks + ",\"presets\":{\"title\":" +
         str(kPresetTitle) + ",\"place\":" + place(kPresetPlace) + ",\"items\":" + presetItems + ",\"other\":" +
         str(kOtherPresetCaption) + ",\"selected\":" + std::to_string(kDefaultPreset) + "},\"settings\":" +
         place(kSettingsPlace) + ",\"footer\":" + place(kFooterPlace) + ",\"title\":" + str(kProgramTitle) + ",\"papers\":" + papers +
         ",\"marginInch\":" + std::to_string(kPaperMarginInch) + "}";
}

}  // namespace hissan::web
