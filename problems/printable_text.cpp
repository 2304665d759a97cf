// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "problems/printable_text.h"

namespace hissan {

namespace {

// The length of the UTF-8 sequence at text[i] that stands for a printable
// character, or 0.
std::size_t printableSequence(std::string_view text, std::size_t i) {
  // Reads byte k as a value from 0 to 255, so the comparisons below do not depend on whether char
  // is signed.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  // ASCII space to tilde stands alone; control bytes and DEL match no lead range below, get length
  // 0 and are escaped by the caller.
  if (lead >= 0x20 && lead < 0x7f) return 1;
  const std::size_t length = lead >= 0xf0 && lead < 0xf5 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 && lead < 0xe0 ? 2 : 0;
  if (length == 0 || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xc0) != 0x80) return 0;
  }
  // These second-byte limits follow UTF-8's well-formed ranges: E0 and F0 need a higher second
  // byte to be in shortest form, ED may not encode a surrogate, and F4 may not go past U+10FFFF.
  const bool overlong = (lead == 0xe0 && byte(i + 1) < 0xa0) || (lead == 0xf0 && byte(i + 1) < 0x90);
  const bool surrogate = lead == 0xed && byte(i + 1) >= 0xa0;
  const bool beyond = lead == 0xf4 && byte(i + 1) >= 0x90;
  const bool c1 = lead == 0xc2 && byte(i + 1) < 0xa0;  // control characters too
  return overlong || surrogate || beyond || c1 ? 0 : length;
}

}  // namespace

std::string printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    // A printable sequence is copied whole, and anything else costs exactly one byte, so the next
    // byte gets its own chance: bytes 80 41 become \x80A.
    if (const std::size_t n = printableSequence(text, i); n > 0) {
      out.append(text.substr(i, n));
      i += n;
      continue;
    }
    const auto b = static_cast<unsigned char>(text[i++]);
    out += "\\x";
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

}  // namespace hissan
