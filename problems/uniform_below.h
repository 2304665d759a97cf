// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The uniform draw over 0 .. n-1 from a 64-bit engine, written out rather
// than left to std::uniform_int_distribution: each C++ library picks its own
// algorithm for that, so the same seed gave other sets with LLVM's library
// (the browser edition's) than with GCC's. The engine's sequence is fixed by
// the standard; this draw is GCC's (libstdc++ 12) for a 64-bit engine and an
// int range, so every seed keeps the set it named before.

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace hissan {

// Lemire's multiply-shift ("Fast Random Integer Generation in an Interval",
// 2019): the high half of the 128-bit product x * n is uniform over
// 0 .. n-1 once the x whose low half falls below 2^64 mod n are drawn again.
// The remainder is computed only when the low half is below n, as GCC does.
// n must be at least 1; n == 1 still uses one engine output, as GCC's does.
// unsigned __int128 is there on 64-bit targets and on WebAssembly; a target
// without it fails to compile here rather than drawing other sets.
template <typename Engine>
std::int32_t uniformBelow(Engine& engine, std::int32_t n) {
  static_assert(Engine::min() == 0 && Engine::max() == std::numeric_limits<std::uint64_t>::max(),
                "the draw needs an engine of exactly 64 bits");
  if (n < 1) throw std::invalid_argument("randomBelow needs n >= 1");
  __extension__ typedef unsigned __int128 Product;
  const auto range = static_cast<std::uint64_t>(n);
  Product product = Product(static_cast<std::uint64_t>(engine())) * range;
  auto low = static_cast<std::uint64_t>(product);
  if (low < range) {
    const std::uint64_t threshold = (0 - range) % range;  // 2^64 mod n
    while (low < threshold) {
      product = Product(static_cast<std::uint64_t>(engine())) * range;
      low = static_cast<std::uint64_t>(product);
    }
  }
  return static_cast<std::int32_t>(product >> 64);
}

}  // namespace hissan
