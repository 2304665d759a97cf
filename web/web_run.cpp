// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/web_run.h"

#include <charconv>
#include <random>
#include <sstream>
#include <variant>

#include "panel/run_words.h"
#include "printing/run_code.h"
#include "printing/trace.h"

namespace hissan::web {
namespace {

// The address's key for the set's draw (run_choice.h). An address that names
// a seed but no draw was written before addresses named it.
constexpr std::string_view kDrawKey = "draw";

// "%2F" and "+" as the browser writes them into an address.
std::string percentDecoded(std::string_view s) {
  // Builds the result one character at a time; a '%' is decoded only when two characters follow it
  // and both are hex, so "3%2F2" gives "3/2", while a trailing "%2" or "%zz" is copied as written.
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
    // '+' becomes a space only outside an escape, so "%2B" still yields a literal '+'.
    out += s[i] == '+' ? ' ' : s[i];
  }
  return out;
}

// Only plain decimal digits pass the first check, so an empty text, a sign or a space gives
// nullopt; a number past 18446744073709551615 fails in from_chars as out of range and gives
// nullopt too.
std::optional<std::uint64_t> wholeNumber(std::string_view text) {
  std::uint64_t value = 0;
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
  return value;
}

// Case-sensitive: "ON", "yes" and the empty value are all nullopt.
std::optional<bool> onOff(std::string_view text) {
  if (text == "1" || text == "on" || text == "true") return true;
  if (text == "0" || text == "off" || text == "false") return false;
  return std::nullopt;
}

// On a bad or out-of-range value `into` is left as it was, and one line naming the range and the
// fallback is added; e.g. "0" against a minimum of 1 is refused.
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

// Returns whether the value was read, so the caller can record a given setting only when it took
// effect.
bool readFlag(std::string_view value, std::string_view key, bool& into, std::vector<std::string>& problems) {
  if (const auto v = onOff(value)) {
    into = *v;
    return true;
  }
  problems.push_back(std::string(key) + " は 1 か 0 で指定してください。「" + std::string(value) +
                     "」は使えないので、ふだんの設定にしました。");
  return false;
}

// A readable code replaces the whole choice, category and seed included, so keys before it are
// lost and keys after it change its run; seeded and guessesGiven are set so writeFragment writes
// the seed, draw and guesses back and readFragment keeps the code's guesses.
void readCode(Settings& s, std::string_view text, std::vector<std::string>& problems) {
  const RunCodeReading reading = readCodeFromSheet(text);
  const RunChoice* choice = std::get_if<RunChoice>(&reading);
  if (choice == nullptr) {
    problems.push_back("番号「" + std::string(text) +
                       "」は読めません。打ちまちがいがないか確かめてください（2〜9 の数字と、I・L・O をのぞく"
                       "英字の 14 文字です）。ふだんの設定にしました。");
    return;
  }
  s.choice = *choice;
  s.seeded = true;
  s.guessesGiven = true;
}

// A value that is not a number, or a version drawOfVersion does not know, falls back to
// kNewestDraw.
void readDraw(RunChoice& c, std::string_view value, std::vector<std::string>& problems) {
  const auto version = wholeNumber(value);
  if (const auto draw = version ? drawOfVersion(*version) : std::nullopt) {
    c.draw = *draw;
    return;
  }
  problems.push_back("draw は " + std::to_string(drawVersion(kUnnamedDraw)) + " か " +
                     std::to_string(drawVersion(kNewestDraw)) + " で指定してください。「" + std::string(value) +
                     "」は使えないので、同じ問題がくり返し出ない " + std::to_string(drawVersion(kNewestDraw)) +
                     " にしました。");
  c.draw = kNewestDraw;
}

// Keys matching no branch do nothing, which is how unknown keys are ignored.
void readPair(Settings& s, std::string_view key, std::string_view value, std::vector<std::string>& problems) {
  RunChoice& c = s.choice;
  if (key == "category") {
    // An unknown id leaves the category null even if an earlier pair set one.
    c.category = findCategory(value);
    if (c.category == nullptr) problems.push_back("問題の種類「" + std::string(value) + "」はありません。");
  } else if (key == addressKey(RunOption::Seed)) {
    // A bad seed clears seeded and the seed, even after an earlier good "seed=" pair, so a new
    // seed is drawn.
    const auto seed = wholeNumber(value);
    s.seeded = seed.has_value();
    c.seed = seed.value_or(0);
    if (!seed) {
      problems.push_back("seed は 0〜18446744073709551615 の整数で指定してください。「" + std::string(value) +
                         "」は使えないので、新しい問題を作ります。");
    }
  } else if (key == addressKey(RunOption::Sheets)) {
    readCount(key, value, kSheetRange, "枚数", c.sheets, problems);
  } else if (key == addressKey(RunOption::Rows)) {
    readCount(key, value, kRowRange, "行の数", c.grid.rows, problems);
  } else if (key == addressKey(RunOption::Columns)) {
    readCount(key, value, kColumnRange, "列の数", c.grid.columns, problems);
  } else if (key == addressKey(RunOption::Name)) {
    readFlag(value, key, c.options.name, problems);
  } else if (key == addressKey(RunOption::Guides)) {
    readFlag(value, key, c.options.guides, problems);
  } else if (key == addressKey(RunOption::Illustration)) {
    readFlag(value, key, c.options.illustration, problems);
  } else if (key == addressKey(RunOption::Answers)) {
    readFlag(value, key, c.options.answers, problems);
  } else if (key == addressKey(RunOption::Key)) {
    readFlag(value, key, c.key, problems);
  } else if (key == addressKey(RunOption::Guesses)) {
    // guessesGiven is set only on a readable value; otherwise the category's default still applies
    // later.
    if (readFlag(value, key, c.keyGuesses, problems)) s.guessesGiven = true;
  } else if (key == addressKey(RunOption::CodeOnPages)) {
    readFlag(value, key, c.codeOnPages, problems);
  } else if (key == "code") {
    readCode(s, value, problems);
  } else if (key == kDrawKey) {
    readDraw(c, value, problems);
  } else if (key == addressKey(RunOption::Paper)) {
    const Paper* p = findPaper(value);
    // An unknown paper leaves the previous one in place.
    if (p != nullptr) c.paper = p;
    else problems.push_back("用紙「" + std::string(value) + "」は選べません（A4, B5, B4, A3, Letter）。A4 にしました。");
  }
}

}  // namespace

// Pairs are split on '&' before decoding, so an encoded "%26" stays inside its value; a pair with
// no '=' reads with an empty value.
Settings readFragment(std::string_view fragment, std::vector<std::string>& problems) {
  Settings s;
  bool drawNamed = false;  // by "draw", or by a code, which carries its draw
  if (fragment.starts_with('#')) fragment.remove_prefix(1);
  while (!fragment.empty()) {
    const auto amp = fragment.find('&');
    const std::string_view pair = fragment.substr(0, amp);
    fragment = amp == std::string_view::npos ? std::string_view{} : fragment.substr(amp + 1);
    // Empty pairs, as in "a=1&&b=2" or a trailing '&', are skipped.
    if (pair.empty()) continue;
    const auto eq = pair.find('=');
    const std::string key = percentDecoded(pair.substr(0, eq));
    const std::string value = eq == std::string_view::npos ? std::string{} : percentDecoded(pair.substr(eq + 1));
    readPair(s, key, value, problems);
    // Set by the key's presence, not by success: an unreadable draw or code still counts as naming
    // a draw.
    drawNamed = drawNamed || key == kDrawKey || key == "code";
  }
  // Done after every pair so the default follows the final category, whatever order the keys came
  // in.
  if (!s.guessesGiven) s.choice.keyGuesses = defaultKeyGuesses(s.choice.category);
  // "seed=7" alone gives kUnnamedDraw; "seed=7&draw=…" or a code keeps the draw it named.
  if (s.seeded && !drawNamed) s.choice.draw = kUnnamedDraw;
  return s;
}

// Keys go out in a fixed order; seed and draw only when seeded, guesses only when given, so
// reading the result back gives the same seeded and guessesGiven flags.
std::string writeFragment(const Settings& settings) {
  const RunChoice& s = settings.choice;
  std::string out;
  const auto add = [&out](std::string_view key, const std::string& value) {
    if (!out.empty()) out += '&';
    out += std::string(key) + "=" + value;
  };
  // "1" and "0" are spellings onOff accepts.
  const auto bit = [](bool b) { return std::string(b ? "1" : "0"); };
  if (s.category != nullptr) add("category", std::string(s.category->id));
  if (settings.seeded) {
    add(addressKey(RunOption::Seed), std::to_string(s.seed));
    add(kDrawKey, std::to_string(drawVersion(s.draw)));
  }
  add(addressKey(RunOption::Sheets), std::to_string(s.sheets));
  add(addressKey(RunOption::Rows), std::to_string(s.grid.rows));
  add(addressKey(RunOption::Columns), std::to_string(s.grid.columns));
  add(addressKey(RunOption::Name), bit(s.options.name));
  add(addressKey(RunOption::Guides), bit(s.options.guides));
  add(addressKey(RunOption::Illustration), bit(s.options.illustration));
  add(addressKey(RunOption::Answers), bit(s.options.answers));
  add(addressKey(RunOption::Key), bit(s.key));
  if (settings.guessesGiven) add(addressKey(RunOption::Guesses), bit(s.keyGuesses));
  add(addressKey(RunOption::Paper), std::string(s.paper->name));
  add(addressKey(RunOption::CodeOnPages), bit(s.codeOnPages));
  return out;
}

// Two 32-bit values from the device are joined into one 64-bit value for the random source, and
// the run seed is then drawn from that source.
std::uint64_t drawSeed() {
  std::random_device device;
  const auto random = makeRandomSource((static_cast<std::uint64_t>(device()) << 32) | device());
  return drawRunSeed(*random);
}

// None for an unseeded run, or when whyNotCodable gives a reason for the choice.
std::optional<std::string> codeOf(const Settings& settings) {
  if (!settings.seeded || whyNotCodable(settings.choice)) return std::nullopt;
  return runCode(settings.choice);
}

// Members are built in declaration order: state_ exists before run_ takes it, and done_ reads run_
// after it is built, so a run with nothing to draw is done from the start.
SetRun::SetRun(const Settings& settings, Printer& printer)
    : state_(runState(settings.choice)),
      run_(state_, printer, settings.choice.options, printRunOf(settings.choice, wholeRun(settings.choice))),
      key_(settings.choice.key),
      done_(run_.done()) {}

// Once done, further calls do nothing; the step that finishes the run also calls finish() to end
// the key's document.
void SetRun::step() {
  if (done_) return;
  try {
    run_.step();
    if (run_.done()) {
      done_ = true;
      run_.finish();
    }
  } catch (...) {
    // Marked done before rethrowing so a later step() does not resume a run whose document is
    // already aborted.
    done_ = true;  // the run has aborted the document it had open
    throw;
  }
}

std::string SetRun::progress() const {
  return progressWords(run_.inKey(), run_.sheet(), run_.sheets());
}

// Key sheets count after all the sheets: with 30 sheets and the key on its sheet 2, value is 32 of
// a maximum of 60.
std::int32_t SetRun::value() const { return run_.inKey() ? run_.sheets() + run_.sheet() : run_.sheet(); }

std::int32_t SetRun::maximum() const { return key_ ? 2 * run_.sheets() : run_.sheets(); }

// The PDF's sink appends to pdfBytes_, which is declared and built before pdf_; the SVG and trace
// printers are always built but join tee_ only when `parts` asks, and run_ comes last, after every
// printer it draws on.
PageRun::PageRun(const Settings& settings, Parts parts, FontMetrics font, pdf::Deflate deflate)
    : pdf_({pdf::paperGeometry(*settings.choice.paper), pdf::PdfPrinter::Documents::OnePerRun, std::move(deflate),
            nullptr},
           [this](std::string_view bytes) { pdfBytes_.append(bytes); }),
      svg_(settings.choice.paper->pageWidth, settings.choice.paper->pageHeight, std::move(font)),
      tracer_(trace_, settings.choice.paper->pageWidth, settings.choice.paper->pageHeight),
      tee_(printers(parts, pdf_, svg_, tracer_)),
      run_(settings, tee_) {}

// The PDF printer is always first, so TeePrinter takes page size and resolution from it.
std::vector<Printer*> PageRun::printers(Parts parts, Printer& pdf, Printer& svg, Printer& tracer) {
  std::vector<Printer*> list{&pdf};
  if (parts.pages) list.push_back(&svg);
  if (parts.trace) list.push_back(&tracer);
  return list;
}

// If the step throws, the PDF is not finished.
void PageRun::step() {
  run_.step();
  if (run_.done()) pdf_.finish();
}

// Swapping leaves pdfBytes_ empty, so each call returns only the bytes written since the last one.
std::string PageRun::takePdf() {
  std::string taken;
  taken.swap(pdfBytes_);
  return taken;
}

// Letters, digits and '-' are kept, '/' becomes '÷', '*' becomes '＊', and every other byte, each
// byte of a multibyte character included, becomes '_'; a seeded run without a code ends
// "_seed7.pdf".
std::string pdfFileName(const Settings& settings) {
  if (settings.choice.category == nullptr) return "hissan.pdf";
  std::string name = "hissan_";
  for (const char c : settings.choice.category->id) {
    if (c == '/') name += "÷";
    else if (c == '*') name += "＊";  // as the buttons write it: ＊÷Ⅰ
    else if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-') name += c;
    else name += '_';
  }
  if (const auto code = codeOf(settings)) name += "_" + *code;
  else if (settings.seeded) name += "_seed" + std::to_string(settings.choice.seed);
  return name + ".pdf";
}

// The same callback follows both the sheets and the key's sheets, and the whole run is drawn in
// one Button1Click call.
void drawRun(const Settings& settings, Printer& printer,
             const std::function<bool(std::int32_t, std::int32_t)>& afterSheet) {
  AppState state = runState(settings.choice);
  PrintRun run = printRunOf(settings.choice, wholeRun(settings.choice));
  run.afterSheet = afterSheet;
  run.afterKeySheet = afterSheet;
  Button1Click(state, printer, settings.choice.options, run);
}

// The inner scope destroys the printer before out.str(), so anything it writes as it is destroyed
// is in the returned trace.
std::string traceOf(const Settings& settings) {
  std::ostringstream out;
  {
    TracePrinter printer(out, settings.choice.paper->pageWidth, settings.choice.paper->pageHeight);
    drawRun(settings, printer);
  }
  return out.str();
}

}  // namespace hissan::web
