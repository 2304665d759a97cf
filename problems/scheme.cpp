// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "problems/scheme.h"

#include <algorithm>
#include <array>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "problems/generators.h"

namespace hissan {
namespace {

struct Candidate {
  DivisionProblem problem;
  std::int32_t leadingDigit = 0;  // first partial dividend div divisor
};

std::int32_t draw(RandomSource& random, Draw range) {
  return range.offset + random.randomBelow(range.count);
}

// Quotient and remainder always come from dividing the whole dividend.
Candidate divide(std::int32_t divisor, std::int32_t dividend, std::int32_t leadingDigit = 0) {
  return {{divisor, dividend, dividend / divisor, dividend % divisor}, leadingDigit};
}

bool passes(LeadTest test, std::int32_t lead, std::int32_t d) {
  switch (test) {
    case LeadTest::None: return true;
    case LeadTest::AtLeastDivisor: return lead >= d;
    case LeadTest::NotMultiple: return lead % d != 0;
    case LeadTest::Multiple: return lead % d == 0;
    case LeadTest::AtLeastTen: return lead >= 10;
  }
  return false;
}

// A one-digit redraw: only this digit is drawn again, everything before stays.
template <typename Test>
std::int32_t redrawDigitUntil(RandomSource& random, Test test) {
  std::int32_t digit = random.randomBelow(10);
  while (!test(digit)) digit = random.randomBelow(10);
  return digit;
}

std::int32_t drawTens(RandomSource& random, TensDigit rule, std::int32_t d, std::int32_t h) {
  const auto second = [&](std::int32_t c) { return 10 * (h % d) + c; };
  switch (rule) {
    case TensDigit::Absent: return 0;
    case TensDigit::Any: return random.randomBelow(10);
    case TensDigit::SecondStepNonZero:
      return redrawDigitUntil(random, [&](std::int32_t c) { return second(c) >= d; });
    case TensDigit::SecondStepExact:
      return redrawDigitUntil(random, [&](std::int32_t c) { return second(c) >= d && second(c) % d == 0; });
    case TensDigit::BelowDivisor: return random.randomBelow(d);
  }
  return 0;
}

std::int32_t drawOnes(RandomSource& random, OnesDigit rule, std::int32_t d, std::int32_t h, std::int32_t c) {
  switch (rule) {
    case OnesDigit::Any: return random.randomBelow(10);
    case OnesDigit::FromDivisor: return d + random.randomBelow(10 - d);
    case OnesDigit::BelowDivisor: return random.randomBelow(d);
    case OnesDigit::RedrawFromDivisor:
      return redrawDigitUntil(random, [&](std::int32_t b) { return b >= d; });
    case OnesDigit::ThirdStepNonZero:
      return redrawDigitUntil(random, [&](std::int32_t b) { return 10 * ((10 * h + c) % d) + b >= d; });
  }
  return 0;
}

std::optional<Candidate> drawCandidate(RandomSource& random, const DigitRule& rule) {
  const std::int32_t d = draw(random, rule.divisor);
  const std::int32_t lead = rule.lead == LeadDraw::BelowTen ? random.randomBelow(10) : random.randomBelow(9 * d);
  for (const LeadTest test : rule.leadTests) {
    if (!passes(test, lead, d)) return std::nullopt;
  }
  const std::int32_t c = drawTens(random, rule.tens, d, lead);
  const std::int32_t b = drawOnes(random, rule.ones, d, lead, c);
  return divide(d, lead * rule.leadPlace + 10 * c + b, lead / d);
}

std::optional<Candidate> drawCandidate(RandomSource& random, const BoundedRule& rule) {
  const std::int32_t d = 2 + random.randomBelow(rule.divisorBound - 1);
  const std::int32_t size = rule.sizes > 1 ? random.randomBelow(rule.sizes) : 0;
  const std::int32_t bound = rule.dividendBounds.at(static_cast<std::size_t>(size));
  const std::int32_t dividend = 2 + random.randomBelow(bound - 1);
  if (dividend / d == 0) return std::nullopt;
  return divide(d, dividend);
}

// Branch 0 (one time in three) allows quotient 1; branches 1 and 2 keep the
// divisor at most half the dividend, so most quotients are 2 or more.
std::optional<Candidate> drawCandidate(RandomSource& random, const EqualSizeRule& rule) {
  const std::int32_t base = rule.base;
  if (random.randomBelow(3) == 0) {
    const std::int32_t dividend = (base + 2) + random.randomBelow(9 * base - 2);
    return divide(base + random.randomBelow(dividend - base), dividend);
  }
  const std::int32_t dividend = (5 * base + 2) + random.randomBelow(5 * base - 2);
  return divide(base + random.randomBelow(dividend / 2 - base), dividend);
}

// The dividends of the rule's size whose quotient over d has the rule's
// number of digits; empty when lo > hi.
struct DividendRange {
  std::int32_t lo;
  std::int32_t hi;
};
DividendRange dividendsFor(const GuessRule& rule, std::int32_t d) {
  const std::int32_t smallest = rule.dividendDigits == 2 ? 10 : 100;
  const std::int32_t largest = rule.dividendDigits == 2 ? 99 : 999;
  const std::int32_t leastQuotient = rule.quotientDigits == 1 ? 1 : 10;
  return {std::max(smallest, leastQuotient * d), std::min(largest, leastQuotient * 10 * d - 1)};
}

bool ofKind(const GuessRule& rule, std::int32_t d, std::int32_t dividend) {
  return guessKind(guessSteps(d, dividend)) == rule.kind;
}

std::int32_t keyOf(const Candidate& candidate, Key key);

// The problems of a drill's kind that its set has not shown yet, by
// divisor. A drill's kind holds a few hundred to a few thousand problems,
// so a set draws without replacement: a problem comes back only once every
// other one has been shown, when the pool starts over.
class DrillPool {
 public:
  explicit DrillPool(const GuessRule& rule) : rule_(rule) { refill(); }

  // A divisor 10..99, drawn again while it has no unused problem (so every
  // divisor that has one is equally likely), then one of its unused
  // dividends.
  std::optional<Candidate> draw(RandomSource& random) const {
    const std::int32_t d = 10 + random.randomBelow(90);
    const std::vector<std::int32_t>& dividends = unused_[static_cast<std::size_t>(d)];
    if (dividends.empty()) return std::nullopt;
    return divide(d, dividends[static_cast<std::size_t>(random.randomBelow(static_cast<std::int32_t>(dividends.size())))]);
  }

  // Whether some unused problem's key differs from `previous`; when none
  // does, a repeat would be the only way to keep neighbours apart, and a
  // repeat is the worse of the two.
  bool canAvoid(Key key, std::int32_t previous) const {
    for (std::int32_t d = 10; d <= 99; ++d) {
      for (const std::int32_t n : unused_[static_cast<std::size_t>(d)]) {
        if (keyOf(divide(d, n), key) != previous) return true;
      }
    }
    return false;
  }

  void use(const DivisionProblem& p) {
    std::vector<std::int32_t>& dividends = unused_[static_cast<std::size_t>(p.divisor)];
    std::erase(dividends, p.dividend);
    if (--left_ == 0) refill();
  }

 private:
  void refill() {
    left_ = 0;
    for (std::int32_t d = 10; d <= 99; ++d) {
      std::vector<std::int32_t>& dividends = unused_[static_cast<std::size_t>(d)];
      dividends.clear();
      const DividendRange range = dividendsFor(rule_, d);
      for (std::int32_t n = range.lo; n <= range.hi; ++n) {
        if (ofKind(rule_, d, n)) dividends.push_back(n);
      }
      left_ += static_cast<std::int32_t>(dividends.size());
    }
  }

  GuessRule rule_;
  std::array<std::vector<std::int32_t>, 100> unused_{};
  std::int32_t left_ = 0;
};

std::optional<Candidate> drawCandidate(RandomSource& random, const FactsRule& rule) {
  const std::int32_t d = draw(random, rule.divisor);
  const std::int32_t q = draw(random, rule.quotient);
  const std::int32_t r = random.randomBelow(d);
  return Candidate{{d, d * q + r, q, r}, 0};
}

std::int32_t keyOf(const Candidate& candidate, Key key) {
  switch (key) {
    case Key::None: return 0;
    case Key::LeadingDigit: return candidate.leadingDigit;
    case Key::QuotientTens: return candidate.problem.quotient / 10;
    case Key::DivisorTens: return candidate.problem.divisor / 10;
    case Key::Divisor: return candidate.problem.divisor;
  }
  return 0;
}

// Draws whole candidates until one passes every test; a failure of any kind
// starts again from the first draw. The previous key runs on across blocks.
// A drill draws from its pool of unused problems.
DivisionProblem drawAccepted(RandomSource& random, const Block& block, std::optional<std::int32_t>& previousKey,
                             DrillPool* pool) {
  const bool keyed =
      block.key != Key::None && !(pool != nullptr && previousKey && !pool->canAvoid(block.key, *previousKey));
  for (;;) {
    const std::optional<Candidate> candidate = std::visit(
        [&](const auto& rule) -> std::optional<Candidate> {
          if constexpr (std::is_same_v<std::decay_t<decltype(rule)>, GuessRule>) return pool->draw(random);
          else return drawCandidate(random, rule);
        },
        block.rule);
    if (!candidate) continue;
    if (block.key != Key::None) {
      const std::int32_t key = keyOf(*candidate, block.key);
      if (keyed && previousKey == key) continue;
      previousKey = key;
    }
    if (pool != nullptr) pool->use(candidate->problem);
    return candidate->problem;
  }
}

}  // namespace

void runScheme(ProblemState& state, std::span<const Block> blocks, Finish finish) {
  RandomSource& random = *state.random;
  random.seedRandomFromClock();
  std::int32_t count = 0;
  for (const Block& block : blocks) count += block.slots;
  state.problemCount = count;

  std::optional<std::int32_t> previousKey;
  std::int32_t slot = 1;
  for (const Block& block : blocks) {
    std::optional<DrillPool> pool;
    if (const auto* rule = std::get_if<GuessRule>(&block.rule)) pool.emplace(*rule);
    for (std::int32_t k = 0; k < block.slots; ++k) {
      state.slot(slot++) = drawAccepted(random, block, previousKey, pool ? &*pool : nullptr);
    }
  }
  if (finish == Finish::Shuffled) shuffleProblems(state);
}

// Each j is drawn over the whole set, not over i .. count as in Fisher-Yates.
// Not every order is then equally likely, which a practice sheet does not
// need; what it keeps is exactly count draws, so seeded runs stay comparable.
void shuffleProblems(ProblemState& state) {
  const std::int32_t count = state.problemCount;
  for (std::int32_t i = 1; i <= count; ++i) {
    const std::int32_t j = 1 + state.random->randomBelow(count);
    std::swap(state.slot(i), state.slot(j));
  }
}

namespace {
// One step of the written division: divisor 2 .. 9, quotient 1 .. 9, any
// remainder. No key: a fact may well follow itself.
constexpr Block kBasicFacts{
    .rule = FactsRule{.divisor = {2, 8}, .quotient = {1, 9}},
    .key = Key::None,
    .slots = kSetSize,
};
}  // namespace

void Button14Click(ProblemState& state) { runSingle(state, kBasicFacts); }

}  // namespace hissan
