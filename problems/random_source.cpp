// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "problems/random_source.h"

#include <chrono>
#include <random>

#include "problems/uniform_below.h"

namespace hissan {
namespace {

// splitmix64: spreads a counter or clock reading over all 64 bits, so that
// consecutive reseeds give unrelated streams.
std::uint64_t mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// Each reseed goes through a counter, so every call gives a new stream: with a fixed seed the
// series of streams repeats from run to run, and without one it follows the clock.
class MersenneRandomSource final : public RandomSource {
 public:
  explicit MersenneRandomSource(std::optional<std::uint64_t> fixedSeed) : fixedSeed_(fixedSeed) {
    // This first seeding uses counter value 0, so the first stream of a seeded source is already
    // fixed by its seed.
    seedRandomFromClock();
  }

  void seedRandomFromClock() override {
    std::uint64_t seed = 0;
    if (fixedSeed_) {
      seed = mix(*fixedSeed_ ^ mix(reseeds_++));
    } else {
      // Mixing in the counter keeps two reseeds within the same clock tick apart.
      const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
      seed = mix(static_cast<std::uint64_t>(now) ^ mix(reseeds_++));
    }
    engine_.seed(seed);
  }

  // How the range is drawn is left to uniformBelow over this engine.
  std::int32_t randomBelow(std::int32_t n) override { return uniformBelow(engine_, n); }

 private:
  std::optional<std::uint64_t> fixedSeed_;
  std::uint64_t reseeds_ = 0;
  std::mt19937_64 engine_;
};

}  // namespace

std::unique_ptr<RandomSource> makeClockRandomSource() { return std::make_unique<MersenneRandomSource>(std::nullopt); }

std::unique_ptr<RandomSource> makeSeededRandomSource(std::uint64_t seed) {
  return std::make_unique<MersenneRandomSource>(seed);
}

// An empty seed gives the clock-seeded source, the same as makeClockRandomSource.
std::unique_ptr<RandomSource> makeRandomSource(std::optional<std::uint64_t> seed) {
  return std::make_unique<MersenneRandomSource>(seed);
}

}  // namespace hissan
