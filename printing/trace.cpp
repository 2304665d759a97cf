// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/trace.h"

#include "printing/pictures.h"

namespace hissan {
namespace {

// Writes "none" for any slot that pictureAt finds no picture for, and "Image" followed by the
// number for any other, so slot 13 becomes "Image13" and an empty slot never shows up as a number.
std::string pictureName(PictureSlot slot) {
  if (pictureAt(slot) == nullptr) return "none";
  return "Image" + std::to_string(slot);
}

}  // namespace

std::string jsonString(std::string_view s) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string out;
  // Two extra bytes cover the opening and closing quotes; escapes can make the string longer than
  // this, which only costs a reallocation.
  out.reserve(s.size() + 2);
  out += '"';
  for (const char ch : s) {
    // Casting to unsigned char keeps bytes of 0x80 and above from turning negative, so UTF-8 lead
    // and continuation bytes never fall into the control-character branch below.
    const auto byte = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (byte < 0x20) {
          out += "\\u00";
          out += hex[byte >> 4];
          out += hex[byte & 0xF];
        } else {
          out += ch;  // UTF-8 sequences pass through unchanged
        }
    }
  }
  out += '"';
  return out;
}

TracePrinter::TracePrinter(std::ostream& out, std::int32_t pageWidth, std::int32_t pageHeight)
    : out_(out), width_(pageWidth), height_(pageHeight) {}

// The stream is checked after the write and the optional flush, so a failed write or flush raises
// PrintError. Inside printDocument this leads to abortDoc, whose own write fails and throws as
// well; printDocument swallows that second throw and keeps the first.
void TracePrinter::writeLine(const std::string& line, bool flush) {
  out_ << line << '\n';
  if (flush) out_.flush();
  if (!out_) throw PrintError("the trace could not be written");
}

// moveTo and lineTo share this helper, so both give the same {"op":...,"x":...,"y":...} shape.
void TracePrinter::writePoint(const char* op, std::int32_t x, std::int32_t y) {
  writeLine(std::string("{\"op\":\"") + op + "\",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
            "}");
}

void TracePrinter::beginDoc(const DocumentTitle& title) {
  const std::string text = title.text();
  // DocumentTitle::text is empty only when the run's title is empty, and in that case the line
  // leaves out the "title" key instead of writing "".
  if (text.empty()) {
    writeLine(R"({"op":"begin"})");
  } else {
    writeLine(R"({"op":"begin","title":)" + jsonString(text) + "}");
  }
}

void TracePrinter::newPage() { writeLine(R"({"op":"newPage"})"); }
// Only the end and the abort of a document flush, so every line of a finished document has reached
// the stream before the next document begins.
void TracePrinter::endDoc() { writeLine(R"({"op":"end"})", true); }
void TracePrinter::abortDoc() { writeLine(R"({"op":"abort"})", true); }

void TracePrinter::setFont(const std::string& family, std::int32_t height) {
  writeLine(R"({"op":"font","family":)" + jsonString(family) + ",\"height\":" + std::to_string(height) + "}");
}

void TracePrinter::textOut(std::int32_t x, std::int32_t y, const std::string& text) {
  writeLine(R"({"op":"text","x":)" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
            ",\"text\":" + jsonString(text) + "}");
}

void TracePrinter::stretchPicture(PictureSlot slot, PixelRect r) {
  writeLine(R"({"op":"picture","picture":")" + pictureName(slot) + "\",\"left\":" + std::to_string(r.left) +
            ",\"top\":" + std::to_string(r.top) + ",\"right\":" + std::to_string(r.right) +
            ",\"bottom\":" + std::to_string(r.bottom) + "}");
}

void TracePrinter::setPen(PenStyle style, std::int32_t width) {
  // PenStyle has two values, so any style that is not Solid is written "dotted".
  const char* name = style == PenStyle::Solid ? "solid" : "dotted";
  writeLine(std::string(R"({"op":"pen","style":")") + name + "\",\"width\":" + std::to_string(width) + "}");
}

void TracePrinter::moveTo(std::int32_t x, std::int32_t y) { writePoint("moveTo", x, y); }
void TracePrinter::lineTo(std::int32_t x, std::int32_t y) { writePoint("lineTo", x, y); }

}  // namespace hissan
