// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How many decimal digits a non-negative number is written with: the tests'
// own count, independent of the one the engine lays out with.
#pragma once

#include <cstdint>
#include <string>

namespace hissan {

inline std::int32_t digitsOf(std::int32_t v) { return static_cast<std::int32_t>(std::to_string(v).size()); }

}  // namespace hissan
