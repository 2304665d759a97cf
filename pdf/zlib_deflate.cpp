// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf/zlib_deflate.h"

#include <zlib.h>

#include <new>

namespace hissan::pdf {

std::string zlibDeflate(std::string_view data) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::string out(size, '\0');
  const int status = compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                               reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size()),
                               kDeflateLevel);
  // With a buffer of compressBound's size, only memory can run out.
  if (status != Z_OK) throw std::bad_alloc();
  out.resize(size);
  return out;
}

}  // namespace hissan::pdf
