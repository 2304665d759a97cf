// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/web_run.h"

#include <charconv>
#include <random>
#include <sstream>
#include <variant>

#include "printing/code_line.h"
#include "printing/run_code.h"
#include "printing/sheet_print.h"
#include "printing/trace.h"

namespace hissan::web {
namespace {

// "%2F" and "+" as the browser writes them into an address.
std::string percentDecoded(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size()) {
      int value = 0;
      auto [p, ec] = std::from_chars(s.data() + i + 1, s.data() + i + 3, value, 16);
      if (ec == std::errc() && p == s.data() + i + 3) {
        out += static_cast<char>(value);
        i += 2;
        continue;
      }
    }
    out += s[i] == '+' ? ' ' : s[i];
  }
  return out;
}

std::optional<std::uint64_t> wholeNumber(std::string_view text) {
  std::uint64_t value = 0;
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<bool> onOff(std::string_view text) {
  if (text == "1" || text == "on" || text == "true") return true;
  if (text == "0" || text == "off" || text == "false") return false;
  return std::nullopt;
}

void readCount(std::string_view key, std::string_view value, const CountRange& range, const char* what,
               std::int32_t& into, std::vector<std::string>& problems) {
  const auto n = wholeNumber(value);
  if (n && *n >= static_cast<std::uint64_t>(range.minimum) && *n <= static_cast<std::uint64_t>(range.maximum)) {
    into = static_cast<std::int32_t>(*n);
    return;
  }
  problems.push_back(std::string(what) + "（" + std::string(key) + "）は " + std::to_string(range.minimum) + "〜" +
                     std::to_string(range.maximum) + " の数で指定してください。「" + std::string(value) +
                     "」は使えないので " + std::to_string(range.fallback) + " にしました。");
}

bool readFlag(std::string_view value, std::string_view key, bool& into, std::vector<std::string>& problems) {
  if (const auto v = onOff(value)) {
    into = *v;
    return true;
  }
  problems.push_back(std::string(key) + " は 1 か 0 で指定してください。「" + std::string(value) +
                     "」は使えないので、ふだんの設定にしました。");
  return false;
}

void readCode(Settings& s, std::string_view text, std::vector<std::string>& problems) {
  const RunCodeReading reading = readRunCode(text);
  const RunChoice* choice = std::get_if<RunChoice>(&reading);
  if (choice == nullptr) {
    problems.push_back("番号「" + std::string(text) +
                       "」は読めません。打ちまちがいがないか確かめてください（2〜9 の数字と、I・L・O をのぞく"
                       "英字の 14 文字です）。ふだんの設定にしました。");
    return;
  }
  s.category = choice->category;
  s.seed = choice->seed;
  s.sheets = choice->sheets;
  s.rows = choice->grid.rows;
  s.columns = choice->grid.columns;
  s.options = choice->options;
  s.key = choice->key;
  s.guesses = choice->keyGuesses;
  s.paper = choice->paper;
  s.draw = choice->draw;
  s.codeLine = true;
}

void readDraw(Settings& s, std::string_view value, std::vector<std::string>& problems) {
  const auto n = wholeNumber(value);
  if (n && *n >= static_cast<std::uint64_t>(SetDraw::EachSlotAfresh) && *n <= static_cast<std::uint64_t>(kNewestDraw)) {
    s.draw = static_cast<SetDraw>(*n);
    return;
  }
  problems.push_back("draw は 1 か 2 で指定してください。「" + std::string(value) +
                     "」は使えないので、同じ問題がくり返し出ない 2 にしました。");
}

void readPair(Settings& s, std::string_view key, std::string_view value, std::vector<std::string>& problems) {
  if (key == "category") {
    s.category = findCategory(value);
    if (s.category == nullptr) problems.push_back("問題の種類「" + std::string(value) + "」はありません。");
  } else if (key == "seed") {
    s.seed = wholeNumber(value);
    if (!s.seed) {
      problems.push_back("seed は 0〜18446744073709551615 の整数で指定してください。「" + std::string(value) +
                         "」は使えないので、新しい問題を作ります。");
    }
  } else if (key == "sheets") {
    readCount(key, value, kSheetRange, "枚数", s.sheets, problems);
  } else if (key == "rows") {
    readCount(key, value, kRowRange, "行の数", s.rows, problems);
  } else if (key == "columns") {
    readCount(key, value, kColumnRange, "列の数", s.columns, problems);
  } else if (key == "name") {
    readFlag(value, key, s.options.name, problems);
  } else if (key == "guides") {
    readFlag(value, key, s.options.guides, problems);
  } else if (key == "illustration") {
    readFlag(value, key, s.options.illustration, problems);
  } else if (key == "answers") {
    readFlag(value, key, s.options.answers, problems);
  } else if (key == "key") {
    readFlag(value, key, s.key, problems);
  } else if (key == "guesses") {
    bool on = false;
    if (readFlag(value, key, on, problems)) s.guesses = on;
  } else if (key == "codeline") {
    readFlag(value, key, s.codeLine, problems);
  } else if (key == "code") {
    readCode(s, value, problems);
  } else if (key == "draw") {
    readDraw(s, value, problems);
  } else if (key == "paper") {
    const Paper* p = findPaper(value);
    if (p != nullptr) s.paper = p;
    else problems.push_back("用紙「" + std::string(value) + "」は選べません（A4, B5, B4, A3, Letter）。A4 にしました。");
  }
}

// The command line's print: the category's set from the seed, the grid and
// count copied as a press copies the boxes, the key after the sheets.
AppState stateOf(const Settings& settings) {
  AppState state(makeRandomSource(settings.seed));
  state.problems.draw = settings.draw;
  settings.category->generate(state.problems);
  state.rowsPerSheet = settings.rows;
  state.columnsPerSheet = settings.columns;
  state.sheetCount = settings.sheets;
  return state;
}

PrintRun printRunOf(const Settings& settings) {
  PrintRun run;
  run.title = runTitle(*settings.category);
  run.subject = runSubject(*settings.category);
  run.key = settings.key;
  run.keyGuesses = settings.guesses.value_or(keyShowsGuesses(*settings.category));
  if (settings.codeLine) {
    if (const auto code = codeOf(settings)) run.codeLine = codeLine(*settings.category, *code);
  }
  return run;
}

}  // namespace

Settings readFragment(std::string_view fragment, std::vector<std::string>& problems) {
  Settings s;
  bool drawNamed = false;  // by "draw", or by a code, which carries its draw
  if (fragment.starts_with('#')) fragment.remove_prefix(1);
  while (!fragment.empty()) {
    const auto amp = fragment.find('&');
    const std::string_view pair = fragment.substr(0, amp);
    fragment = amp == std::string_view::npos ? std::string_view{} : fragment.substr(amp + 1);
    if (pair.empty()) continue;
    const auto eq = pair.find('=');
    const std::string key = percentDecoded(pair.substr(0, eq));
    const std::string value = eq == std::string_view::npos ? std::string{} : percentDecoded(pair.substr(eq + 1));
    readPair(s, key, value, problems);
    drawNamed = drawNamed || key == "draw" || key == "code";
  }
  if (s.seed && !drawNamed) s.draw = SetDraw::EachSlotAfresh;
  return s;
}

std::string writeFragment(const Settings& s) {
  std::string out;
  const auto add = [&out](std::string_view key, const std::string& value) {
    if (!out.empty()) out += '&';
    out += std::string(key) + "=" + value;
  };
  const auto bit = [](bool b) { return std::string(b ? "1" : "0"); };
  if (s.category != nullptr) add("category", std::string(s.category->id));
  if (s.seed) {
    add("seed", std::to_string(*s.seed));
    add("draw", std::to_string(static_cast<int>(s.draw)));
  }
  add("sheets", std::to_string(s.sheets));
  add("rows", std::to_string(s.rows));
  add("columns", std::to_string(s.columns));
  add("name", bit(s.options.name));
  add("guides", bit(s.options.guides));
  add("illustration", bit(s.options.illustration));
  add("answers", bit(s.options.answers));
  add("key", bit(s.key));
  if (s.guesses) add("guesses", bit(*s.guesses));
  add("paper", std::string(s.paper->name));
  add("codeline", bit(s.codeLine));
  return out;
}

std::uint64_t drawSeed() {
  std::random_device device;
  const auto random = makeRandomSource((static_cast<std::uint64_t>(device()) << 32) | device());
  return drawRunSeed(*random);
}

std::optional<std::string> codeOf(const Settings& settings) {
  if (settings.category == nullptr || !settings.seed) return std::nullopt;
  RunChoice choice;
  choice.category = settings.category;
  choice.grid = {settings.rows, settings.columns};
  choice.sheets = settings.sheets;
  choice.options = settings.options;
  choice.key = settings.key;
  choice.keyGuesses = settings.guesses.value_or(keyShowsGuesses(*settings.category));
  choice.paper = settings.paper;
  choice.seed = *settings.seed;
  choice.draw = settings.draw;
  if (whyNotCodable(choice)) return std::nullopt;
  return runCode(choice);
}

SetRun::SetRun(const Settings& settings, Printer& printer)
    : state_(stateOf(settings)),
      run_(state_, printer, settings.options, printRunOf(settings)),
      key_(settings.key),
      done_(run_.done()) {}

void SetRun::step() {
  if (done_) return;
  try {
    run_.step();
    if (run_.done()) {
      done_ = true;
      run_.finish();
    }
  } catch (...) {
    done_ = true;  // the run has aborted the document it had open
    throw;
  }
}

std::string SetRun::progress() const {
  return (run_.inKey() ? "解答 " : "") + std::to_string(run_.sheet()) + " / " + std::to_string(run_.sheets()) + " 枚";
}

std::int32_t SetRun::value() const { return run_.inKey() ? run_.sheets() + run_.sheet() : run_.sheet(); }

std::int32_t SetRun::maximum() const { return key_ ? 2 * run_.sheets() : run_.sheets(); }

void drawRun(const Settings& settings, Printer& printer,
             const std::function<bool(std::int32_t, std::int32_t)>& afterSheet) {
  AppState state = stateOf(settings);
  PrintRun run = printRunOf(settings);
  run.afterSheet = afterSheet;
  run.afterKeySheet = afterSheet;
  Button1Click(state, printer, settings.options, run);
}

std::string traceOf(const Settings& settings) {
  std::ostringstream out;
  {
    TracePrinter printer(out, settings.paper->pageWidth, settings.paper->pageHeight);
    drawRun(settings, printer);
  }
  return out.str();
}

}  // namespace hissan::web
