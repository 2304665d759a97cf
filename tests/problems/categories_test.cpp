// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the categories as the window and the command line see it:
// the 29 of the window's buttons, then the 仮商 drills without a button.

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>
#include <cstdint>
#include <string_view>

#include "problems/categories.h"
#include "problems/generators.h"
#include "problems/random_source.h"
#include "support/digits.h"

namespace hissan {
namespace {

bool isPrintableAscii(std::string_view s) {
  for (const char ch : s) {
    if (ch < 0x21 || ch > 0x7e) return false;
  }
  return !s.empty();
}

TEST(Categories, TwentyNineButtonsThenTheDrillsNamedForPeople) {
  const auto all = categories();
  ASSERT_EQ(all.size(), 40u);
  std::set<std::string_view> generators, buttons;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Category& c = all[i];
    EXPECT_EQ(c.hasButton(), i < 29) << c.id;
    if (c.hasButton()) {
      EXPECT_TRUE(c.button.starts_with("BitBtn")) << c.id;
      EXPECT_TRUE(buttons.insert(c.button).second) << c.button;
    } else {
      EXPECT_TRUE(c.caption.empty()) << c.id;
    }
    EXPECT_TRUE(isPrintableAscii(c.id)) << c.button;
    EXPECT_FALSE(c.description.empty()) << c.button;
    EXPECT_GT(c.tooltip.size(), c.description.size()) << c.button << ": the tooltip says more";
    EXPECT_TRUE(c.generatorName.starts_with("Button") && c.generatorName.ends_with("Click")) << c.generatorName;
    EXPECT_TRUE(generators.insert(c.generatorName).second) << c.generatorName;
  }
}

// Digits a caption allows: Ⅰ..Ⅵ are one to six digits, ＊ any size.
std::int32_t digitsAllowed(std::string_view numeral) {
  const std::string_view numerals[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ"};
  for (std::size_t k = 0; k < std::size(numerals); ++k) {
    if (numeral == numerals[k]) return static_cast<std::int32_t>(k + 1);
  }
  EXPECT_EQ(numeral, "＊");
  return 7;
}


// A caption button prints what its caption says: dividends and divisors of
// at most the digits its numerals name; a picture button, one-digit divisors.
TEST(Categories, EverySetIsWhatItsButtonSays) {
  for (const Category& c : categories()) {
    if (!c.hasButton()) continue;  // the drills are checked in guess_drills_test
    ProblemState state(makeSeededRandomSource(5));
    c.generate(state);
    std::int32_t dividendDigits = 3, divisorDigits = 1;
    if (!c.caption.empty()) {
      const auto split = c.caption.find("÷");
      ASSERT_NE(split, std::string_view::npos) << c.caption;
      dividendDigits = digitsAllowed(c.caption.substr(0, split));
      divisorDigits = digitsAllowed(c.caption.substr(split + std::string_view("÷").size()));
    }
    ASSERT_GT(state.problemCount, 0) << c.id;
    for (std::int32_t k = 1; k <= state.problemCount; ++k) {
      const DivisionProblem& p = state.slot(k);
      EXPECT_LE(digitsOf(p.divisor), divisorDigits) << c.id << " slot " << k;
      EXPECT_LE(digitsOf(p.dividend), dividendDigits) << c.id << " slot " << k;
    }
  }
}

// What a description says of the sizes: "3けたまで÷2けたまで" (at most,
// and shorter ones come too), "2けた÷1けた" (exactly), "商が1けた".
struct SizeClaim {
  std::int32_t digits = 0;
  bool orFewer = false;
  bool holds(std::int32_t v) const { return orFewer ? digitsOf(v) <= digits : digitsOf(v) == digits; }
};
struct SizesSaid {
  SizeClaim dividend, divisor;
};

std::vector<SizesSaid> sizesSaid(const std::string& description) {
  static const std::regex kSizes("([1-7])けた(まで)?÷([1-7])けた(まで)?");
  std::vector<SizesSaid> said;
  for (std::sregex_iterator m(description.begin(), description.end(), kSizes), end; m != end; ++m) {
    said.push_back({{std::stoi((*m)[1]), (*m)[2].matched}, {std::stoi((*m)[3]), (*m)[4].matched}});
  }
  return said;
}

std::optional<SizeClaim> quotientSaid(const std::string& description) {
  static const std::regex kQuotient("商が([1-7])けた");
  std::smatch m;
  if (!std::regex_search(description, m, kQuotient)) return std::nullopt;
  return SizeClaim{std::stoi(m[1]), false};
}

// Every problem of three seeded sets has the sizes of one of the
// alternatives the description names, every alternative occurs at its full
// sizes, and where it says "まで" shorter numbers occur too (else it should
// not say so).
void expectSizesSaid(const Category& c) {
  const std::string description(c.description);
  SCOPED_TRACE(description);
  const std::vector<SizesSaid> said = sizesSaid(description);
  ASSERT_FALSE(said.empty()) << c.id << ": no sizes said";
  const std::optional<SizeClaim> quotient = quotientSaid(description);
  std::vector<bool> full(said.size()), shorterDividend(said.size()), shorterDivisor(said.size());
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    ProblemState state(makeSeededRandomSource(seed));
    c.generate(state);
    for (std::int32_t k = 1; k <= state.problemCount; ++k) {
      const DivisionProblem& p = state.slot(k);
      if (quotient) { ASSERT_TRUE(quotient->holds(p.quotient)) << p.dividend << " / " << p.divisor; }
      bool fits = false;
      for (std::size_t i = 0; i < said.size(); ++i) {
        if (!said[i].dividend.holds(p.dividend) || !said[i].divisor.holds(p.divisor)) continue;
        fits = true;
        full[i] = full[i] ||
                  (digitsOf(p.dividend) == said[i].dividend.digits && digitsOf(p.divisor) == said[i].divisor.digits);
        shorterDividend[i] = shorterDividend[i] || digitsOf(p.dividend) < said[i].dividend.digits;
        shorterDivisor[i] = shorterDivisor[i] || digitsOf(p.divisor) < said[i].divisor.digits;
      }
      ASSERT_TRUE(fits) << p.dividend << " / " << p.divisor << " fits none of the sizes said";
    }
  }
  for (std::size_t i = 0; i < said.size(); ++i) {
    EXPECT_TRUE(full[i]) << "alternative " << i << " never at its full sizes";
    EXPECT_EQ(shorterDividend[i], said[i].dividend.orFewer) << "alternative " << i << ": shorter dividends";
    EXPECT_EQ(shorterDivisor[i], said[i].divisor.orFewer) << "alternative " << i << ": shorter divisors";
  }
}

TEST(Categories, DescriptionsSayTheSizesTheSetsHave) {
  for (const Category& c : categories()) expectSizesSaid(c);
}

TEST(Categories, CaptionButtonIdsReadAsDividendSlashDivisor) {
  const std::pair<std::string_view, std::string_view> idOf[] = {
      {"＊÷Ⅰ", "*/1"}, {"Ⅳ÷Ⅰ", "4/1"}, {"Ⅲ÷Ⅱ", "3/2"}, {"Ⅱ÷Ⅱ", "2/2"}, {"Ⅵ÷Ⅳ", "6/4"}, {"＊÷＊", "*/*"}};
  for (const auto& [caption, id] : idOf) {
    const Category* c = findCategory(caption);
    ASSERT_NE(c, nullptr) << caption;
    EXPECT_EQ(c->id, id);
  }
}

TEST(Categories, FindByIdButtonOrCaptionExactlyAndNothingElse) {
  std::set<std::string_view> keys;
  for (const Category& c : categories()) {
    for (const std::string_view key : {c.id, c.button, c.caption}) {
      if (key.empty()) continue;
      EXPECT_TRUE(keys.insert(key).second) << "key used twice: " << key;
      EXPECT_EQ(findCategory(key), &c) << key;
    }
  }
  for (const std::string_view miss : {"", "bitbtn21", "BitBtn1", "3/2 ", "Ⅲ÷", "Button19Click", "3÷2"}) {
    EXPECT_EQ(findCategory(miss), nullptr) << miss;
  }
}

// The drills hang off the buttons whose ids theirs extend, and only they
// show their guesses in the key by default.
TEST(Categories, DrillsAreVariantsOfTheirButtons) {
  const auto ids = [](const Category& c) {
    std::vector<std::string_view> out;
    for (const Category* v : variantsOf(c)) out.push_back(v->id);
    return out;
  };
  EXPECT_EQ(ids(*findCategory("BitBtn34")), (std::vector<std::string_view>{"2/2-k0", "2/2-k1", "2/2-k2"}));
  EXPECT_EQ(ids(*findCategory("BitBtn21")),
            (std::vector<std::string_view>{"3/2-1q-k0", "3/2-1q-k1", "3/2-1q-k2", "3/2-1q-k9", "3/2-2q-k0",
                                           "3/2-2q-k1", "3/2-2q-k2", "3/2-2q-k9"}));
  std::size_t variants = 0;
  for (const Category& c : categories()) {
    variants += variantsOf(c).size();
    // The 仮商 drills, named for their guesses ("-k0" .. "-k9"), and no other.
    EXPECT_EQ(keyShowsGuesses(c), c.id.find("-k") != std::string_view::npos) << c.id;
    if (!c.hasButton()) { EXPECT_TRUE(variantsOf(c).empty()) << c.id; }
  }
  EXPECT_EQ(variants, 11u) << "every drill under one button";
  EXPECT_TRUE(ids(*findCategory("3/3")).empty()) << "3/3 is no prefix of 3/2-...";
}

}  // namespace
}  // namespace hissan
