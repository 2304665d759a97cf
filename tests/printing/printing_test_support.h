// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared helpers of the printing tests: quick ways to fill the problem table
// by hand and a state whose random draws are scripted.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "printing/app_state.h"
#include "support/random_sources.h"
#include "support/recording.h"

namespace hissan::testing {

inline DivisionProblem divide(std::int32_t dividend, std::int32_t divisor) {
  return {divisor, dividend, dividend / divisor, dividend % divisor};
}

// Slots 1..n hold the given problems and problemCount is n.
inline void setProblems(AppState& state, const std::vector<DivisionProblem>& problems) {
  state.problems.assign(problems);
}

// A state whose illustration draws are all 0 (illustration 1), any number.
inline std::unique_ptr<AppState> makeState(std::vector<std::int32_t> draws = std::vector<std::int32_t>(64, 0)) {
  return std::make_unique<AppState>(std::make_unique<ScriptedRandomSource>(std::move(draws)));
}

// The worked-example page: 4800 x 6800 pixels, so margin 226.
inline constexpr std::int32_t kPageWidth = 4800;
inline constexpr std::int32_t kPageHeight = 6800;

// A set like the worked examples: 1-digit divisors, 2-digit dividends and
// quotients, 1-digit remainders.
inline std::vector<DivisionProblem> twoDigitSet() { return {divide(95, 7), divide(87, 6), divide(59, 4)}; }

}  // namespace hissan::testing
