// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The functions the page calls. A session is what one address asks for and
// the set made from it; strings handed back stay valid until the next call
// on the same session.

#include <emscripten/emscripten.h>

#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "printing/sheet_print.h"
#include "web/panel_json.h"
#include "web/web_run.h"

// The compressor of the PDF's streams: the page's port of zlib
// (Module.deflate, pako), which gives zlib's own bytes at the desktop's
// level, so that the page's PDF is the desktop's byte for byte. The result
// waits in Module.deflated until it is copied into the module's memory.
EM_JS(int, hissan_deflate_js, (const char* data, int size, int level), {
  Module.deflated = Module.deflate(HEAPU8.subarray(data, data + size), level);
  return Module.deflated.length;
});
EM_JS(void, hissan_deflated_js, (char* into), {
  HEAPU8.set(Module.deflated, into);
  Module.deflated = null;
});

namespace hissan::web {
namespace {

// The face that carries the sheet's digits and key (Klee One, as on the
// desktop), with its hhea metrics, which the desktop's font engine reads.
FontMetrics sheetFont() { return {"hissan-sheet", 1000, 1160, 288}; }

std::string pakoDeflate(std::string_view data) {
  const int size = hissan_deflate_js(data.data(), static_cast<int>(data.size()), pdf::kDeflateLevel);
  std::string out(static_cast<std::size_t>(size), '\0');
  hissan_deflated_js(out.data());
  return out;
}

}  // namespace

struct Session {
  Settings settings;
  std::vector<std::string> problems;
  std::unique_ptr<PageRun> making;
  bool traced = false;  // the finished set's trace is making->trace()
  std::vector<SvgPage> pages;  // those of the last step
  std::string pdf;             // the PDF's bytes of the last step
  std::string failure;
  std::string out;
};

namespace {

std::string failureText(const std::exception* e) {
  if (dynamic_cast<const std::bad_alloc*>(e) != nullptr) {
    return "メモリが足りなくなりました。枚数を減らしてもう一度押してください。";
  }
  return std::string("プリントを作れませんでした") + (e != nullptr ? std::string("（") + e->what() + "）。" : "。");
}

}  // namespace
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

// The run's title, as the preview names the set.
EMSCRIPTEN_KEEPALIVE const char* hissan_title(Session* s) {
  const hissan::Category* category = s->settings.choice.category;
  s->out = category != nullptr ? hissan::runTitle(*category) : std::string{};
  return s->out.c_str();
}

// The code of the set, which draws it again (`hissan print --again CODE`);
// empty before the seed is drawn, or when the set has no code.
EMSCRIPTEN_KEEPALIVE const char* hissan_code(Session* s) {
  s->out = hissan::web::codeOf(s->settings).value_or(std::string{});
  return s->out.c_str();
}

// Begins the set (drawing a seed when the address had none, so that
// hissan_fragment names it from now on): its PDF, with its SVG pages when
// `shown` and its trace when `traced`. The number of steps, or -1 when no
// category is chosen.
EMSCRIPTEN_KEEPALIVE int hissan_begin(Session* s, int shown, int traced) {
  hissan::RunChoice& choice = s->settings.choice;
  if (choice.category == nullptr) return -1;
  if (!s->settings.seeded) {
    choice.seed = hissan::web::drawSeed();
    s->settings.seeded = true;
  }
  if (choice.codeOnPages && !hissan::web::codeOf(s->settings)) {
    s->problems.push_back("seed " + std::to_string(choice.seed) +
                          " のセットには番号がつけられないので、用紙に番号は印刷しません。");
  }
  s->making.reset();
  s->traced = false;
  s->failure.clear();
  s->making = std::make_unique<hissan::web::PageRun>(
      s->settings, hissan::web::PageRun::Parts{.pages = shown != 0, .trace = traced != 0}, hissan::web::sheetFont(),
      hissan::web::pakoDeflate);
  s->traced = traced != 0;
  return s->making->run().maximum();
}

// The next step: the number of SVG pages it finished (hissan_page hands
// them out, hissan_pdf the PDF's bytes it wrote, until the next step), or
// -1 when it failed (hissan_failure says why; the set is dropped).
EMSCRIPTEN_KEEPALIVE int hissan_step(Session* s) {
  s->pages.clear();
  s->pdf.clear();
  if (!s->making) return 0;
  try {
    s->making->step();
    s->pages = s->making->takePages();
    s->pdf = s->making->takePdf();
  } catch (const std::exception& e) {
    s->failure = hissan::web::failureText(&e);
  } catch (...) {
    s->failure = hissan::web::failureText(nullptr);
  }
  if (s->failure.empty()) return static_cast<int>(s->pages.size());
  s->making.reset();
  s->traced = false;
  return -1;
}

EMSCRIPTEN_KEEPALIVE int hissan_done(Session* s) { return !s->making || s->making->done() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE const char* hissan_failure(Session* s) { return s->failure.c_str(); }

// Where the run stands: {"text":"解答 2 / 30 枚","value":32,"maximum":60}.
EMSCRIPTEN_KEEPALIVE const char* hissan_progress(Session* s) {
  if (!s->making) return "{}";
  const hissan::web::SetRun& run = s->making->run();
  s->out = "{\"text\":" + hissan::jsonString(run.progress()) + ",\"value\":" + std::to_string(run.value()) +
           ",\"maximum\":" + std::to_string(run.maximum()) + "}";
  return s->out.c_str();
}

// Stops the run between steps; the pages made so far are dropped with it.
EMSCRIPTEN_KEEPALIVE void hissan_stop(Session* s) {
  s->making.reset();
  s->traced = false;
  s->pages.clear();
  s->pdf.clear();
}

EMSCRIPTEN_KEEPALIVE const char* hissan_page(Session* s, int page) {
  return s->pages.at(static_cast<std::size_t>(page)).svg.c_str();
}

// The PDF's bytes the last step wrote: hissan_pdf_size of them at
// hissan_pdf. In order, the steps' bytes make the set's whole PDF.
EMSCRIPTEN_KEEPALIVE const char* hissan_pdf(Session* s) { return s->pdf.data(); }
EMSCRIPTEN_KEEPALIVE int hissan_pdf_size(Session* s) { return static_cast<int>(s->pdf.size()); }

// The name the set's PDF is saved under.
EMSCRIPTEN_KEEPALIVE const char* hissan_file_name(Session* s) {
  s->out = hissan::web::pdfFileName(s->settings);
  return s->out.c_str();
}

// The trace of the set, as `hissan print --trace FILE --page WxH` writes it
// for the paper's printable area: when `recorded`, the one written as the
// set was made (begun traced, and finished; else none), else drawn again at
// once.
EMSCRIPTEN_KEEPALIVE const char* hissan_trace(Session* s, int recorded) {
  s->out.clear();
  if (recorded != 0) {
    if (s->traced && s->making && s->making->done()) s->out = s->making->trace();
  } else if (s->settings.choice.category != nullptr && s->settings.seeded) {
    s->out = hissan::web::traceOf(s->settings);
  }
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
