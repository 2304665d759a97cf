// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf/pdf_file.h"

#include <cmath>
#include <algorithm>
#include <stdexcept>

#include "pdf/true_type.h"

namespace hissan::pdf {

PdfFile::PdfFile(Sink sink) : sink_(std::move(sink)) {
  // The binary comment tells transfer programs that the file is not text.
  put("%PDF-1.7\n%\xe2\xe3\xcf\xd3\n");
}

// Every byte passes through here, so written_ is always the offset of the next byte, which begin()
// records as an object's offset.
void PdfFile::put(std::string_view bytes) {
  sink_(bytes);
  written_ += bytes.size();
}

// Numbers start at 1 and follow the order of reservation; the zero stored for each marks the
// object as not yet written.
std::int32_t PdfFile::reserve() {
  offsets_.push_back(0);
  return static_cast<std::int32_t>(offsets_.size());
}

// Rejects numbers never reserved and objects already written. An offset of 0 can mean "unwritten"
// because the header always comes first.
void PdfFile::begin(std::int32_t number) {
  if (number < 1 || static_cast<std::size_t>(number) > offsets_.size() || offsets_[number - 1] != 0) {
    throw std::logic_error("PDF object " + std::to_string(number) + " was not reserved or is written twice");
  }
  offsets_[number - 1] = written_;
  put(std::to_string(number) + " 0 obj\n");
}

void PdfFile::write(std::int32_t number, std::string_view value) {
  begin(number);
  put(value);
  put("\nendobj\n");
}

void PdfFile::writeStream(std::int32_t number, std::string_view entries, std::string_view data) {
  begin(number);
  put("<<");
  put(entries);
  put("/Length " + std::to_string(data.size()) + ">>\nstream\n");
  put(data);
  put("\nendstream\nendobj\n");
}

// Object 0 heads the free list; then each reserved number gets one entry, its offset padded with
// zeros to ten digits. startxref points at the table's own offset, taken before the table is put.
void PdfFile::finish(std::int32_t catalog, std::int32_t info) {
  const std::uint64_t xref = written_;
  std::string table = "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
  for (std::size_t i = 0; i < offsets_.size(); ++i) {
    if (offsets_[i] == 0) throw std::logic_error("PDF object " + std::to_string(i + 1) + " was never written");
    const std::string offset = std::to_string(offsets_[i]);
    table.append(10 - std::min<std::size_t>(10, offset.size()), '0');
    table += offset + " 00000 n \n";
  }
  table += "trailer\n<</Size " + std::to_string(offsets_.size() + 1) + "/Root " + std::to_string(catalog) +
           " 0 R/Info " + std::to_string(info) + " 0 R>>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  put(table);
}

std::string number(double value) {
  // Thousandths as a whole number: no printf, whose decimal point follows
  // the locale.
  const long long thousandths = std::llround(value * 1000);
  const long long whole = thousandths / 1000;
  long long part = std::llabs(thousandths % 1000);
  std::string text = thousandths < 0 && whole == 0 ? "-0" : std::to_string(whole);
  if (part == 0) return text;
  text += '.';
  for (long long unit = 100; unit > 0 && part > 0; unit /= 10) {
    text += static_cast<char>('0' + part / unit);
    part %= unit;
  }
  return text;
}

// Values within half a thousandth of a whole number go out as integers, e.g. 3.0002 as "3". The
// 1e15 bound keeps the cast to long long in range.
Operands& Operands::operator<<(double value) {
  const double whole = std::round(value);
  if (std::abs(value - whole) < 0.0005 && std::abs(whole) < 1e15) return *this << static_cast<long long>(whole);
  out_ += number(value);
  return *this;
}

// Characters above U+FFFF become a surrogate pair: U+1F600 less 0x10000 is 0xF600, giving D83D
// then DE00. Each unit is four hex digits.
std::string utf16Hex(std::u32string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  auto unit = [&](std::uint32_t u) {
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[u >> shift & 0xf];
  };
  for (char32_t c : text) {
    if (c >= 0x10000) {
      unit(0xd800 + ((c - 0x10000) >> 10));
      unit(0xdc00 + ((c - 0x10000) & 0x3ff));
    } else {
      unit(c);
    }
  }
  return out;
}

std::string textString(std::string_view utf8) { return "<FEFF" + utf16Hex(decodeUtf8(utf8)) + ">"; }

}  // namespace hissan::pdf
