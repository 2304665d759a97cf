#pragma once
// The random source behind every generator and the illustration choice.
// An interface so that tests can script the draws and the command line can
// fix the seed; the program itself uses the clock-seeded form.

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

// Clock-seeded source; with a seed, every reseed is derived from it.
std::unique_ptr<RandomSource> makeClockRandomSource(std::optional<std::uint64_t> fixedSeed = std::nullopt);

}  // namespace hissan
