// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recording.h"

#include <algorithm>
#include <utility>

namespace hissan {

namespace {

// Sets only the op and leaves every other field at its default, so the defaulted operator== can
// compare whole records against ones a test builds.
DrawCall callOf(DrawOp op) {
  DrawCall call;
  call.op = op;
  return call;
}

// Shared by the Text, MoveTo and LineTo factories, which all record a point; every other field
// keeps its default.
DrawCall pointCall(DrawOp op, std::int32_t x, std::int32_t y) {
  DrawCall call = callOf(op);
  call.x = x;
  call.y = y;
  return call;
}

}  // namespace

DrawCall DrawCall::begin(std::string title) {
  DrawCall call = callOf(DrawOp::Begin);
  call.text = std::move(title);
  return call;
}
DrawCall DrawCall::end() { return callOf(DrawOp::End); }
DrawCall DrawCall::newPage() { return callOf(DrawOp::NewPage); }
DrawCall DrawCall::abort() { return callOf(DrawOp::Abort); }
DrawCall DrawCall::font(std::string family, std::int32_t height) {
  DrawCall call = callOf(DrawOp::Font);
  call.text = std::move(family);
  call.size = height;
  return call;
}
DrawCall DrawCall::textAt(std::int32_t x, std::int32_t y, std::string text) {
  DrawCall call = pointCall(DrawOp::Text, x, y);
  call.text = std::move(text);
  return call;
}
DrawCall DrawCall::stretch(PictureSlot slot, PixelRect rect) {
  DrawCall call = callOf(DrawOp::Picture);
  call.picture = slot;
  call.rect = rect;
  return call;
}
DrawCall DrawCall::penOf(PenStyle style, std::int32_t width) {
  DrawCall call = callOf(DrawOp::Pen);
  call.pen = style;
  call.size = width;
  return call;
}
DrawCall DrawCall::moveTo(std::int32_t x, std::int32_t y) { return pointCall(DrawOp::MoveTo, x, y); }
DrawCall DrawCall::lineTo(std::int32_t x, std::int32_t y) { return pointCall(DrawOp::LineTo, x, y); }

// The array is indexed by the enumerator's value, so its order must match the declaration of
// DrawOp; a new op needs its name at the same position here.
std::ostream& operator<<(std::ostream& out, DrawOp op) {
  static constexpr const char* names[] = {"begin", "end", "abort", "font", "text",
                                          "picture", "pen", "moveTo", "lineTo", "newPage"};
  return out << names[static_cast<int>(op)];
}

// Writes the op's name, then only the fields that op sets; for example, textAt(10, 20, "7") prints
// as text (10,20) "7".
std::ostream& operator<<(std::ostream& out, const DrawCall& c) {
  out << c.op;
  switch (c.op) {
    case DrawOp::Begin: return out << " \"" << c.text << '"';
    case DrawOp::End:
    case DrawOp::Abort:
    case DrawOp::NewPage: return out;
    case DrawOp::Font: return out << " \"" << c.text << "\" " << c.size;
    case DrawOp::Text: return out << " (" << c.x << ',' << c.y << ") \"" << c.text << '"';
    case DrawOp::Picture:
      return out << " Image" << c.picture << " (" << c.rect.left << ',' << c.rect.top << ")-(" << c.rect.right
                 << ',' << c.rect.bottom << ')';
    case DrawOp::Pen: return out << (c.pen == PenStyle::Solid ? " solid " : " dotted ") << c.size;
    case DrawOp::MoveTo:
    case DrawOp::LineTo: return out << " (" << c.x << ',' << c.y << ')';
  }
  // Reached only for a value outside the enumerators, since every case above returns.
  return out;
}

RecordingPrinter::RecordingPrinter(std::int32_t pageWidth, std::int32_t pageHeight)
    : width_(pageWidth), height_(pageHeight) {}

// The index is taken before the check, so a call that fails still advances the count. With
// failAtCall(2), the third call throws and is not recorded, and the next call has index 3.
void RecordingPrinter::record(DrawCall call) {
  const std::size_t index = seen_++;
  if (failAt_ && *failAt_ == index) {
    // Cleared before throwing, so the failure happens once and later calls are recorded again.
    failAt_.reset();
    throw PrintError(failMessage_);
  }
  calls_.push_back(std::move(call));
}

void RecordingPrinter::beginDoc(const DocumentTitle& title) { record(DrawCall::begin(title.text())); }
void RecordingPrinter::newPage() { record(DrawCall::newPage()); }
void RecordingPrinter::endDoc() { record(DrawCall::end()); }
void RecordingPrinter::abortDoc() { record(DrawCall::abort()); }
void RecordingPrinter::setFont(const std::string& family, std::int32_t height) {
  record(DrawCall::font(family, height));
}
void RecordingPrinter::textOut(std::int32_t x, std::int32_t y, const std::string& text) {
  record(DrawCall::textAt(x, y, text));
}
void RecordingPrinter::stretchPicture(PictureSlot slot, PixelRect rect) { record(DrawCall::stretch(slot, rect)); }
void RecordingPrinter::setPen(PenStyle style, std::int32_t width) { record(DrawCall::penOf(style, width)); }
void RecordingPrinter::moveTo(std::int32_t x, std::int32_t y) { record(DrawCall::moveTo(x, y)); }
void RecordingPrinter::lineTo(std::int32_t x, std::int32_t y) { record(DrawCall::lineTo(x, y)); }

// Changes only what the page-size queries answer; it is not recorded and does not advance the call
// count.
void RecordingPrinter::setPageSize(std::int32_t pageWidth, std::int32_t pageHeight) {
  width_ = pageWidth;
  height_ = pageHeight;
}

// Replaces any pending failure. clear() does not cancel it, so an index the count has already
// passed fires again after clear() restarts the count from 0.
void RecordingPrinter::failAtCall(std::size_t index, std::string message) {
  failAt_ = index;
  failMessage_ = std::move(message);
}

// Keeps the recorded order of the matching calls.
std::vector<DrawCall> RecordingPrinter::callsOf(DrawOp op) const {
  std::vector<DrawCall> found;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found),
               [op](const DrawCall& c) { return c.op == op; });
  return found;
}

std::ptrdiff_t RecordingPrinter::count(DrawOp op) const {
  return std::count_if(calls_.begin(), calls_.end(), [op](const DrawCall& c) { return c.op == op; });
}

// Calls outside a Begin..End or Begin..Abort span are dropped. For example, begin, text, end,
// text, begin, abort gives [begin, text, end] and [begin, abort]. A Begin while a document is
// still open starts a new one, and a document with no End runs to the last call.
std::vector<std::vector<DrawCall>> RecordingPrinter::documents() const {
  std::vector<std::vector<DrawCall>> docs;
  bool open = false;
  for (const DrawCall& c : calls_) {
    if (c.op == DrawOp::Begin) {
      docs.emplace_back();
      open = true;
    }
    // Runs after the Begin check and before the End check, so both the opening and the closing
    // call land in the document.
    if (open) docs.back().push_back(c);
    if (c.op == DrawOp::End || c.op == DrawOp::Abort) open = false;
  }
  return docs;
}

}  // namespace hissan
