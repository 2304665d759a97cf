// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/run_code.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>
#include <stdexcept>
#include <string>
#include <vector>

namespace hissan {
namespace {

constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

const Paper* paper(std::string_view name) { return findPaper(name); }

// Drawn each slot afresh unless told otherwise: the runs of the codes of the
// first format.
RunChoice choice(std::string_view category, Grid grid, std::int32_t sheets, SheetOptions options, bool key, bool guesses,
             std::string_view paperName, std::uint64_t seed, SetDraw draw = SetDraw::EachSlotAfresh) {
  return {findCategory(category), grid, sheets, options, key, guesses, paper(paperName), seed, false, draw};
}

RunChoice read(std::string_view code) {
  const RunCodeReading reading = readRunCode(code);
  if (const auto* why = std::get_if<std::string>(&reading)) {
    ADD_FAILURE() << code << ": " << *why;
    return {};
  }
  return std::get<RunChoice>(reading);
}

bool refused(std::string_view code) { return std::holds_alternative<std::string>(readRunCode(code)); }

// The 64 bits of a code as symbols, with the check symbol, written
// independently of the program's own encoder: a code of any bits, also of
// those the program never makes (another version, fields out of range).
std::string codeOfBits(std::uint64_t bits) {
  std::array<int, 14> d{};
  for (int i = 12; i >= 0; --i) {
    d[static_cast<std::size_t>(i)] = static_cast<int>(bits % 31);
    bits /= 31;
  }
  int sum = 0;
  for (int i = 0; i < 13; ++i) sum += (i + 1) * d[static_cast<std::size_t>(i)];
  for (int c = 0; c < 31; ++c) {
    if ((sum + 14 * c) % 31 == 0) d[13] = c;
  }
  std::string code;
  for (const int v : d) code += kAlphabet[static_cast<std::size_t>(v)];
  return code;
}

// The bits of the code "3/2" 4x5, 1 sheet, name and guides and picture, A4,
// seed 0 (the first golden code); a test changes one field of it.
constexpr std::uint64_t kPlainBits =
    1 | (24ULL << 3) | (3ULL << 10) | (4ULL << 14) | (1ULL << 28) | (1ULL << 30) | (1ULL << 31);

struct Golden {
  const char* code;
  RunChoice choice;
};

// Codes printed by this format must read the same in every later version
// of the program: these were written down once and are never to change.
TEST(RunCode, GoldenCodes) {
  const SheetOptions all{true, true, true, true};
  const Golden golden[] = {
      {"2222-225X-WREG-ST", choice("3/2", {4, 5}, 1, {true, false, true, true}, false, false, "A4", 0)},
      {"SF29-7JD5-UFRU-T5", choice("mix", {12, 15}, 1000, {false, true, false, false}, true, true, "Letter", 134217727)},
      {"46T7-JU5Y-7YFY-DF", choice("facts", {1, 1}, 30, all, true, false, "B5", 12345678)},
      {"K99F-DM29-PBGT-MB", choice("2-any", {6, 3}, 25, {false, false, true, false}, true, false, "B4", 98765432)},
      {"2222-8V9F-QP6F-WV", choice("3/2-2q-k9", {8, 4}, 10, {true, false, false, true}, true, true, "A3", 42)},
      {"KFXF-XS8H-HFHJ-3Z", choice("*/*", {10, 8}, 2, {true, false, true, true}, false, false, "A4", 100000000)},
      {"2222-36RN-3V6N-KA", choice("3-3q-end00", {3, 2}, 7, {false, true, true, true}, false, false, "B5", 7)},
      {"22CZ-PW5H-FK9S-XH", choice("6/4", {5, 5}, 300, {true, true, false, true}, true, false, "Letter", 65536)},
  };
  for (const Golden& g : golden) {
    ASSERT_NE(g.choice.category, nullptr) << g.code;
    EXPECT_EQ(runCode(g.choice), g.code);
    EXPECT_TRUE(read(g.code) == g.choice) << g.code;
  }
  EXPECT_EQ(codeOfBits(kPlainBits), "2222225XWREGST");
}

// The codes of format 2, whose sets are drawn without repeats, likewise.
TEST(RunCode, GoldenCodesOfTheSecondFormat) {
  constexpr SetDraw kNoRepeats = SetDraw::NoRepeats;
  const Golden golden[] = {
      {"2222-225X-WREG-TE", choice("3/2", {4, 5}, 1, {true, false, true, true}, false, false, "A4", 0, kNoRepeats)},
      {"2222-2HAY-PTN7-XT", choice("2-end0", {4, 5}, 2, {true, true, true, true}, true, false, "A4", 3, kNoRepeats)},
      {"2222-8V9F-QP6F-XG", choice("3/2-2q-k9", {8, 4}, 10, {true, false, false, true}, true, true, "A3", 42, kNoRepeats)},
  };
  for (const Golden& g : golden) {
    EXPECT_EQ(runCode(g.choice), g.code);
    EXPECT_TRUE(read(g.code) == g.choice) << g.code;
  }
  EXPECT_EQ(codeOfBits((kPlainBits & ~std::uint64_t{7}) | 2), "2222225XWREGTE");  // the format alone differs
}

// A code of the first format still draws the set it was printed with, each
// slot afresh: the first sheet of "2222-36RN-3V6N-KA" (3-3q-end00, 3 x 2,
// seed 7), as the program drew it then, repeats and all. The same run in
// the second format shows none of its 60 problems twice before all are shown.
TEST(RunCode, CodesOfTheFirstFormatDrawTheirOldSets) {
  const RunChoice old = read("2222-36RN-3V6N-KA");
  ASSERT_EQ(old.draw, SetDraw::EachSlotAfresh);
  const auto setOf = [](const RunChoice& run) {
    ProblemState state(makeSeededRandomSource(run.seed));
    state.draw = run.draw;
    run.category->generate(state);
    return std::vector<DivisionProblem>(state.ProblemTable.begin(), state.ProblemTable.begin() + state.problemCount);
  };
  const std::vector<DivisionProblem> oldSet = setOf(old);
  const std::vector<DivisionProblem> firstSheet = {
      {3, 301, 100, 1}, {3, 902, 300, 2}, {2, 801, 400, 1}, {3, 601, 200, 1}, {6, 600, 100, 0}, {2, 800, 400, 0}};
  EXPECT_EQ(std::vector(oldSet.begin(), oldSet.begin() + 6), firstSheet);
  const auto distinct = [](const std::vector<DivisionProblem>& set) {
    std::set<std::pair<std::int32_t, std::int32_t>> seen;
    for (std::size_t i = 0; i < 60; ++i) seen.insert({set[i].divisor, set[i].dividend});
    return seen.size();
  };
  EXPECT_LT(distinct(oldSet), 60u);
  RunChoice now = old;
  now.draw = SetDraw::NoRepeats;
  const RunChoice reread = read(runCode(now));
  EXPECT_EQ(reread.draw, SetDraw::NoRepeats);
  EXPECT_EQ(distinct(setOf(reread)), 60u);
}

TEST(RunCode, RoundTripsEveryCategory) {
  std::uint64_t seed = 1;
  for (const Category& c : categories()) {
    seed = (seed * 2654435761u + 12345) % kRunCodeSeeds;
    const RunChoice s{&c, {7, 9}, 12, {false, true, true, false}, true, keyShowsGuesses(c), &kPapers[1], seed};
    const std::string code = runCode(s);
    EXPECT_EQ(code.size(), kRunCodeSymbols + 3) << c.id;
    EXPECT_TRUE(read(code) == s) << c.id << " " << code;
  }
}

TEST(RunCode, RoundTripsLimitsOptionsAndPapers) {
  std::vector<RunChoice> choices;
  for (const Grid grid : {Grid{1, 1}, Grid{12, 15}, Grid{1, 15}, Grid{12, 1}, Grid{4, 5}}) {
    for (const std::int32_t sheets : {1, 2, 999, 1000}) {
      choices.push_back(choice("5/2", grid, sheets, {}, false, false, "A4", 5));
    }
  }
  for (unsigned bits = 0; bits < 64; ++bits) {
    const SheetOptions o{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
    choices.push_back(choice("2/2-k1", {3, 3}, 4, o, (bits & 16) != 0, (bits & 32) != 0, "A4", 77));
  }
  for (const Paper& p : kPapers) {
    for (const std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{1}, kRunCodeSeeds / 2, kRunCodeSeeds - 1}) {
      choices.push_back(choice("4/1", {2, 2}, 3, {}, true, false, p.name, seed));
    }
  }
  for (RunChoice s : choices) {
    for (const SetDraw draw : {SetDraw::EachSlotAfresh, SetDraw::NoRepeats}) {
      s.draw = draw;
      const std::string code = runCode(s);
      EXPECT_TRUE(read(code) == s) << code;
    }
  }
}

TEST(RunCode, RefusesWhatItCannotCarry) {
  const RunChoice good = choice("3/2", {4, 5}, 1, {}, false, false, "A4", 0);
  ASSERT_NO_THROW(runCode(good));
  const Paper elsewhere{"A4", 210.0, 297.0, 4758, 6817};  // a copy outside the table
  struct Case {
    const char* what;
    void (*change)(RunChoice&, const Paper*);
  };
  const Case cases[] = {
      {"no category", [](RunChoice& s, const Paper*) { s.category = nullptr; }},
      {"seed past the space", [](RunChoice& s, const Paper*) { s.seed = kRunCodeSeeds; }},
      {"huge seed", [](RunChoice& s, const Paper*) { s.seed = ~std::uint64_t{0}; }},
      {"13 rows", [](RunChoice& s, const Paper*) { s.grid.rows = 13; }},
      {"0 columns", [](RunChoice& s, const Paper*) { s.grid.columns = 0; }},
      {"1001 sheets", [](RunChoice& s, const Paper*) { s.sheets = 1001; }},
      {"no paper", [](RunChoice& s, const Paper*) { s.paper = nullptr; }},
      {"a paper not in the table", [](RunChoice& s, const Paper* p) { s.paper = p; }},
  };
  for (const Case& c : cases) {
    RunChoice s = good;
    c.change(s, &elsewhere);
    EXPECT_TRUE(whyNotCodable(s).has_value()) << c.what;
    EXPECT_THROW(runCode(s), std::invalid_argument) << c.what;
  }
}

// Every code of the golden table with any one symbol replaced by any other,
// and with any two neighbours swapped, is refused, not read as another run.
TEST(RunCode, RefusesEverySingleTypoAndSwap) {
  const std::vector<std::string> codes = {
      runCode(choice("3/2", {4, 5}, 1, {}, false, false, "A4", 0)),
      runCode(choice("mix", {12, 15}, 1000, {}, true, true, "Letter", kRunCodeSeeds - 1)),
      runCode(choice("facts", {1, 1}, 30, {}, true, false, "B5", 12345678)),
      runCode(choice("3/2-2q-k9", {8, 4}, 10, {}, true, true, "A3", 42)),
  };
  int tried = 0;
  for (const std::string& code : codes) {
    std::string plain;
    for (const char c : code) {
      if (c != '-') plain += c;
    }
    ASSERT_FALSE(refused(plain));
    for (std::size_t i = 0; i < plain.size(); ++i) {
      for (const char symbol : kAlphabet) {
        if (symbol == plain[i]) continue;
        std::string typo = plain;
        typo[i] = symbol;
        EXPECT_TRUE(refused(typo)) << code << " read with " << typo;
        ++tried;
      }
      if (i + 1 < plain.size() && plain[i] != plain[i + 1]) {
        std::string swapped = plain;
        std::swap(swapped[i], swapped[i + 1]);
        EXPECT_TRUE(refused(swapped)) << code << " read with " << swapped;
      }
    }
  }
  EXPECT_EQ(tried, 4 * 14 * 30);
}

TEST(RunCode, ReadsAsTypedAndSaysWhyNot) {
  const RunChoice golden = read("2222-225X-WREG-ST");
  for (const char* typed : {"2222225xwregst", "2222 225X WREG ST", " 2222--225X-WREG-S-T ", "2222-225x-WREG-st"}) {
    EXPECT_TRUE(read(typed) == golden) << typed;
  }
  struct Bad {
    const char* text;
    const char* reason;  // a part of the message
  };
  const Bad bad[] = {
      {"", "0 symbols"},
      {"2222-225X-WREG-S", "13 symbols"},
      {"2222-225X-WREG-STT", "more than 14"},
      {"2222-225X-WREG-S0", "'0' is not in a code"},
      {"2222-225X-WREG-SO", "'O' is not in a code"},
      {"2222-225X-wreg-sl", "'l' is not in a code"},
      {"2222-225X-WREG-Sá", "a character is not in a code"},
      {"2222-225X-WREG-SX", "check symbol does not match"},
  };
  for (const Bad& b : bad) {
    const RunCodeReading reading = readRunCode(b.text);
    ASSERT_TRUE(std::holds_alternative<std::string>(reading)) << b.text;
    EXPECT_NE(std::get<std::string>(reading).find(b.reason), std::string::npos)
        << b.text << ": " << std::get<std::string>(reading);
  }
}

// Codes that check out but that this version cannot take: another format,
// fields out of range. Each is one field changed in a good code.
TEST(RunCode, RefusesFieldsOutOfRange) {
  ASSERT_FALSE(refused(codeOfBits(kPlainBits)));
  const std::uint64_t version = 7, category = 127 << 3, rows = 15 << 10, columns = 15 << 14, paper = 7ULL << 34;
  struct Case {
    std::uint64_t bits;
    const char* reason;
  };
  const Case cases[] = {
      {(kPlainBits & ~version) | 3, "another version"},
      {kPlainBits & ~version, "another version"},
      {kPlainBits | category, "category"},
      {(kPlainBits & ~rows) | (12ULL << 10), "out of range"},
      {kPlainBits | columns, "out of range"},
      {kPlainBits | (1000ULL << 18), "out of range"},
      {(kPlainBits & ~paper) | (5ULL << 34), "paper"},
  };
  for (const Case& c : cases) {
    const RunCodeReading reading = readRunCode(codeOfBits(c.bits));
    ASSERT_TRUE(std::holds_alternative<std::string>(reading)) << c.reason;
    EXPECT_NE(std::get<std::string>(reading).find(c.reason), std::string::npos) << std::get<std::string>(reading);
  }
  // Symbols past 2^64 that still check out: 13 times Z (30), weights 1..13.
  const std::string past = "ZZZZ-ZZZZ-ZZZZ-Z" + std::string(1, kAlphabet[(31 - (91 * 30) % 31) % 31 * 20 % 31]);
  const RunCodeReading reading = readRunCode(past);
  ASSERT_TRUE(std::holds_alternative<std::string>(reading));
  const std::string why = std::get<std::string>(reading);
  EXPECT_NE(why.find("no code of hissan"), std::string::npos) << why;
}

// Every category has its place in the codes' frozen list: one added to the
// program without being appended there cannot be coded, which this catches.
TEST(RunCode, EveryCategoryIsCodable) {
  for (const Category& c : categories()) {
    EXPECT_FALSE(whyNotCodable(choice(c.id, {4, 5}, 1, {}, false, false, "A4", 0)).has_value()) << c.id;
  }
}

TEST(RunCode, DrawnSeedsFitTheCode) {
  const auto random = makeSeededRandomSource(3);
  std::uint64_t highest = 0;
  for (int i = 0; i < 1000; ++i) {
    const std::uint64_t seed = drawRunSeed(*random);
    ASSERT_LT(seed, kRunCodeSeeds);
    highest = std::max(highest, seed);
  }
  EXPECT_GT(highest, kRunCodeSeeds / 2);  // the whole space, not a corner of it
}

}  // namespace
}  // namespace hissan
