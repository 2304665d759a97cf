// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's compressor of PDF streams: zlib at kDeflateLevel, whose
// bytes the page's port of zlib gives too at the same level.

#include <string>
#include <string_view>

#include "pdf/pdf_file.h"

namespace hissan::pdf {

std::string zlibDeflate(std::string_view data);

}  // namespace hissan::pdf
