// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random sources for tests: a scripted one that returns given values and
// records what was asked of it (a value outside the asked range, or a draw
// past the end of the script, throws: a test notices unexpected draws),
// and a tap that records the draws of a real
// seeded source and can turn a shuffle into the identity.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "problems/problem_table.h"
#include "problems/random_source.h"

namespace hissan::testing {

// Logged in place of an n for a call to seedRandomFromClock; no draw asks for 0.
inline constexpr std::int32_t kSeedCall = 0;

// Thrown when the code under test asks for more draws than the script holds.
struct ScriptEnd : std::logic_error {
  ScriptEnd() : std::logic_error("no scripted draw left") {}
};

class ScriptedRandomSource final : public RandomSource {
 public:
  explicit ScriptedRandomSource(std::vector<std::int32_t> values) : values_(std::move(values)) {}

  void seedRandomFromClock() override { calls.push_back(kSeedCall); }

  std::int32_t randomBelow(std::int32_t n) override {
    calls.push_back(n);
    if (next_ == values_.size()) throw ScriptEnd{};
    const std::int32_t value = values_[next_++];
    if (value < 0 || value >= n) throw std::logic_error("script value outside 0 .. n-1");
    return value;
  }

  std::vector<std::int32_t> calls;  // n of each draw in order, kSeedCall for a reseed

  int reseeds() const { return static_cast<int>(std::count(calls.begin(), calls.end(), kSeedCall)); }
  // The n of each draw, reseeds left out.
  std::vector<std::int32_t> ranges() const {
    std::vector<std::int32_t> out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out), [](std::int32_t n) { return n != kSeedCall; });
    return out;
  }

 private:
  std::vector<std::int32_t> values_;
  std::size_t next_ = 0;
};

// Passes every draw to a seeded source and logs it. Draws of n == shuffleSize
// are noted as exchange partners j = 1 + value; with identityShuffle they
// return i - 1 instead, so a shuffle leaves the blocks in fill order. No fill
// draw of the mixed sets asks for 220 or 300, so the two cannot be confused.
class TapRandomSource final : public RandomSource {
 public:
  TapRandomSource(std::uint64_t seed, std::int32_t shuffleSize = -1, bool identityShuffle = false)
      : inner_(makeSeededRandomSource(seed)), shuffleSize_(shuffleSize), identity_(identityShuffle) {}

  void seedRandomFromClock() override {
    calls.push_back(kSeedCall);
    inner_->seedRandomFromClock();
  }

  std::int32_t randomBelow(std::int32_t n) override {
    calls.push_back(n);
    if (n != shuffleSize_) return inner_->randomBelow(n);
    const std::int32_t value =
        identity_ ? static_cast<std::int32_t>(partners.size()) % n : inner_->randomBelow(n);
    partners.push_back(1 + value);
    return value;
  }

  std::vector<std::int32_t> calls;
  std::vector<std::int32_t> partners;  // j of each exchange

 private:
  std::unique_ptr<RandomSource> inner_;
  std::int32_t shuffleSize_;
  bool identity_;
};

inline constexpr DivisionProblem kSentinel{-7, -7, -7, -7};

// A state whose 900 slots all hold the sentinel, so untouched slots show.
template <typename Source, typename... Args>
std::pair<ProblemState, Source*> stateWith(Args&&... args) {
  auto source = std::make_unique<Source>(std::forward<Args>(args)...);
  Source* raw = source.get();
  ProblemState state(std::move(source));
  state.ProblemTable.fill(kSentinel);
  return {std::move(state), raw};
}

}  // namespace hissan::testing
