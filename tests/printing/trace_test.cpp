// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/trace.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "printing/digit_drawing.h"
#include "printing/sheet_print.h"
#include "printing_test_support.h"

namespace hissan {
namespace {

// Each case gets a fresh printer and stream, so the expected text is exactly one JSON line plus a
// newline. An empty DocumentTitle leaves out the "title" key, while {"hissan", 1, 3} is written as
// "hissan 1/3".
TEST(TracePrinter, OneLinePerCall) {
  struct Case {
    std::function<void(TracePrinter&)> call;
    const char* line;
  };
  const Case cases[] = {
      {[](TracePrinter& t) { t.beginDoc(DocumentTitle{}); }, R"({"op":"begin"})"},
      {[](TracePrinter& t) { t.beginDoc(DocumentTitle{"hissan", 1, 3}); }, R"({"op":"begin","title":"hissan 1/3"})"},
      {[](TracePrinter& t) { t.endDoc(); }, R"({"op":"end"})"},
      {[](TracePrinter& t) { t.abortDoc(); }, R"({"op":"abort"})"},
      {[](TracePrinter& t) { t.newPage(); }, R"({"op":"newPage"})"},
      {[](TracePrinter& t) { t.setFont("HGS教科書体", 261); }, R"({"op":"font","family":"HGS教科書体","height":261})"},
      {[](TracePrinter& t) { t.textOut(1015, 1990, "7"); }, R"({"op":"text","x":1015,"y":1990,"text":"7"})"},
      {[](TracePrinter& t) { t.textOut(-3, 0, "13･･･4"); }, R"({"op":"text","x":-3,"y":0,"text":"13･･･4"})"},
      {[](TracePrinter& t) { t.stretchPicture(13, {1000, 2000, 1155, 2218}); },
       R"({"op":"picture","picture":"Image13","left":1000,"top":2000,"right":1155,"bottom":2218})"},
      {[](TracePrinter& t) { t.stretchPicture(kNoPicture, {0, 0, 1, 1}); },
       R"({"op":"picture","picture":"none","left":0,"top":0,"right":1,"bottom":1})"},
      {[](TracePrinter& t) { t.setPen(PenStyle::Solid, 3); }, R"({"op":"pen","style":"solid","width":3})"},
      {[](TracePrinter& t) { t.setPen(PenStyle::Dotted, 2); }, R"({"op":"pen","style":"dotted","width":2})"},
      {[](TracePrinter& t) { t.moveTo(662, 1114); }, R"({"op":"moveTo","x":662,"y":1114})"},
      {[](TracePrinter& t) { t.lineTo(683, 1060); }, R"({"op":"lineTo","x":683,"y":1060})"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    // The page size given here never shows in any of these single-call lines.
    TracePrinter trace(out, 4800, 6800);
    c.call(trace);
    EXPECT_EQ(out.str(), std::string(c.line) + "\n");
  }
}

TEST(TracePrinter, EscapesStrings) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain", R"("plain")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"line\nbreak\ttab\r\b\f", R"("line\nbreak\ttab\r\b\f")"},
      {std::string("nul\0x", 5) + "\x01\x1f", R"("nul\u0000x\u0001\u001f")"},
      {"Ⅲ÷Ⅱ ･･･ é", R"("Ⅲ÷Ⅱ ･･･ é")"},
  };
  for (const auto& [raw, json] : cases) EXPECT_EQ(jsonString(raw), json);

  std::ostringstream out;
  TracePrinter trace(out, 1, 1);
  // The same escaping applies to a title written inside a begin line, not only to direct
  // jsonString calls.
  trace.beginDoc(DocumentTitle{"say \"hi\""});
  EXPECT_EQ(out.str(), "{\"op\":\"begin\",\"title\":\"say \\\"hi\\\"\"}\n");
}

// The digit of the worked example, through the trace.
TEST(TracePrinter, TinyRun) {
  std::ostringstream out;
  TracePrinter trace(out, 4800, 6800);
  trace.beginDoc(DocumentTitle{"t 1/1"});
  // drawDigit sets the font, writes the digit at 1015,1990, then stretches a picture over the
  // cell. Its box runs from 1000,2000 to 1000+155 by 2000+218, that is 1155,2218.
  drawDigit(trace, DigitCell{7, 1000, 2000, {155, 218}}, kNoPicture);
  trace.endDoc();
  EXPECT_EQ(out.str(),
            "{\"op\":\"begin\",\"title\":\"t 1/1\"}\n"
            "{\"op\":\"font\",\"family\":\"HGS教科書体\",\"height\":261}\n"
            "{\"op\":\"text\",\"x\":1015,\"y\":1990,\"text\":\"7\"}\n"
            "{\"op\":\"picture\",\"picture\":\"Image17\",\"left\":1000,\"top\":2000,\"right\":1155,\"bottom\":2218}\n"
            "{\"op\":\"end\"}\n");
}

// A whole run through the trace matches the same run recorded, line by line.
TEST(TracePrinter, WholeRunMatchesTheRecording) {
  // Both runs get the same two problems, on two sheets of one row by two columns, so the trace and
  // the RecordingPrinter should see the same calls in the same order.
  const SheetOptions everything{.name = true, .answers = true, .guides = true, .illustration = true};
  const auto prepare = [](AppState& state) {
    testing::setProblems(state, {testing::divide(95, 7), testing::divide(96, 8)});
    state.sheetCount = 2;
    state.rowsPerSheet = 1;
    state.columnsPerSheet = 2;
  };
  auto traced = testing::makeState();
  prepare(*traced);
  std::ostringstream out;
  TracePrinter trace(out, 2400, 3400);
  Button1Click(*traced, trace, everything);

  auto recorded = testing::makeState();
  prepare(*recorded);
  RecordingPrinter recording(2400, 3400);
  Button1Click(*recorded, recording, everything);

  // Only the op name that starts each line and the closing brace are compared, not the arguments.
  // The bound check and the final count make the trace have exactly as many lines as there are
  // recorded calls.
  std::istringstream lines(out.str());
  std::string line;
  std::size_t i = 0;
  for (; std::getline(lines, line); ++i) {
    ASSERT_LT(i, recording.calls().size());
    std::ostringstream op;
    op << recording.calls()[i].op;
    // rfind with position 0 returning 0 is a starts-with test.
    EXPECT_EQ(line.rfind("{\"op\":\"" + op.str() + "\"", 0), 0u) << line;
    EXPECT_EQ(line.back(), '}');
  }
  EXPECT_EQ(i, recording.calls().size());
  EXPECT_NE(out.str().find(R"({"op":"text","x":)"), std::string::npos);
  // 95 ÷ 7 is 13 remainder 4, since 7×13 = 91. So this line shows the answers reached the trace.
  EXPECT_NE(out.str().find(R"("text":"13･･･4"})"), std::string::npos);
}

// Counts flushes, to see that each finished document reaches the file.
class FlushCounter : public std::stringbuf {
 public:
  // Counts calls to sync, which std::ostream::flush makes on its buffer.
  int flushes = 0;

 protected:
  int sync() override {
    ++flushes;
    return std::stringbuf::sync();
  }
};

// endDoc and abortDoc each flush once, while ops inside a document such as moveTo do not.
TEST(TracePrinter, FlushesEachDocumentAndReportsAFailedStream) {
  FlushCounter buffer;
  std::ostream out(&buffer);
  TracePrinter trace(out, 4800, 6800);
  trace.beginDoc(DocumentTitle{"a"});
  trace.moveTo(1, 2);
  EXPECT_EQ(buffer.flushes, 0);
  trace.endDoc();
  EXPECT_EQ(buffer.flushes, 1);
  trace.beginDoc(DocumentTitle{"b"});
  trace.abortDoc();
  EXPECT_EQ(buffer.flushes, 2);

  std::ostringstream broken;
  // With badbit set before the printer is built, the first write in beginDoc finds a failed stream
  // and must surface it as PrintError instead of dropping the output silently.
  broken.setstate(std::ios::badbit);
  TracePrinter failing(broken, 4800, 6800);
  EXPECT_THROW(failing.beginDoc(DocumentTitle{"x"}), PrintError);
}

}  // namespace
}  // namespace hissan
