// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's compressor of PDF streams: zlib, whose bytes the page's
// port of zlib gives too at the same level.

#include <string>
#include <string_view>

namespace hissan::pdf {

// zlib's fastest level: a sheet's operators repeat from cell to cell, so
// it comes within a fifth of the best level's size in a third of the time.
inline constexpr int kDeflateLevel = 1;

std::string zlibDeflate(std::string_view data);

}  // namespace hissan::pdf
