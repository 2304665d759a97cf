// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The functions the page calls. A session is what one address asks for and
// the set made from it; strings handed back stay valid until the next call
// on the same session.

#include <emscripten/emscripten.h>

#include <memory>
#include <string>
#include <vector>

#include "printing/trace.h"
#include "web/panel_json.h"
#include "web/svg_printer.h"
#include "web/web_run.h"

namespace hissan::web {
namespace {

// The face that carries the sheet's digits and key (Klee One, as on the
// desktop), with its hhea metrics, which the desktop's font engine reads.
FontMetrics sheetFont() { return {"hissan-sheet", 1000, 1160, 288}; }

// Each finished sheet (and each sheet's key pages), to the page's progress
// bar when the page listens.
EM_JS(void, reportSheet, (int sheet, int sheets), {
  if (Module["onSheet"]) Module["onSheet"](sheet, sheets);
});

}  // namespace

struct Session {
  Settings settings;
  std::vector<std::string> problems;
  std::vector<SvgPage> pages;
  std::string out;
};

}  // namespace hissan::web

using hissan::web::Session;

extern "C" {

EMSCRIPTEN_KEEPALIVE Session* hissan_open(const char* fragment) {
  auto session = std::make_unique<Session>();
  session->settings = hissan::web::readFragment(fragment, session->problems);
  return session.release();
}

EMSCRIPTEN_KEEPALIVE void hissan_close(Session* s) { delete s; }

// The Japanese lines about the fragment's bad values, one a line.
EMSCRIPTEN_KEEPALIVE const char* hissan_problems(Session* s) {
  s->out.clear();
  for (const std::string& p : s->problems) s->out += p + "\n";
  return s->out.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* hissan_fragment(Session* s) {
  s->out = hissan::web::writeFragment(s->settings);
  return s->out.c_str();
}

// Draws a seed when the address had none, so that hissan_fragment names the
// set before it is made (by another instance of the engine, in a worker).
EMSCRIPTEN_KEEPALIVE void hissan_draw_seed(Session* s) {
  if (!s->settings.seed) s->settings.seed = hissan::web::drawSeed();
}

// Makes the set (drawing a seed when the address had none); the number of
// pages, or -1 when no category is chosen.
EMSCRIPTEN_KEEPALIVE int hissan_make(Session* s) {
  if (s->settings.category == nullptr) return -1;
  hissan_draw_seed(s);
  const hissan::Paper& paper = *s->settings.paper;
  hissan::web::SvgPrinter printer(paper.pageWidth, paper.pageHeight, hissan::web::sheetFont());
  hissan::web::drawRun(s->settings, printer, [](std::int32_t sheet, std::int32_t sheets) {
    hissan::web::reportSheet(sheet, sheets);
    return true;
  });
  s->pages = printer.takePages();
  return static_cast<int>(s->pages.size());
}

EMSCRIPTEN_KEEPALIVE const char* hissan_page(Session* s, int page) {
  return s->pages.at(static_cast<std::size_t>(page)).svg.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* hissan_page_title(Session* s, int page) {
  return s->pages.at(static_cast<std::size_t>(page)).title.c_str();
}

// The trace of the made set, as `hissan print --trace FILE --page WxH`
// writes it for the paper's printable area.
EMSCRIPTEN_KEEPALIVE const char* hissan_trace(Session* s) {
  if (s->settings.category == nullptr || !s->settings.seed) return "";
  s->out = hissan::web::traceOf(s->settings);
  return s->out.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* hissan_panel() {
  static const std::string panel = hissan::web::panelJson();
  return panel.c_str();
}

// The panel's rules for the boxes and the preset list (panel/grid_boxes.h):
// the item a typed grid selects, and the boxes once an item was chosen.
EMSCRIPTEN_KEEPALIVE int hissan_grid_typed(int rows, int columns) {
  return hissan::web::presetAfterTyping(rows, columns);
}

EMSCRIPTEN_KEEPALIVE const char* hissan_preset_chosen(int rows, int columns, int preset) {
  static std::string grid;
  grid = hissan::web::gridAfterChoosing(rows, columns, preset);
  return grid.c_str();
}

// A box's value as the window leaves it when the box loses the focus.
EMSCRIPTEN_KEEPALIVE int hissan_clamp(const char* key, int value) { return hissan::web::clampBox(key, value); }

}  // extern "C"
