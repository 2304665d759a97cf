#pragma once
// Shared helpers of the printing tests: a scripted random source and quick
// ways to fill the problem table by hand.

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "printing/app_state.h"
#include "printing/recording.h"

namespace hissan::testing {

// Hands out the given draws in order; throws when they run out or a draw
// does not fit the asked range, so a test notices unexpected draws.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<std::int32_t> draws, std::int32_t* reseeds = nullptr,
                          std::vector<std::int32_t>* ranges = nullptr)
      : draws_(draws.begin(), draws.end()), reseeds_(reseeds), ranges_(ranges) {}

  void seedRandomFromClock() override {
    if (reseeds_) ++*reseeds_;
  }
  std::int32_t randomBelow(std::int32_t n) override {
    if (ranges_) ranges_->push_back(n);
    if (draws_.empty()) throw std::logic_error("no scripted draw left");
    const std::int32_t v = draws_.front();
    draws_.pop_front();
    if (v < 0 || v >= n) throw std::logic_error("scripted draw out of range");
    return v;
  }

 private:
  std::deque<std::int32_t> draws_;
  std::int32_t* reseeds_;
  std::vector<std::int32_t>* ranges_;
};

inline DivisionProblem divide(std::int32_t dividend, std::int32_t divisor) {
  return {divisor, dividend, dividend / divisor, dividend % divisor};
}

// Slots 1..n hold the given problems and problemCount is n.
inline void setProblems(AppState& state, const std::vector<DivisionProblem>& problems) {
  for (std::size_t i = 0; i < problems.size(); ++i) state.problems.slot(static_cast<std::int32_t>(i + 1)) = problems[i];
  state.problems.problemCount = static_cast<std::int32_t>(problems.size());
}

// A state whose illustration draws are all 0 (illustration 1), any number.
inline std::unique_ptr<AppState> makeState(std::vector<std::int32_t> draws = std::vector<std::int32_t>(64, 0)) {
  return std::make_unique<AppState>(std::make_unique<ScriptedRandom>(std::move(draws)));
}

// The worked-example page: 4800 x 6800 pixels, so margin 226.
inline constexpr std::int32_t kPageWidth = 4800;
inline constexpr std::int32_t kPageHeight = 6800;

// A set like the worked examples: 1-digit divisors, 2-digit dividends and
// quotients, 1-digit remainders.
inline std::vector<DivisionProblem> twoDigitSet() { return {divide(95, 7), divide(87, 6), divide(59, 4)}; }

}  // namespace hissan::testing
