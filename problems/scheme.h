// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one engine behind all 29 generators. A category is data: the rule that
// draws one candidate problem, the key that keeps neighbours apart, and the
// blocks a set is made of. The engine reseeds, fills slot after slot by
// rejection, and shuffles the mixed sets.

#include <array>
#include <cstdint>
#include <span>
#include <variant>

#include "problems/guesses.h"
#include "problems/problem_table.h"

namespace hissan {

// offset + randomBelow(count): uniform over offset .. offset + count - 1.
struct Draw {
  std::int32_t offset = 0;
  std::int32_t count = 1;
};

// ---- One-digit divisors: the dividend is written digit by digit ----------

// How the first partial dividend (the part the first step divides) is drawn.
enum class LeadDraw : std::uint8_t {
  BelowTen,          // one digit, 0 .. 9
  BelowNineDivisors  // two leading digits, 0 .. 9 x divisor - 1
};

// Whole-candidate tests on the first partial dividend.
enum class LeadTest : std::uint8_t {
  None,            // unused place in the list
  AtLeastDivisor,  // the first step yields a non-zero digit
  NotMultiple,     // the first step leaves a remainder
  Multiple,        // the first step divides exactly
  AtLeastTen       // two leading digits make a three-digit dividend
};

// The tens digit of a three-digit dividend whose lead is the hundreds digit.
enum class TensDigit : std::uint8_t {
  Absent,          // not drawn: no tens place of its own, or always 0
  Any,             // randomBelow(10)
  SecondStepNonZero,  // randomBelow(10) redrawn until 10(h mod d)+c >= d
  SecondStepExact,    // ... until it is >= d and a multiple of d
  BelowDivisor     // randomBelow(d)
};

enum class OnesDigit : std::uint8_t {
  Any,               // randomBelow(10)
  FromDivisor,       // d + randomBelow(10 - d)
  BelowDivisor,      // randomBelow(d)
  RedrawFromDivisor, // randomBelow(10) redrawn until it is >= d
  ThirdStepNonZero   // randomBelow(10) redrawn until 10((10h+c) mod d)+b >= d
};

// dividend = lead x leadPlace + 10 x tens + ones.
struct DigitRule {
  Draw divisor;
  LeadDraw lead = LeadDraw::BelowTen;
  std::int32_t leadPlace = 10;
  std::array<LeadTest, 3> leadTests{};
  TensDigit tens = TensDigit::Absent;
  OnesDigit ones = OnesDigit::Any;
};

// ---- Sizes given by bounds ------------------------------------------------

// Divisor 2 .. divisorBound; then, when there are several sizes, a size draw
// randomBelow(sizes); dividend 2 .. the bound of that size. A dividend below
// the divisor is rejected whole.
struct BoundedRule {
  std::int32_t divisorBound = 9;
  std::array<std::int32_t, 6> dividendBounds{};
  std::int32_t sizes = 1;
};

// Dividend and divisor of the same digit count (base 10 or 100), quotient one
// digit. The dividend is drawn first and bounds the divisor.
struct EqualSizeRule {
  std::int32_t base = 10;
};

// Basic facts: the quotient and a remainder below the divisor are drawn and
// the dividend is built from them.
struct FactsRule {
  Draw divisor;
  Draw quotient;
};

// ---- Two-digit divisors by how often the first guess is corrected --------

// A divisor of 10 to 99, drawn again while no dividend of the size gives the
// kind (so every divisor that can is equally likely); then a dividend of
// `dividendDigits` digits whose quotient has `quotientDigits` and whose
// problem is of the kind (guesses.h). A set draws without replacement: no
// problem comes back before every problem of the kind has been used, and
// where only problems with the previous key are left, the key gives way.
struct GuessRule {
  std::int32_t dividendDigits = 2;
  std::int32_t quotientDigits = 1;
  GuessKind kind = GuessKind::NoCorrection;
};

using SlotRule = std::variant<FactsRule, DigitRule, BoundedRule, EqualSizeRule, GuessRule>;

// What must differ between a problem and the one accepted before it.
enum class Key : std::uint8_t {
  None,          // neighbours may even be equal
  LeadingDigit,  // first partial dividend div divisor
  QuotientTens,  // quotient div 10
  DivisorTens,   // divisor div 10
  Divisor        // the whole divisor
};

struct Block {
  SlotRule rule;
  Key key = Key::None;
  std::int32_t slots = 300;
};

enum class Finish : std::uint8_t { InOrder, Shuffled };

inline constexpr std::int32_t kSetSize = 300;

// Reseeds, sets problemCount to the blocks' total, fills the blocks in order
// with one previous key for the whole run, then shuffles if asked. Drawn as
// state.draw says: each slot afresh, or without repeats (a candidate the set
// has shown is refused, and a block whose problems are fewer than its slots
// starts over once it has shown them all; where one key holds most of what
// a block has left, neighbours may share it).
void runScheme(ProblemState& state, std::span<const Block> blocks, Finish finish);

inline void runSingle(ProblemState& state, const Block& block) {
  runScheme(state, std::span<const Block>(&block, 1), Finish::InOrder);
}

inline void runMixed(ProblemState& state, std::span<const Block> blocks) {
  runScheme(state, blocks, Finish::Shuffled);
}

}  // namespace hissan
