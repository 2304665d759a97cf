// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one store of division problems: 900 slots numbered from 1, the count of
// valid slots, and the random source every generator draws from.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>

#include "problems/random_source.h"

namespace hissan {

struct DivisionProblem {
  std::int32_t divisor = 0;
  std::int32_t dividend = 0;
  std::int32_t quotient = 0;
  std::int32_t remainder = 0;

  friend bool operator==(const DivisionProblem&, const DivisionProblem&) = default;
};

inline constexpr std::int32_t kProblemSlots = 900;

// How a generator draws its set. A run's code, its history record and the
// page's address name the draw, so that a set printed once is drawn the same
// way for ever; new runs take the newest.
enum class SetDraw : std::uint8_t {
  // Every slot drawn afresh: only neighbours are kept apart (by the
  // category's key), so a problem may come back on the same sheet.
  EachSlotAfresh = 1,
  // No problem comes back until the category's problems have all been shown.
  NoRepeats = 2,
};
inline constexpr SetDraw kNewestDraw = SetDraw::NoRepeats;

// The table and its count together with the random source that fills them.
// Slot numbers, not offsets, are used everywhere: slot(1) is the first problem.
struct ProblemState {
  explicit ProblemState(std::unique_ptr<RandomSource> source = makeClockRandomSource())
      : random(std::move(source)) {}

  std::array<DivisionProblem, kProblemSlots> ProblemTable{};
  std::int32_t problemCount = 0;
  std::unique_ptr<RandomSource> random;
  SetDraw draw = kNewestDraw;  // how the next generator run draws

  DivisionProblem& slot(std::int32_t k) { return ProblemTable.at(static_cast<std::size_t>(k - 1)); }
  const DivisionProblem& slot(std::int32_t k) const {
    return ProblemTable.at(static_cast<std::size_t>(k - 1));
  }

  // A list of problems as the set: slots 1..n hold them, the count is n,
  // and the slots after them keep what they held (as after a generator).
  // More than kProblemSlots problems is a caller's error (std::out_of_range).
  void assign(std::span<const DivisionProblem> problems) {
    if (problems.size() > ProblemTable.size()) throw std::out_of_range("more problems than slots");
    std::copy(problems.begin(), problems.end(), ProblemTable.begin());
    problemCount = static_cast<std::int32_t>(problems.size());
  }
};

}  // namespace hissan
