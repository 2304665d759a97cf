// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random source behind every generator and the illustration choice.
// An interface so that tests can script the draws and the command line can
// fix the seed; the window uses the clock-seeded form.

#include <cstdint>
#include <memory>
#include <optional>

namespace hissan {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Reseeds from a high-resolution clock; a source built with a fixed seed
  // derives each reseed from that seed instead, so a seeded run repeats.
  virtual void seedRandomFromClock() = 0;
  // Uniform over 0 .. n-1; n must be at least 1.
  virtual std::int32_t randomBelow(std::int32_t n) = 0;
};

// The program's source: every reseed reads the clock.
std::unique_ptr<RandomSource> makeClockRandomSource();
// A repeatable source: every reseed is derived from seed and the number of
// reseeds before it, so a seeded run repeats draw for draw, on any computer
// and with any C++ library (uniform_below.h).
std::unique_ptr<RandomSource> makeSeededRandomSource(std::uint64_t seed);
// Seeded when a seed is given, clock-seeded otherwise.
std::unique_ptr<RandomSource> makeRandomSource(std::optional<std::uint64_t> seed);

}  // namespace hissan
