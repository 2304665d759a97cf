// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "problems/scheme.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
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

// Whether the tens rule can give c after the hundreds digit h.
bool tensAllowed(TensDigit rule, std::int32_t d, std::int32_t h, std::int32_t c) {
  const std::int32_t second = 10 * (h % d) + c;
  switch (rule) {
    case TensDigit::Absent: return c == 0;
    case TensDigit::Any: return true;
    case TensDigit::SecondStepNonZero: return second >= d;
    case TensDigit::SecondStepExact: return second >= d && second % d == 0;
    case TensDigit::BelowDivisor: return c < d;
  }
  return false;
}

std::int32_t drawTens(RandomSource& random, TensDigit rule, std::int32_t d, std::int32_t h) {
  switch (rule) {
    case TensDigit::Absent: return 0;
    case TensDigit::Any: return random.randomBelow(10);
    case TensDigit::SecondStepNonZero:
    case TensDigit::SecondStepExact:
      return redrawDigitUntil(random, [&](std::int32_t c) { return tensAllowed(rule, d, h, c); });
    case TensDigit::BelowDivisor: return random.randomBelow(d);
  }
  return 0;
}

// Whether the ones rule can give b after the hundreds digit h and tens c.
bool onesAllowed(OnesDigit rule, std::int32_t d, std::int32_t h, std::int32_t c, std::int32_t b) {
  switch (rule) {
    case OnesDigit::Any: return true;
    case OnesDigit::FromDivisor:
    case OnesDigit::RedrawFromDivisor: return b >= d;
    case OnesDigit::BelowDivisor: return b < d;
    case OnesDigit::ThirdStepNonZero: return 10 * ((10 * h + c) % d) + b >= d;
  }
  return false;
}

std::int32_t drawOnes(RandomSource& random, OnesDigit rule, std::int32_t d, std::int32_t h, std::int32_t c) {
  switch (rule) {
    case OnesDigit::Any: return random.randomBelow(10);
    case OnesDigit::FromDivisor: return d + random.randomBelow(10 - d);
    case OnesDigit::BelowDivisor: return random.randomBelow(d);
    case OnesDigit::RedrawFromDivisor:
    case OnesDigit::ThirdStepNonZero:
      return redrawDigitUntil(random, [&](std::int32_t b) { return onesAllowed(rule, d, h, c, b); });
  }
  return 0;
}

std::int32_t leadCount(LeadDraw lead, std::int32_t d) { return lead == LeadDraw::BelowTen ? 10 : 9 * d; }

bool passesAll(const std::array<LeadTest, 3>& tests, std::int32_t lead, std::int32_t d) {
  return std::all_of(tests.begin(), tests.end(), [&](LeadTest test) { return passes(test, lead, d); });
}

std::optional<Candidate> drawCandidate(RandomSource& random, const DigitRule& rule) {
  const std::int32_t d = draw(random, rule.divisor);
  const std::int32_t lead = random.randomBelow(leadCount(rule.lead, d));
  if (!passesAll(rule.leadTests, lead, d)) return std::nullopt;
  const std::int32_t c = drawTens(random, rule.tens, d, lead);
  const std::int32_t b = drawOnes(random, rule.ones, d, lead, c);
  return divide(d, lead * rule.leadPlace + 10 * c + b, lead / d);
}

// Every problem a digit rule can give, by divisor, then dividend: the draw
// above takes one of them.
std::vector<Candidate> problemsOf(const DigitRule& rule) {
  std::vector<Candidate> all;
  for (std::int32_t d = rule.divisor.offset; d < rule.divisor.offset + rule.divisor.count; ++d) {
    for (std::int32_t lead = 0; lead < leadCount(rule.lead, d); ++lead) {
      if (!passesAll(rule.leadTests, lead, d)) continue;
      for (std::int32_t c = 0; c < 10; ++c) {
        if (!tensAllowed(rule.tens, d, lead, c)) continue;
        for (std::int32_t b = 0; b < 10; ++b) {
          if (!onesAllowed(rule.ones, d, lead, c, b)) continue;
          all.push_back(divide(d, lead * rule.leadPlace + 10 * c + b, lead / d));
        }
      }
    }
  }
  return all;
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

// What the key of the next problem must be: anything, other than a key (the
// previous problem's: neighbours kept apart), or exactly a key.
struct KeyRule {
  enum class Kind : std::uint8_t { Free, ApartFrom, Equal };
  Kind kind = Kind::Free;
  std::int32_t key = 0;

  bool admits(std::int32_t k) const {
    return kind == Kind::Free || (kind == Kind::ApartFrom ? k != key : k == key);
  }
};

using ProblemId = std::pair<std::int32_t, std::int32_t>;  // divisor, dividend

ProblemId idOf(const DivisionProblem& p) { return {p.divisor, p.dividend}; }

// A block whose rule lists its problems (the one-digit divisors: 60 to 3,600
// of them), drawn without repeats. Once it has shown them all it starts
// over, and then a problem comes again only where no sheet of up to as many
// places as the block has problems would show it twice: sheets take the
// slots from slot 1 on, so one of n places ends at every multiple of n, and
// every such n must end a sheet between the problem's last slot and its new
// one. At the k-th slot of a round the k problems shown first in the round
// before may always come, so a round never gets stuck.
class ListedBlock {
 public:
  ListedBlock(std::vector<Candidate> problems, Key key, const std::set<ProblemId>& shown)
      : problems_(std::move(problems)), key_(key) {
    std::sort(problems_.begin(), problems_.end(),
              [](const Candidate& x, const Candidate& y) { return idOf(x.problem) < idOf(y.problem); });
    lastSlot_.assign(problems_.size(), 0);
    inRound_.assign(problems_.size(), false);
    for (std::size_t i = 0; i < problems_.size(); ++i) inRound_[i] = shown.contains(idOf(problems_[i].problem));
    count();
  }

  // Where the draw stands: the slot to fill and how many of the block's
  // slots are left, this one included.
  void startSlot(std::int32_t slot, std::int32_t slotsLeft) {
    slot_ = slot;
    slotsLeft_ = slotsLeft;
    if (!again_) return;
    const auto n = std::min<std::int32_t>(static_cast<std::int32_t>(problems_.size()), slot - 1);
    latestLast_ = slot - 1;
    for (std::int32_t size = 1; size <= n; ++size) latestLast_ = std::min(latestLast_, (slot - 1) / size * size);
  }

  bool allowed(const Candidate& c) const { return allowedAt(indexOf(c)); }

  // The key the slot asks for after the previous problem's. Neighbours are
  // kept apart while the problems left allow it to the end of the set: of
  // the slots still to fill (at most what is left), each one of the key
  // holding most of what is left needs one of another key before it. Where
  // that key holds more, it must follow itself now and then: after one of
  // another key it comes at once, after itself it ends its run in
  // proportion to what is left, so that such neighbours spread over the
  // set instead of crowding the end of a round. A rule no problem allowed
  // in the slot meets gives way.
  KeyRule nextKey(std::int32_t previousKey, RandomSource& random) const {
    using enum KeyRule::Kind;
    const auto most = std::max_element(byKey_.begin(), byKey_.end(),
                                       [](const auto& x, const auto& y) { return x.second < y.second; });
    const std::int32_t other = left_ - most->second;
    const std::int32_t slots = std::min(slotsLeft_, left_);
    KeyRule rule{ApartFrom, previousKey};
    if (slots > 2 * other + 1) {
      // Of the slots after one of the most held key, slots - other, the
      // others take `other`.
      if (previousKey != most->first || random.randomBelow(slots - other) >= other) rule = {Equal, most->first};
    }
    return admitted(rule) ? rule : KeyRule{};
  }

  void use(const Candidate& c, std::set<ProblemId>& shown) {
    const std::size_t i = indexOf(c);
    inRound_[i] = true;
    lastSlot_[i] = slot_;
    --byKey_[keys_[i]];
    if (--left_ > 0) return;
    for (const Candidate& p : problems_) shown.erase(idOf(p.problem));
    inRound_.assign(problems_.size(), false);
    again_ = true;
    count();
  }

 private:
  std::size_t indexOf(const Candidate& c) const {
    const auto it = std::lower_bound(problems_.begin(), problems_.end(), idOf(c.problem),
                                     [](const Candidate& x, const ProblemId& id) { return idOf(x.problem) < id; });
    return static_cast<std::size_t>(it - problems_.begin());
  }

  bool allowedAt(std::size_t i) const { return !inRound_[i] && (!again_ || lastSlot_[i] <= latestLast_); }

  // Whether some problem allowed in this slot has a key the rule admits.
  bool admitted(const KeyRule& rule) const {
    if (!again_) {  // every problem left is allowed
      const auto found = byKey_.find(rule.key);
      const std::int32_t withKey = found == byKey_.end() ? 0 : found->second;
      switch (rule.kind) {
        case KeyRule::Kind::Free: return left_ > 0;
        case KeyRule::Kind::ApartFrom: return left_ > withKey;
        case KeyRule::Kind::Equal: return withKey > 0;
      }
    }
    for (std::size_t i = 0; i < problems_.size(); ++i) {
      if (allowedAt(i) && rule.admits(keys_[i])) return true;
    }
    return false;
  }

  void count() {
    keys_.clear();
    byKey_.clear();
    left_ = 0;
    for (std::size_t i = 0; i < problems_.size(); ++i) {
      keys_.push_back(keyOf(problems_[i], key_));
      if (inRound_[i]) continue;
      ++byKey_[keys_[i]];
      ++left_;
    }
  }

  std::vector<Candidate> problems_;  // by divisor, then dividend
  Key key_;
  std::vector<std::int32_t> keys_;
  std::vector<std::int32_t> lastSlot_;  // 0: not shown yet
  std::vector<bool> inRound_;           // shown since the block last started over
  std::map<std::int32_t, std::int32_t> byKey_;  // not shown in this round, by key
  std::int32_t left_ = 0;
  bool again_ = false;  // a later round: problems come again
  std::int32_t slot_ = 0;
  std::int32_t slotsLeft_ = 0;
  std::int32_t latestLast_ = 0;  // a problem last shown after this slot may not come yet
};

// What a set drawn without repeats has shown, over all its blocks, and the
// current block's list when its rule has one. The other rules give far more
// problems than a set has slots.
struct ShownSoFar {
  std::set<ProblemId> shown;
  std::optional<ListedBlock> listed;

  void startBlock(const Block& b) {
    listed.reset();
    if (const auto* rule = std::get_if<DigitRule>(&b.rule)) listed.emplace(problemsOf(*rule), b.key, shown);
  }

  bool allowed(const Candidate& c) const {
    return listed ? listed->allowed(c) : !shown.contains(idOf(c.problem));
  }

  void use(const Candidate& c) {
    shown.insert(idOf(c.problem));
    if (listed) listed->use(c, shown);
  }
};

// How a block draws besides its rule: from a drill's pool, or without
// repeats, or neither (each slot afresh).
struct SlotDraw {
  DrillPool* pool = nullptr;
  ShownSoFar* sofar = nullptr;
};

// The key this slot asks for: apart from the previous problem's, except in
// a drill where every problem left has the previous key, or as a listed
// block drawn without repeats has it.
KeyRule keyRule(RandomSource& random, const Block& block, const std::optional<std::int32_t>& previousKey,
                const SlotDraw& how) {
  if (block.key == Key::None || !previousKey) return {};
  if (how.pool != nullptr && !how.pool->canAvoid(block.key, *previousKey)) return {};
  if (how.sofar != nullptr && how.sofar->listed) return how.sofar->listed->nextKey(*previousKey, random);
  return {KeyRule::Kind::ApartFrom, *previousKey};
}

// Draws whole candidates until one passes every test; a failure of any kind
// starts again from the first draw. The previous key runs on across blocks.
// A drill draws from its pool of unused problems; a set without repeats
// refuses what it has shown.
DivisionProblem drawAccepted(RandomSource& random, const Block& block, std::optional<std::int32_t>& previousKey,
                             const SlotDraw& how) {
  const KeyRule wanted = keyRule(random, block, previousKey, how);
  for (;;) {
    const std::optional<Candidate> candidate = std::visit(
        [&](const auto& rule) -> std::optional<Candidate> {
          if constexpr (std::is_same_v<std::decay_t<decltype(rule)>, GuessRule>) return how.pool->draw(random);
          else return drawCandidate(random, rule);
        },
        block.rule);
    if (!candidate) continue;
    if (how.sofar != nullptr && !how.sofar->allowed(*candidate)) continue;
    if (block.key != Key::None) {
      const std::int32_t key = keyOf(*candidate, block.key);
      if (!wanted.admits(key)) continue;
      previousKey = key;
    }
    if (how.pool != nullptr) how.pool->use(candidate->problem);
    if (how.sofar != nullptr) how.sofar->use(*candidate);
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
  ShownSoFar sofar;
  std::int32_t slot = 1;
  for (const Block& block : blocks) {
    std::optional<DrillPool> pool;
    if (const auto* rule = std::get_if<GuessRule>(&block.rule)) pool.emplace(*rule);
    // The drills draw from their pool in either draw.
    const bool noRepeats = state.draw == SetDraw::NoRepeats && !pool;
    if (noRepeats) sofar.startBlock(block);
    const SlotDraw how{.pool = pool ? &*pool : nullptr, .sofar = noRepeats ? &sofar : nullptr};
    for (std::int32_t k = 0; k < block.slots; ++k, ++slot) {
      if (noRepeats && sofar.listed) sofar.listed->startSlot(slot, block.slots - k);
      state.slot(slot) = drawAccepted(random, block, previousKey, how);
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
