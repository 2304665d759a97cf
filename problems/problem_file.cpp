// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A problem list read from a file: CSV of divisor,dividend, optionally with
// a header line and the slot, quotient and remainder columns that
// `hissan generate` writes.

#include "problems/problem_file.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <cctype>
#include <charconv>
#include <istream>
#include <map>
#include <set>

#include "problems/printable_text.h"

namespace hissan {

namespace {

// Columns by meaning; columns_ maps each field position of a data line to one of these.
enum class Column { Slot, Divisor, Dividend, Quotient, Remainder };

// Indexed by Column; in this order they make the full header.
constexpr std::array<std::string_view, 5> kColumnNames{"slot", "divisor", "dividend", "quotient", "remainder"};

// The cast indexes kColumnNames, so the enum's order and the array must stay in step.
std::string_view columnName(Column c) { return kColumnNames[static_cast<std::size_t>(c)]; }

// The names of `columns` joined by `separator`.
std::string joined(std::initializer_list<Column> columns, std::string_view separator) {
  std::string text;
  // The separator goes only between names: {Divisor, Dividend} with "," gives "divisor,dividend".
  for (const Column c : columns) text += (text.empty() ? "" : std::string(separator)) + std::string(columnName(c));
  return text;
}

// Strips ASCII spaces, tabs and carriage returns from both ends, so CRLF files and padded fields
// read alike; an all-blank string gives an empty one.
std::string trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return std::string(s.substr(first, last - first + 1));
}

// Every comma starts a field and there is no quoting, so "7," gives two fields, the second empty,
// which number() then refuses; a line without commas gives one field.
std::vector<std::string> splitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const auto comma = line.find(',', start);
    fields.push_back(trim(std::string_view(line).substr(start, comma - start)));
    if (comma == std::string::npos) return fields;
    start = comma + 1;
  }
}

// readProblems feeds it one line at a time and then calls finish(); columns_ stays empty until the
// first non-blank, non-comment line fixes the layout from a header or its field count, and every
// later line must match that layout.
class ProblemReader {
 public:
  explicit ProblemReader(const std::string& fileName) : fileName_(fileName) {}
  void line(std::size_t number, const std::string& text);
  std::vector<DivisionProblem> finish() const;

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw ProblemFileError("problems file '" + fileName_ + "', line " + std::to_string(lineNumber_) + ": " + what);
  }
  bool header(const std::vector<std::string>& fields);
  void layoutByCount(std::size_t count);
  std::int64_t number(const std::string& field, std::string_view column) const;
  void problem(const std::vector<std::string>& fields);

  std::string fileName_;
  std::size_t lineNumber_ = 0;
  std::vector<Column> columns_;
  std::vector<DivisionProblem> problems_;
  // Slot values already seen, so a repeated one can be refused.
  std::set<std::int64_t> slots_;
};

// A first field starting with a digit or sign marks a data line and returns false with columns_
// untouched; otherwise every field must name a known column, ignoring ASCII case, so an empty
// first field fails as an unknown column.
bool ProblemReader::header(const std::vector<std::string>& fields) {
  const std::string& first = fields.front();
  if (!first.empty() && (std::isdigit(static_cast<unsigned char>(first[0])) || first[0] == '-' || first[0] == '+')) {
    return false;
  }
  for (const std::string& f : fields) {
    std::string name = f;
    // ASCII only: std::tolower follows the process's locale, and a Turkish
    // one makes "DIVIDEND" into "dıvıdend".
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; });
    const auto found = std::find(kColumnNames.begin(), kColumnNames.end(), name);
    if (found == kColumnNames.end()) {
      fail("unknown column '" + printable(f) + "' in the header; columns are " +
           joined({Column::Slot, Column::Divisor, Column::Dividend, Column::Quotient, Column::Remainder}, ", "));
    }
    const auto column = static_cast<Column>(found - kColumnNames.begin());
    if (std::find(columns_.begin(), columns_.end(), column) != columns_.end()) {
      fail("column '" + printable(f) + "' given twice");
    }
    columns_.push_back(column);
  }
  auto has = [&](Column c) { return std::find(columns_.begin(), columns_.end(), c) != columns_.end(); };
  if (!has(Column::Divisor) || !has(Column::Dividend)) fail("the header needs the columns divisor and dividend");
  return true;
}

// Without a header, only 2, 4 or 5 fields are accepted, taken in the order `hissan generate`
// writes; 3 fields, for example, fail.
void ProblemReader::layoutByCount(std::size_t count) {
  using enum Column;
  if (count == 2) {
    columns_ = {Divisor, Dividend};
  } else if (count == 4) {
    columns_ = {Divisor, Dividend, Quotient, Remainder};
  } else if (count == 5) {
    columns_ = {Slot, Divisor, Dividend, Quotient, Remainder};
  } else {
    fail(std::to_string(count) + " fields; expected " + joined({Divisor, Dividend}, ",") + " or " +
         joined({Divisor, Dividend, Quotient, Remainder}, ",") + " or " + problemFileHeader());
  }
}

// Parses the whole field as a signed 64-bit number: "+12" gives 12 and "-3" gives -3, which the
// range checks refuse; "12x", "1.5", "+", an empty field and values beyond 64 bits fail here.
std::int64_t ProblemReader::number(const std::string& field, std::string_view column) const {
  std::int64_t value = 0;
  // One sign at most: "+-5" is no number.
  const char* begin = field.data() + (field.starts_with('+') ? 1 : 0);
  const char* end = field.data() + field.size();
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (field.empty() || (begin != field.data() && begin != end && *begin == '-') || ec != std::errc() || ptr != end) {
    fail(std::string(column) + " '" + printable(field) + "' is not a whole number");
  }
  return value;
}

void ProblemReader::problem(const std::vector<std::string>& fields) {
  // Each data line needs exactly as many fields as the header or the first data line had.
  if (fields.size() != columns_.size()) {
    fail(std::to_string(fields.size()) + " fields where the file has " + std::to_string(columns_.size()));
  }
  std::map<Column, std::int64_t> v;
  for (std::size_t i = 0; i < fields.size(); ++i) v[columns_[i]] = number(fields[i], columnName(columns_[i]));
  const std::int64_t divisor = v[Column::Divisor];
  const std::int64_t dividend = v[Column::Dividend];
  // The ranges are checked before the casts, so every value below fits in 32 bits, and a divisor
  // of 0 or 1 never reaches the division.
  if (divisor < 2 || divisor > 9999) fail("divisor " + std::to_string(divisor) + " is outside 2 to 9999");
  if (dividend < 1 || dividend > 9999999) fail("dividend " + std::to_string(dividend) + " is outside 1 to 9999999");
  // Quotient and remainder are always computed here, and the file's columns only have to agree:
  // 7,100,14,2 passes and 7,100,14,3 fails on the remainder.
  const DivisionProblem p{static_cast<std::int32_t>(divisor), static_cast<std::int32_t>(dividend),
                          static_cast<std::int32_t>(dividend / divisor),
                          static_cast<std::int32_t>(dividend % divisor)};
  if (v.contains(Column::Quotient) && v[Column::Quotient] != p.quotient) {
    fail("quotient " + std::to_string(v[Column::Quotient]) + " is wrong; " + std::to_string(dividend) + " ÷ " +
         std::to_string(divisor) + " gives " + std::to_string(p.quotient));
  }
  if (v.contains(Column::Remainder) && v[Column::Remainder] != p.remainder) {
    fail("remainder " + std::to_string(v[Column::Remainder]) + " is wrong; " + std::to_string(dividend) + " ÷ " +
         std::to_string(divisor) + " leaves " + std::to_string(p.remainder));
  }
  // Slot values are only checked here; they do not place the problem.
  if (v.contains(Column::Slot)) {
    const std::int64_t slot = v[Column::Slot];
    if (slot < 1) fail("slot " + std::to_string(slot) + " is not a positive number");
    if (!slots_.insert(slot).second) fail("slot " + std::to_string(slot) + " is given twice");
  }
  // The check comes before the push, so the 900th problem is taken and the 901st fails.
  if (problems_.size() == static_cast<std::size_t>(kProblemSlots)) fail("more than " + std::to_string(kProblemSlots) + " problems");
  problems_.push_back(p);
}

// Japanese input methods type digits and commas full width (０-９, ，);
// read them as the ASCII ones, as NFKC would. Nothing else is mapped.
std::string halfWidthDigitsAndCommas(const std::string& text) {
  // Each full-width three-byte sequence becomes one ASCII byte; every other byte, other UTF-8
  // included, is copied unchanged.
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // U+FF0C and U+FF10..U+FF19 are EF BC 8C and EF BC 90..99 in UTF-8.
    if (text.compare(i, 2, "\xEF\xBC") == 0 && i + 2 < text.size()) {
      const auto third = static_cast<unsigned char>(text[i + 2]);
      if (third == 0x8C || (third >= 0x90 && third <= 0x99)) {
        out += third == 0x8C ? ',' : static_cast<char>('0' + (third - 0x90));
        // Together with the loop's ++i this steps over all three bytes.
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

void ProblemReader::line(std::size_t number, const std::string& text) {
  lineNumber_ = number;
  // Mapping comes before trimming and splitting, so a full-width comma separates fields; a
  // full-width space is not trimmed and makes its field fail.
  const std::string t = trim(halfWidthDigitsAndCommas(text));
  if (t.empty() || t.starts_with('#')) return;
  const std::vector<std::string> fields = splitFields(t);
  // Only the first line with content can be a header; a header further down is read as data and
  // fails in number().
  if (columns_.empty()) {
    if (header(fields)) return;
    layoutByCount(fields.size());
  }
  problem(fields);
}

// A file that is empty or all comments is refused here instead of giving an empty set.
std::vector<DivisionProblem> ProblemReader::finish() const {
  if (problems_.empty()) {
    throw ProblemFileError("problems file '" + fileName_ + "' holds no problems; it needs 1 to " +
                           std::to_string(kProblemSlots) + " lines of divisor,dividend");
  }
  return problems_;
}

// No sensible problem line comes near this; a longer one (or a file
// without line breaks, like /dev/zero) is refused before it grows.
constexpr std::size_t kMaxLineLength = 200;
// A cap on the whole input, counted by readProblems with one byte for each line break.
constexpr std::size_t kMaxProblemFileBytes = 256 * 1024;

// One line into text, without its line break; false at the end of the
// input. A read error is reported as one, never taken for the end.
bool readLine(std::istream& in, std::string& text, const std::string& fileName, std::size_t number) {
  const auto fail = [&](const std::string& what) {
    return ProblemFileError("problems file '" + fileName + "', line " + std::to_string(number) + ": " + what);
  };
  text.clear();
  char ch = 0;
  // Reading one character at a time lets the length cap act before an overlong line is stored; a
  // '\r' before the '\n' stays in text for trim to remove.
  while (in.get(ch)) {
    if (ch == '\n') return true;
    // The check comes before the append, so 200 characters pass and a 201st fails.
    if (text.size() == kMaxLineLength) throw fail("longer than " + std::to_string(kMaxLineLength) + " characters");
    text += ch;
  }
  if (in.bad()) throw fail("cannot be read (read error)");
  // At end of input, a last line without a break still counts and an empty remainder means the
  // end; a blank line before that returned true at its '\n'.
  return !text.empty();
}

}  // namespace

std::string problemFileHeader() {
  using enum Column;
  return joined({Slot, Divisor, Dividend, Quotient, Remainder}, ",");
}

std::vector<DivisionProblem> readProblems(std::istream& in, const std::string& fileName) {
  ProblemReader reader(fileName);
  std::string text;
  std::size_t bytes = 0;
  for (std::size_t number = 1; readLine(in, text, fileName, number); ++number) {
    // Every line adds one for its break, the last one too, so the total may be one byte above the
    // input's size.
    bytes += text.size() + 1;
    // 900 problems fill far less; a larger file is something else (or
    // endless) and is refused before it costs time.
    if (bytes > kMaxProblemFileBytes) {
      throw ProblemFileError("problems file '" + fileName + "' is longer than " + std::to_string(kMaxProblemFileBytes) +
                       " bytes; it holds at most 900 problems");
    }
    // The mark is removed before the reader maps and trims, so a header that follows it is still
    // recognized.
    if (number == 1 && text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);  // byte-order mark
    reader.line(number, text);
  }
  return reader.finish();
}

}  // namespace hissan
