// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/run_code.h"

#include <array>
#include <limits>
#include <stdexcept>

namespace hissan {

namespace {

// Bit budget. A code is 13 symbols of 31 (31^13 > 2^64, so any 64-bit number
// fits) and one check symbol. The 64 bits, from the lowest:
//   format version   3   (1 and 2, the draw of the set; 0 and 3..7 are refused)
//   category         7   index into kCodedCategories (128 ids)
//   rows - 1         4   1..12
//   columns - 1      4   1..15
//   sheets - 1      10   1..1000
//   options          4   name, answers, guides, illustration
//   key, guesses     2
//   paper            3   index into kPapers (8 papers)
//   seed            27   0 .. 2^27 - 1 (kRunCodeSeeds)
// = 64. The fields take 37 bits, the seed the remaining 27.
struct Field {
  int shift;
  int bits;
};
constexpr Field kVersion{0, 3};
constexpr Field kCategory{3, 7};
constexpr Field kRows{10, 4};
constexpr Field kColumns{14, 4};
constexpr Field kSheets{18, 10};
constexpr Field kName{28, 1};
constexpr Field kAnswers{29, 1};
constexpr Field kGuides{30, 1};
constexpr Field kIllustration{31, 1};
constexpr Field kKey{32, 1};
constexpr Field kGuesses{33, 1};
constexpr Field kPaper{34, 3};
constexpr Field kSeed{37, 27};
static_assert(kSeed.shift + kSeed.bits == 64);
static_assert(kRunCodeSeeds == std::uint64_t{1} << kSeed.bits);

// The format is the version of the set's draw (run_choice.h): a code of
// format 1 draws each slot afresh, as every code did before the draw without
// repeats.
constexpr std::uint64_t kFirstFormat = drawVersion(kUnnamedDraw);
constexpr std::uint64_t kLatestFormat = drawVersion(kNewestDraw);
static_assert(kFirstFormat == 1 && kLatestFormat == 2);

// The categories as codes name them. Frozen: an index, once given out, keeps
// its category; a new category is appended, never inserted (a test checks
// that every category is here).
constexpr std::array<std::string_view, 40> kCodedCategories{
    "mix",        "2-any",      "2-rem",      "2-exact",    "2-end0",     "3-2q-any",   "3-2q-rem",
    "3-2q-exact", "3-2q-end0",  "3-3q-any",   "3-3q-nozero", "3-3q-end0", "3-3q-mid0",  "3-3q-end00",
    "facts",      "*/1",        "4/1",        "5/1",        "6/1",        "3/3",        "4/3",
    "5/3",        "*/*",        "2/2",        "3/2",        "4/2",        "5/2",        "5/4",
    "6/4",        "2/2-k0",     "2/2-k1",     "2/2-k2",     "3/2-1q-k0",  "3/2-1q-k1",  "3/2-1q-k2",
    "3/2-1q-k9",  "3/2-2q-k0",  "3/2-2q-k1",  "3/2-2q-k2",  "3/2-2q-k9",
};
static_assert(kCodedCategories.size() <= (std::size_t{1} << kCategory.bits));
static_assert(kPapers.size() <= (std::size_t{1} << kPaper.bits));

// 31 symbols: the digits and capitals without 0, 1, I, L and O, which are
// easily taken for one another. 31 is prime, so the check below catches
// every single mistyped symbol and every swap of two symbols.
constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
static_assert(kAlphabet.size() == 31);
constexpr std::uint64_t kBase = 31;
constexpr std::size_t kDataSymbols = kRunCodeSymbols - 1;

// Symbol i (0-based, the check symbol last) weighs i + 1: every weight is
// nonzero and they differ modulo 31. A code's weighted sum is 0 modulo 31.
std::uint64_t weightedSum(const std::array<std::uint64_t, kRunCodeSymbols>& digits, std::size_t count) {
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < count; ++i) sum += (i + 1) * digits[i];
  return sum % kBase;
}

constexpr std::uint64_t field(std::uint64_t bits, Field f) {
  return (bits >> f.shift) & ((std::uint64_t{1} << f.bits) - 1);
}
constexpr std::uint64_t put(std::uint64_t value, Field f) { return value << f.shift; }

std::optional<std::size_t> categoryIndex(const Category& category) {
  for (std::size_t i = 0; i < kCodedCategories.size(); ++i) {
    if (kCodedCategories[i] == category.id) return i;
  }
  return std::nullopt;
}

std::uint64_t packed(const RunChoice& s) {
  const auto paper = static_cast<std::uint64_t>(s.paper - kPapers.data());
  return put(drawVersion(s.draw), kVersion) | put(*categoryIndex(*s.category), kCategory) |
         put(static_cast<std::uint64_t>(s.grid.rows - 1), kRows) |
         put(static_cast<std::uint64_t>(s.grid.columns - 1), kColumns) |
         put(static_cast<std::uint64_t>(s.sheets - 1), kSheets) | put(s.options.name, kName) |
         put(s.options.answers, kAnswers) | put(s.options.guides, kGuides) |
         put(s.options.illustration, kIllustration) | put(s.key, kKey) | put(s.keyGuesses, kGuesses) |
         put(paper, kPaper) | put(s.seed, kSeed);
}

bool inRange(std::int32_t v, const CountRange& range) { return v >= range.minimum && v <= range.maximum; }

// The run of a code's 64 bits, or why they are none.
RunCodeReading unpacked(std::uint64_t bits) {
  const std::uint64_t format = field(bits, kVersion);
  const std::optional<SetDraw> draw = drawOfVersion(format);
  if (!draw) {
    return "it was made by another version of hissan (code format " + std::to_string(format) +
           "; this one reads formats " + std::to_string(kFirstFormat) + " to " + std::to_string(kLatestFormat) + ")";
  }
  RunChoice s;
  s.draw = *draw;
  const std::uint64_t category = field(bits, kCategory);
  if (category < kCodedCategories.size()) s.category = findCategory(kCodedCategories[category]);
  if (s.category == nullptr) return "it names a category this version of hissan does not have";
  s.grid.rows = static_cast<std::int32_t>(field(bits, kRows)) + 1;
  s.grid.columns = static_cast<std::int32_t>(field(bits, kColumns)) + 1;
  s.sheets = static_cast<std::int32_t>(field(bits, kSheets)) + 1;
  if (!inRange(s.grid.rows, kRowRange) || !inRange(s.grid.columns, kColumnRange) || !inRange(s.sheets, kSheetRange)) {
    return "its grid or number of sheets is out of range";
  }
  s.options = {.name = field(bits, kName) != 0, .answers = field(bits, kAnswers) != 0,
               .guides = field(bits, kGuides) != 0, .illustration = field(bits, kIllustration) != 0};
  s.key = field(bits, kKey) != 0;
  s.keyGuesses = field(bits, kGuesses) != 0;
  const std::uint64_t paper = field(bits, kPaper);
  if (paper >= kPapers.size()) return "it names a paper this version of hissan does not have";
  s.paper = &kPapers[paper];
  s.seed = field(bits, kSeed);
  return s;
}

}  // namespace

std::optional<std::string> whyNotCodable(const RunChoice& s) {
  if (s.category == nullptr) return "a code needs a category (a problems file has none)";
  if (!categoryIndex(*s.category)) return "the category '" + std::string(s.category->id) + "' has no code";
  if (s.seed >= kRunCodeSeeds) {
    return "the seed " + std::to_string(s.seed) + " is outside the seeds a code carries (0 to " +
           std::to_string(kRunCodeSeeds - 1) + ")";
  }
  if (!inRange(s.grid.rows, kRowRange) || !inRange(s.grid.columns, kColumnRange) || !inRange(s.sheets, kSheetRange)) {
    return "the grid or the number of sheets is out of range";
  }
  if (s.paper == nullptr || s.paper < kPapers.data() || s.paper >= kPapers.data() + kPapers.size()) {
    return "a code needs one of the papers " + paperNames(", ");
  }
  return std::nullopt;
}

std::string runCode(const RunChoice& choice) {
  if (const auto why = whyNotCodable(choice)) throw std::invalid_argument(*why);
  std::uint64_t bits = packed(choice);
  std::array<std::uint64_t, kRunCodeSymbols> digits{};
  for (std::size_t i = kDataSymbols; i-- > 0;) {
    digits[i] = bits % kBase;
    bits /= kBase;
  }
  // The check symbol c makes the weighted sum 0: kRunCodeSymbols * c = -sum.
  // 20 is the inverse of 14 modulo 31.
  static_assert(kRunCodeSymbols == 14 && (14 * 20) % 31 == 1);
  digits[kDataSymbols] = (kBase - weightedSum(digits, kDataSymbols)) % kBase * 20 % kBase;
  std::string code;
  for (std::size_t i = 0; i < kRunCodeSymbols; ++i) {
    if (i > 0 && i % 4 == 0) code += '-';
    code += kAlphabet[digits[i]];
  }
  return code;
}

RunCodeReading readRunCode(std::string_view text) {
  std::array<std::uint64_t, kRunCodeSymbols> digits{};
  std::size_t count = 0;
  for (const char c : text) {
    if (c == '-' || c == ' ' || c == '\t') continue;
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    const auto digit = kAlphabet.find(upper);
    if (digit == std::string_view::npos) {
      const bool plain = static_cast<unsigned char>(c) > 0x20 && static_cast<unsigned char>(c) < 0x7f;
      std::string why = plain ? std::string{'\'', c, '\''} : std::string("a character");
      why += " is not in a code (codes have the digits 2 to 9 and the letters without I, L and O)";
      return why;
    }
    if (count == kRunCodeSymbols) return "it has more than " + std::to_string(kRunCodeSymbols) + " symbols";
    digits[count++] = digit;
  }
  if (count < kRunCodeSymbols) {
    return "it has " + std::to_string(count) + " symbols, a code has " + std::to_string(kRunCodeSymbols);
  }
  if (weightedSum(digits, kRunCodeSymbols) != 0) {
    return "its check symbol does not match (a symbol mistyped, or two swapped?)";
  }
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < kDataSymbols; ++i) {
    if (bits > (std::numeric_limits<std::uint64_t>::max() - digits[i]) / kBase) return "it is no code of hissan";
    bits = bits * kBase + digits[i];
  }
  return unpacked(bits);
}

RunCodeReading readCodeFromSheet(std::string_view text) {
  RunCodeReading reading = readRunCode(text);
  if (auto* choice = std::get_if<RunChoice>(&reading)) choice->codeOnPages = true;
  return reading;
}

std::uint64_t drawRunSeed(RandomSource& random) {
  static_assert(kRunCodeSeeds <= std::numeric_limits<std::int32_t>::max());
  return static_cast<std::uint64_t>(random.randomBelow(static_cast<std::int32_t>(kRunCodeSeeds)));
}

}  // namespace hissan
