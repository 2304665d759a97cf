// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PDF file written front to back into a sink: objects are numbered as
// they are made and written once, in any order; the cross-reference table
// and the trailer end the file. Nothing is kept but the objects' offsets,
// so a file of a thousand pages takes no more memory than one of ten.

#include <charconv>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hissan::pdf {

// zlib's format of deflate (RFC 1950), as a PDF's /FlateDecode reads it.
// The desktop compresses with zlib, the page with a port of zlib that gives
// the same bytes; a writer without one stores streams as they are.
using Deflate = std::function<std::string(std::string_view)>;

// The level both compressors use: zlib's fastest. A sheet's operators
// repeat from cell to cell, so it comes within a fifth of the best level's
// size in a third of the time.
inline constexpr int kDeflateLevel = 1;

class PdfFile {
 public:
  using Sink = std::function<void(std::string_view)>;
  explicit PdfFile(Sink sink);

  // A number for an object that is written later.
  std::int32_t reserve();
  // Writes object `number`: a dictionary, array or other value.
  void write(std::int32_t number, std::string_view value);
  // Writes stream object `number`: entries are the dictionary's entries
  // without /Length, data the stream's bytes as they stand in the file.
  void writeStream(std::int32_t number, std::string_view entries, std::string_view data);
  // The cross-reference table and trailer; every reserved object must have
  // been written. Throws std::logic_error otherwise.
  void finish(std::int32_t catalog, std::int32_t info);
  std::uint64_t size() const { return written_; }

 private:
  void put(std::string_view bytes);
  void begin(std::int32_t number);

  Sink sink_;
  std::uint64_t written_ = 0;
  std::vector<std::uint64_t> offsets_;  // by number - 1; 0: not yet written
};

// A number as a PDF writes it: at most three decimals, no exponent, no
// trailing zeros, the same in every locale.
std::string number(double value);

// Appends operands and operators to a content stream, with no string made
// on the way: a sheet writes some thousand numbers.
class Operands {
 public:
  explicit Operands(std::string& out) : out_(out) {}
  template <std::integral T>
  Operands& operator<<(T value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out_.append(digits, static_cast<std::size_t>(end - digits));
    return *this;
  }
  // As number() writes it.
  Operands& operator<<(double value);
  Operands& operator<<(std::string_view text) {
    out_.append(text);
    return *this;
  }

 private:
  std::string& out_;
};

// Characters as UTF-16BE, in hex digits.
std::string utf16Hex(std::u32string_view text);

// A text string (titles): UTF-16BE with its byte-order mark, in hex.
std::string textString(std::string_view utf8);

}  // namespace hissan::pdf
