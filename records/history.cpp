// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/history.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <utility>

#include "records/checked_file.h"
#include "printing/run_code.h"

namespace hissan {

namespace {

// The first line of every history file; a later format changes the number.
constexpr std::string_view kHeader = "hissan-history\t1";
// The fields of a record drawn each slot afresh, as every record was before
// the draw without repeats; one more, the draw's version, for the others.
// So the older program still reads the records it wrote.
constexpr std::size_t kFields = 12;

// Tabs separate fields and newlines separate records, so neither may appear raw. Backslash is
// escaped too, so decoding stays unambiguous: "a\tb" with a real tab is written as a, backslash,
// t, b.
std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\') out += "\\\\";
    else if (c == '\t') out += "\\t";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

std::optional<std::string> unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // A lone backslash at the end, or an escape letter other than these four, rejects the whole
    // field. The line is then skipped.
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return std::nullopt;
    }
  }
  return out;
}

// Splits on every tab and keeps empty fields. "a<tab><tab>b" gives three fields, a line without
// tabs gives one, and a trailing tab gives an empty last field.
std::vector<std::string_view> fieldsOf(std::string_view line) {
  std::vector<std::string_view> fields;
  while (true) {
    const auto tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

template <typename T>
std::optional<T> number(std::string_view text, T lo, T hi) {
  T value{};
  const char* end = text.data() + text.size();
  // from_chars would take a leading '-' for signed types. Only digits pass here, so a sign or a
  // space is rejected. Leading zeros are allowed: "007" reads as 7. A value too large for T fails
  // in from_chars with result_out_of_range.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || value < lo || value > hi) return std::nullopt;
  return value;
}

std::optional<bool> flagOf(std::string_view text) {
  if (text == "1") return true;
  if (text == "0") return false;
  return std::nullopt;
}

char bit(bool b) { return b ? '1' : '0'; }

std::string systemError(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

// Makes path's folders that are missing, for the user alone.
void makeFolders(const std::string& file) {
  // The search starts at index 1, so the leading '/' of an absolute path does not try to make an
  // empty folder. Only the prefixes before a slash are made: for "/h/u/state/hissan/history", that
  // is /h, /h/u, /h/u/state and /h/u/state/hissan. EEXIST is accepted for any existing entry.
  for (std::size_t slash = file.find('/', 1); slash != std::string::npos; slash = file.find('/', slash + 1)) {
    const std::string folder = file.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
      throw std::runtime_error(systemError(("cannot make the folder '" + folder + "'").c_str()));
    }
  }
}

// An exclusive lock on a file beside the history, held while it lives.
class HistoryLock {
 public:
  // The lock lives in a file of its own because the history is replaced by a rename. A lock on the
  // history itself would stay on the old file. flock is retried after EINTR, and closing the
  // descriptor in the destructor releases the lock.
  explicit HistoryLock(const std::string& path) {
    const std::string lock = path + ".lock";
    fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) throw std::runtime_error(systemError(("cannot open '" + lock + "'").c_str()));
    while (::flock(fd_, LOCK_EX) != 0) {
      if (errno != EINTR) {
        ::close(fd_);
        throw std::runtime_error(systemError("cannot lock the history"));
      }
    }
  }
  ~HistoryLock() { ::close(fd_); }
  HistoryLock(const HistoryLock&) = delete;
  HistoryLock& operator=(const HistoryLock&) = delete;

 private:
  int fd_ = -1;
};

// The file exists and is its user's alone, so that the new version that
// CheckedFile moves onto it takes that mode too.
void makePrivate(const std::string& path) {
  // O_CREAT leaves an empty file when none exists, so CheckedFile finds a target whose mode it can
  // copy. O_NOFOLLOW makes the open fail when the history's name is a symbolic link.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) throw std::runtime_error(systemError(("cannot open '" + path + "'").c_str()));
  const bool done = ::fchmod(fd, 0600) == 0;
  ::close(fd);
  if (!done) throw std::runtime_error(systemError(("cannot protect '" + path + "'").c_str()));
}

}  // namespace

// Two records are equal exactly when their history lines are equal, so only what the file keeps is
// compared.
bool operator==(const RunRecord& a, const RunRecord& b) { return historyLine(a) == historyLine(b); }

RunRecord recordOf(const RunChoice& choice, std::int64_t time) {
  RunRecord r;
  r.time = time;
  // A missing category or paper becomes an empty string, which historyLine writes as "-".
  // problemsFile is left empty here.
  r.category = choice.category != nullptr ? std::string(choice.category->id) : std::string();
  r.seed = choice.seed;
  r.sheets = choice.sheets;
  r.rows = choice.grid.rows;
  r.columns = choice.grid.columns;
  r.options = choice.options;
  r.key = choice.key;
  r.keyGuesses = choice.keyGuesses;
  r.paper = choice.paper != nullptr ? std::string(choice.paper->name) : std::string();
  r.codeOnPages = choice.codeOnPages;
  r.draw = choice.draw;
  return r;
}

std::optional<RunChoice> choiceOf(const RunRecord& r) {
  // Only a category run, with no problems file and a category whose id matches exactly, gives a
  // choice. An unknown paper falls back to the default paper.
  const Category* category = r.problemsFile.empty() ? findCategory(r.category) : nullptr;
  if (category == nullptr || category->id != r.category) return std::nullopt;
  const Paper* paper = findPaper(r.paper);
  return RunChoice{.category = category,
                   .grid = {r.rows, r.columns},
                   .sheets = r.sheets,
                   .options = r.options,
                   .key = r.key,
                   .keyGuesses = r.keyGuesses,
                   .paper = paper != nullptr ? paper : &kPapers[kDefaultPaper],
                   .seed = r.seed,
                   .codeOnPages = r.codeOnPages,
                   .draw = r.draw};
}

std::optional<std::string> codeOf(const RunRecord& r) {
  const std::optional<RunChoice> choice = choiceOf(r);
  // This is stricter than choiceOf: an unknown paper gives no code at all rather than one for the
  // default paper.
  if (!choice || findPaper(r.paper) == nullptr || whyNotCodable(*choice)) return std::nullopt;
  return runCode(*choice);
}

std::string defaultHistoryPath() {
  const char* state = std::getenv("XDG_STATE_HOME");
  // Relative values are passed over. When neither variable holds an absolute path, the empty
  // result makes read return nothing and append fail with a message.
  if (state != nullptr && state[0] == '/') return std::string(state) + "/hissan/history";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.local/state/hissan/history";
  return {};
}

// The field order must match the indices parseHistoryLine reads: time, category, seed, sheets,
// rows, columns, options, key, key guesses, paper, code on pages, problems file, and the draw's
// version last. Options with name, answers and illustration set but guides cleared are written
// "1101". A 13th field is added only when the draw is not kUnnamedDraw.
std::string historyLine(const RunRecord& r) {
  std::string line = std::to_string(r.time);
  const auto field = [&line](std::string_view text) { line.append(1, '\t').append(text); };
  field(r.category.empty() ? "-" : r.category);
  field(std::to_string(r.seed));
  field(std::to_string(r.sheets));
  field(std::to_string(r.rows));
  field(std::to_string(r.columns));
  field(std::string{bit(r.options.name), bit(r.options.answers), bit(r.options.guides), bit(r.options.illustration)});
  field(std::string(1, bit(r.key)));
  field(std::string(1, bit(r.keyGuesses)));
  field(r.paper.empty() ? "-" : r.paper);
  field(std::string(1, bit(r.codeOnPages)));
  field(escaped(r.problemsFile));
  if (r.draw != kUnnamedDraw) field(std::to_string(drawVersion(r.draw)));
  return line;
}

std::optional<RunRecord> parseHistoryLine(std::string_view line) {
  const std::vector<std::string_view> f = fieldsOf(line);
  // A line of 12 fields is read as an unnamed draw. With 13, the last field must name a known draw
  // version, or the line is rejected.
  if (f.size() != kFields && f.size() != kFields + 1) return std::nullopt;
  RunRecord r;
  r.draw = kUnnamedDraw;
  if (f.size() > kFields) {
    const auto version = number<std::uint64_t>(f[kFields], 0, std::numeric_limits<std::uint64_t>::max());
    const std::optional<SetDraw> draw = version ? drawOfVersion(*version) : std::nullopt;
    if (!draw) return std::nullopt;
    r.draw = *draw;
  }
  const auto time = number<std::int64_t>(f[0], 0, std::numeric_limits<std::int64_t>::max());
  const auto seed = number<std::uint64_t>(f[2], 0, std::numeric_limits<std::uint64_t>::max());
  const auto sheets = number<std::int32_t>(f[3], kSheetRange.minimum, kSheetRange.maximum);
  const auto rows = number<std::int32_t>(f[4], kRowRange.minimum, kRowRange.maximum);
  const auto columns = number<std::int32_t>(f[5], kColumnRange.minimum, kColumnRange.maximum);
  const auto key = flagOf(f[7]);
  const auto guesses = flagOf(f[8]);
  const auto codeOnPages = flagOf(f[10]);
  const auto file = unescaped(f[11]);
  // Every field is checked before any of it goes into r, so a rejected line gives back nothing at
  // all.
  if (!time || !seed || !sheets || !rows || !columns || !key || !guesses || !codeOnPages || !file) return std::nullopt;
  if (f[6].size() != 4 || f[6].find_first_not_of("01") != std::string_view::npos) return std::nullopt;
  r.category = f[1] == "-" ? std::string() : std::string(f[1]);
  r.problemsFile = *file;
  // A category run names a category of this version; a file run, a file.
  const Category* category = findCategory(r.category);
  // A record must be exactly one kind: a category of this version with no file, or a file with no
  // category. A line that fits both or neither is rejected.
  const bool categoryRun = category != nullptr && category->id == r.category && r.problemsFile.empty();
  const bool fileRun = r.category.empty() && !r.problemsFile.empty();
  if (!categoryRun && !fileRun) return std::nullopt;
  // "-" stands for no paper. Any other name must be one findPaper knows.
  if (f[9] != "-" && findPaper(f[9]) == nullptr) return std::nullopt;
  r.time = *time;
  r.seed = *seed;
  r.sheets = *sheets;
  r.rows = *rows;
  r.columns = *columns;
  r.options = {.name = f[6][0] == '1', .answers = f[6][1] == '1', .guides = f[6][2] == '1',
               .illustration = f[6][3] == '1'};
  r.key = *key;
  r.keyGuesses = *guesses;
  r.paper = f[9] == "-" ? std::string() : std::string(f[9]);
  r.codeOnPages = *codeOnPages;
  return r;
}

HistoryStore::HistoryStore(std::string path) : HistoryStore(std::move(path), std::cerr) {}

HistoryStore::HistoryStore(std::string path, std::ostream& messages)
    : path_(std::move(path)), messages_(&messages) {}

void HistoryStore::say(bool& said, const std::string& what) {
  // Each flag lets its message out at most once per store, however often the same trouble comes
  // back.
  if (std::exchange(said, true)) return;
  *messages_ << "hissan: " << what << '\n' << std::flush;
}

std::vector<RunRecord> HistoryStore::readOldestFirst() {
  std::vector<RunRecord> records;
  std::ifstream in(path_);
  if (path_.empty() || !in) return records;
  std::string line;
  std::size_t skipped = 0;
  // A missing file returns an empty list without a message, and so does an empty file. When the
  // first line is not the header, every line is counted as skipped, the header line too: a foreign
  // first line followed by three lines reports 4.
  const bool ours = !std::getline(in, line) || line == kHeader;
  if (!ours) ++skipped;
  while (std::getline(in, line)) {
    const std::optional<RunRecord> record = ours ? parseHistoryLine(line) : std::nullopt;
    if (record) records.push_back(*record);
    else ++skipped;
  }
  if (skipped > 0) {
    say(saidDamaged_, "the history '" + path_ + "' has " + std::to_string(skipped) +
                          (skipped == 1 ? " line" : " lines") + " this version cannot read: skipped");
  }
  return records;
}

std::vector<RunRecord> HistoryStore::read() {
  std::vector<RunRecord> records = readOldestFirst();
  // Records are kept oldest first in the file, so this turns them to newest first.
  std::reverse(records.begin(), records.end());
  return records;
}

// The lock is taken before the read, so two runs cannot both read the same old history and lose
// each other's record. Lines this version cannot read are not carried over into the rewritten
// file. Only the newest kHistoryRecords records are kept. Any failure ends up as false and a
// single message.
bool HistoryStore::append(const RunRecord& record) {
  try {
    if (path_.empty()) throw std::runtime_error("neither XDG_STATE_HOME nor HOME names a folder");
    makeFolders(path_);
    const HistoryLock lock(path_);
    std::vector<RunRecord> records = readOldestFirst();
    records.push_back(record);
    if (records.size() > kHistoryRecords) {
      records.erase(records.begin(), records.end() - static_cast<std::ptrdiff_t>(kHistoryRecords));
    }
    // This comes before CheckedFile, whose commit copies the target's 0600 mode onto the new
    // version.
    makePrivate(path_);
    std::string text(kHeader);
    text += '\n';
    for (const RunRecord& r : records) text.append(historyLine(r)).append(1, '\n');
    CheckedFile file(path_);
    file.write(text.data(), text.size());
    file.commit();
    return true;
  } catch (const std::exception& e) {
    say(saidUnkept_, "the run was printed but not kept in the history: " + std::string(e.what()));
    return false;
  }
}

std::optional<RunRecord> HistoryStore::lastPressOf(std::string_view categoryId) {
  // read returns newest first, so the first match is the latest run of that category.
  for (const RunRecord& r : read()) {
    if (r.category == categoryId) return r;
  }
  return std::nullopt;
}

}  // namespace hissan
