// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"

#include <cerrno>
#include <cstdint>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <utility>

#include <unistd.h>

#include "cli/cli_help.h"
#include "cli/cli_internal.h"
#include "cli/program_files.h"
#include "printing/paper.h"
#include "printing/pictures.h"
#include "printing/run_code.h"
#include "problems/printable_text.h"
#include "problems/problem_file.h"
#include "problems/random_source.h"

namespace hissan {

namespace cli {

namespace {

// The number that text gives in digits only (no sign, no space), or nothing
// when it gives none or one too large for T.
template <typename T>
std::optional<T> digitsValue(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  // The digit check comes first because std::from_chars on a signed T also reads a leading minus
  // sign. Leading zeros still pass, so "007" gives 7, and empty text gives nothing.
  const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  // On digits that exceed T, ec is std::errc::result_out_of_range, so "18446744073709551616" gives
  // nothing for std::uint64_t instead of a wrapped number.
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (!digits || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

// Parsing as std::int64_t lets a count beyond std::int32_t reach the range test and get the same
// message. For example, "3000000000" is above any hi and throws, while text over nineteen digits
// fails in digitsValue and throws alike.
std::int32_t parseCount(std::string_view text, std::string_view option, std::int32_t lo, std::int32_t hi) {
  const std::optional<std::int64_t> value = digitsValue<std::int64_t>(text);
  if (!value || *value < lo || *value > hi) {
    throw UsageError(std::string(option) + " takes a whole number from " + std::to_string(lo) + " to " +
                     std::to_string(hi) + ", not '" + std::string(text) + "'");
  }
  // The cast cannot truncate, since the value was just checked to lie between lo and hi, which are
  // themselves std::int32_t.
  return static_cast<std::int32_t>(*value);
}

// Every unsigned 64-bit value is a seed, 0 included. Only text that is not plain digits, or that
// overflows, is refused.
std::uint64_t parseSeed(std::string_view text) {
  const std::optional<std::uint64_t> value = digitsValue<std::uint64_t>(text);
  if (!value) {
    throw UsageError("--seed takes an unsigned integer (0 to 18446744073709551615), not '" + std::string(text) +
                     "'");
  }
  return *value;
}

const Category& lookUpCategory(std::string_view key) {
  // findCategory gives null when nothing matches the key.
  if (const Category* found = findCategory(key)) return *found;
  // On a miss, the error lists the id of every category, space-separated, so the user sees what is
  // accepted.
  std::string ids;
  for (const Category& c : categories()) {
    if (!ids.empty()) ids += ' ';
    ids += c.id;
  }
  throw UsageError("unknown category '" + std::string(key) +
                   "'; give an id, button name or caption from 'hissan categories': " + ids);
}

std::string Arguments::take() {
  // A value left pending by an option that never asked for one is dropped here. Callers that must
  // refuse it call noValue before the next take.
  inlineValue_.reset();
  std::string word = args_.at(next_++);
  const auto eq = word.find('=');
  // Only words starting with "--" are split at their first '=', so "--seed=7" becomes the word
  // "--seed" with "7" pending. A category or file name that holds '=' stays whole.
  if (word.starts_with("--") && eq != std::string::npos) {
    inlineValue_ = word.substr(eq + 1);
    word.resize(eq);
  }
  return word;
}

std::string Arguments::value(std::string_view option) {
  // The inline value counts as present even when it is empty, so "--pdf=" reaches the checks below
  // with an empty value rather than this error.
  if (!inlineValue_ && done()) throw UsageError(std::string(option) + " needs a value (see hissan --help)");
  // std::exchange consumes the inline value, so each option gets at most one; with no inline
  // value, the next word is taken and next_ advances past it.
  std::string value = inlineValue_ ? *std::exchange(inlineValue_, std::nullopt) : args_.at(next_++);
  // "--pdf --sheets 3" forgot the file, and must not write one named
  // "--sheets"; such a file can still be named "./--sheets".
  if (value.starts_with("--")) {
    throw UsageError(std::string(option) + " needs a value, not the option '" + value +
                     "' (a file whose name starts with -- is written ./--name)");
  }
  return value;
}

void Arguments::noValue(std::string_view option) {
  // A flag given as "--name=yes" is refused here, rather than its "yes" being silently dropped by
  // the next take.
  if (inlineValue_) throw UsageError(std::string(option) + " takes no value");
}

}  // namespace cli

namespace {

// helpText fills each {placeholder} below, each of which appears once. commandUsage cuts a
// command's usage out of this text by its "  hissan " lines and its "Exit status:" paragraph, so
// those lines must keep their form.
constexpr const char* kHelp =
    R"(hissan — long-division practice sheets

Without arguments hissan opens its window. The commands work without a display:

  hissan categories
      The categories, one a line: id, button, caption, description (tab-separated):
      the 29 of the window's buttons, then the 仮商 drills (two-digit divisors by
      how often the first guess is corrected), which have no button or caption.

  hissan pictures
      The 50 picture slots of the sheets, one a line: slot, kind, asset file
      (below assets/), width x height it stands for, name (tab-separated).

  hissan generate CATEGORY [--seed N]
      One problem set as CSV on standard output:
      slot,divisor,dividend,quotient,remainder. CATEGORY is an id, a button name
      or a caption (see categories). With --seed the same set comes every time.

  hissan print (CATEGORY | --problems FILE | --again CODE|N) [options] [output]
      Prints sheets as the window's buttons do.
      --sheets N          sheets to print, {sheets}
      --rows R            rows of problems on a sheet, {rows}
      --columns C         columns of problems on a sheet, {columns}
      --preset CAPTION    a preset of the window: {presets}
      --name / --no-name                  name box (default on)
      --guides / --no-guides              dotted guide lines (default on)
      --illustration / --no-illustration  corner picture (default on)
      --answers / --no-answers            answer strip (default off)
      --key / --no-key    the worked answer key (解答) after the sheets, one more
                          document of a page per sheet (default off)
      --guesses / --no-guesses  in the key, the first guesses (仮商) of two-digit
                          divisors, struck out above their quotient digits
                          (default on for the 仮商 drills only)
      --seed N            repeatable problems and pictures
      --code / --no-code  a line at the foot of every sheet and key page: the
                          category, the run's code and the sheet's number, which
                          print the same run again (default off; needs a category,
                          a seed from 0 to {seeds} and a listed paper; --trace:
                          a --page of one, e.g. 4758x6817 for A4)
      --again CODE|N      the run of a code printed on a sheet, or of the N-th
                          newest run of 'hissan history', exactly as it was (same
                          sets, pictures, grid and options); only an output goes
                          with it, and --trace takes the code's paper's page
                          unless --page is given
      --key-only          with --again: the run's answer key alone
      --sheets-only       with --again: the run's sheets alone, without its key
      --problems FILE     print these problems instead of a category: CSV of
                          divisor,dividend (1 to 900 lines; divisor 2 to 9999,
                          dividend 1 to 9999999); a header line and the slot,
                          quotient and remainder columns of 'generate' are accepted
                          (slots positive and unique; the file's order is kept)
    output, one of (default: the default printer):
      --printer NAME                          a printer of the printing system (CUPS)
      --pdf FILE [--paper {papers}] a PDF file, a page per sheet (A4; B5
                                              and B4 are JIS B5 and B4)
      --trace FILE --page WxH                 every drawing call as JSON lines, on a
                                              page of W x H device pixels

  hissan history
      The last 50 runs printed to a printer or a PDF, newest first, one a line:
      number (for print --again N), time, category, sheets, grid, key, and the
      code that prints the run again (its seed when it has none; a problems
      file run gives its file) (tab-separated). Kept in
      $XDG_STATE_HOME/hissan/history (~/.local/state/hissan/history): a record
      of what was printed, never a setting.

  hissan --help | --version | COMMAND --help

Exit status: 0 done, 1 the printing system or the output failed, 2 bad input
(nothing printed), 128 + N when signal N (INT, TERM, HUP) stopped the run
after its current sheet (an output file is then left as it was).
)";

// A range with minimum 1, maximum 10 and fallback 4 reads "1 to 10 (default 4)".
std::string rangeText(const CountRange& range) {
  return std::to_string(range.minimum) + " to " + std::to_string(range.maximum) + " (default " +
         std::to_string(range.fallback) + ")";
}

void fillIn(std::string& text, std::string_view field, const std::string& value) {
  // Only the first occurrence is replaced. If field is absent, find gives npos and
  // std::string::replace throws std::out_of_range, so each placeholder must stay in kHelp.
  text.replace(text.find(field), field.size(), value);
}

// The help with the grid's bounds and the presets of the window's list
// filled in.
std::string helpText() {
  std::string help(kHelp);
  fillIn(help, "{sheets}", rangeText(kSheetRange));
  fillIn(help, "{rows}", rangeText(kRowRange));
  fillIn(help, "{columns}", rangeText(kColumnRange));
  fillIn(help, "{seeds}", std::to_string(kRunCodeSeeds - 1));
  fillIn(help, "{papers}", paperNames("|"));  // the text after it is aligned for today's five
  // The presets are written as two calls split at six, with SIZE_MAX as the open end of the
  // second, which puts them on two lines.
  const std::size_t half = 6;
  // A newline plus spaces reaching the help's description column, where "--sheets N
  // sheets" starts its text, so continued lines line up with the other options.
  const std::string indent = "\n                          ";
  fillIn(help, "{presets}",
               cli::presetNames(0, half) + indent + cli::presetNames(half, SIZE_MAX) + indent + "(or as a number: " +
                   cli::presetNumbers() + ")");
  return help;
}

// A full disk or a closed pipe must not pass for a finished listing.
int writeOutput(const std::string& text) {
  // errno is cleared so that a value left by some earlier call is not reported as this write's
  // cause.
  errno = 0;
  // The flush makes the write happen now, so a failure shows in the stream state before the status
  // is chosen.
  std::cout << text << std::flush;
  if (std::cout) return kExitOk;
  // When the stream failed without setting errno, the generic "write error" is said instead.
  std::cerr << "hissan: cannot write the output: " << (errno != 0 ? std::strerror(errno) : "write error") << '\n';
  return kExitFailure;
}

int listCategories() {
  // The whole listing is built in memory and written in one go through writeOutput, so one check
  // covers every line.
  std::ostringstream out;
  for (const Category& c : categories()) {
    out << c.id << '\t' << c.button << '\t' << c.caption << '\t' << c.description << '\n';
  }
  return writeOutput(out.str());
}

const char* kindName(PictureKind kind) {
  // Each of the five kinds has its name; "?" is reached only for a value outside the enum.
  switch (kind) {
    case PictureKind::Illustration: return "illustration";
    case PictureKind::Digit: return "digit";
    case PictureKind::Sign: return "sign";
    case PictureKind::NameLabel: return "name-label";
    case PictureKind::NameBracket: return "name-bracket";
  }
  return "?";
}

int listPictures() {
  std::ostringstream out;
  for (const PictureEntry& p : kPictures) {
    // Each line starts with "Image" followed by the slot, then tab-separated kind, asset, size and
    // name.
    out << "Image" << p.slot << '\t' << kindName(p.kind) << '\t' << p.asset << '\t' << p.width << 'x' << p.height
        << '\t' << p.name << '\n';
  }
  return writeOutput(out.str());
}

int generate(const std::vector<std::string>& args) {
  cli::Arguments a(args);
  const Category* category = nullptr;
  std::optional<std::uint64_t> seed;
  // Category and --seed may come in either order. A repeated --seed overwrites the earlier one, so
  // the last is used.
  while (!a.done()) {
    const std::string word = a.take();
    if (word == "--seed") {
      seed = cli::parseSeed(a.value(word));
    } else if (word.starts_with("--")) {
      // Any word starting with "--" other than --seed is refused, which also refuses "--seed=..."
      // variants of other options.
      throw UsageError("unknown option '" + word + "' for generate; it takes CATEGORY [--seed N]");
    } else if (category != nullptr) {
      throw UsageError("generate takes one category, got a second: '" + word + "'");
    } else {
      category = &cli::lookUpCategory(word);
    }
  }
  if (category == nullptr) throw UsageError("generate needs a category (see hissan categories)");

  // The optional seed goes straight to makeRandomSource, so with --seed the same set comes each
  // time, as the help promises.
  ProblemState state(makeRandomSource(seed));
  category->generate(state);
  std::ostringstream out;
  // The header and the slot,divisor,dividend,quotient,remainder rows are the columns that print
  // --problems accepts, so this output can be printed back.
  out << problemFileHeader() << '\n';
  // Slots run from 1 to problemCount, and k is written as the slot column.
  for (std::int32_t k = 1; k <= state.problemCount; ++k) {
    const DivisionProblem& p = state.slot(k);
    out << k << ',' << p.divisor << ',' << p.dividend << ',' << p.quotient << ',' << p.remainder << '\n';
  }
  return writeOutput(out.str());
}

int dispatch(const std::string& command, std::vector<std::string> rest) {
  const auto noArguments = [&] {
    // Commands that take no arguments name the first extra word in their error.
    if (!rest.empty()) throw UsageError(command + " takes no arguments, got '" + rest.front() + "'");
  };
  if (command == "--help" || command == "-h" || command == "help") {
    // "hissan help print" is "hissan print --help".
    if (rest.size() == 1) {
      if (const std::string usage = cli::commandUsage(helpText(), rest.front()); !usage.empty()) return writeOutput(usage);
    }
    noArguments();
    return writeOutput(helpText());
  }
  // This check comes before the commands, so any command answers --help or -h before parsing its
  // arguments. When the help has no part for the command, control falls through to the command, or
  // to the unknown-command error.
  if (cli::asksForHelp(rest)) {
    if (const std::string usage = cli::commandUsage(helpText(), command); !usage.empty()) return writeOutput(usage);
  }
  if (command == "--version") {
    noArguments();
    // HISSAN_VERSION must be a string literal, since it is joined to the literals around it at
    // compile time.
    return writeOutput("hissan " HISSAN_VERSION "\n");
  }
  if (command == "categories") {
    noArguments();
    return listCategories();
  }
  if (command == "pictures") {
    noArguments();
    return listPictures();
  }
  if (command == "generate") return generate(rest);
  if (command == "print") return cli::printCommand(std::move(rest));
  if (command == "history") {
    noArguments();
    return writeOutput(cli::historyListing());
  }
  throw UsageError("unknown command '" + command +
                   "'; commands: categories, pictures, generate, print, history, --help, --version");
}

}  // namespace

bool displayAvailable() {
  // A variable that is set but empty counts as unset; any one of the three being non-empty is
  // enough.
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

int openWindow(char** argv) {
  std::string tried;
  // execv replaces this process and returns only on failure, so each candidate path is tried in
  // turn until one starts.
  for (const std::filesystem::path& window : cli::programFile("hissan-window")) {
    ::execv(window.c_str(), argv);
    // Reached only when execv failed, so errno holds this path's reason. The reasons are joined
    // with ", " into one message.
    tried += (tried.empty() ? "" : ", ") + window.string() + ": " + std::strerror(errno);
  }
  std::cerr << "hissan: cannot start the window (" << printable(tried) << ")\n";
  return kExitFailure;
}

int runCommandLine(int argc, char** argv) {
  // argv[0] is left out; the first remaining word is the command and the rest are its arguments.
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::cerr << "hissan: no command; see hissan --help\n";
    return kExitUsage;
  }
  const std::string command = args.front();
  args.erase(args.begin());
  try {
    return dispatch(command, std::move(args));
  } catch (const UsageError& e) {
    std::cerr << "hissan: " << printable(e.what()) << '\n';
    return kExitUsage;
  } catch (const std::exception& e) {
    // Whatever else escapes (out of memory, a file system error) still ends
    // with one line and a status, not an abort.
    std::cerr << "hissan: " << printable(e.what()) << '\n';
    // Exceptions not derived from std::exception are not caught here and leave this function.
    return kExitFailure;
  }
}

}  // namespace hissan
