// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recording.h"

#include <gtest/gtest.h>

#include <sstream>

namespace hissan {
namespace {

// Draws one complete document of five calls, ended by End; both tests use it.
void drawSomething(RecordingPrinter& p) {
  p.beginDoc(DocumentTitle{"one"});
  p.setPen(PenStyle::Dotted, 2);
  p.moveTo(1, 2);
  p.lineTo(3, 4);
  p.endDoc();
}

TEST(RecordingPrinter, KeepsEveryCallAsAValue) {
  RecordingPrinter p(100, 200);
  EXPECT_EQ(p.pageWidth(), 100);
  EXPECT_EQ(p.pageHeight(), 200);
  EXPECT_EQ(&p.canvas(), static_cast<DrawingSurface*>(&p));
  drawSomething(p);
  p.beginDoc(DocumentTitle{"two"});
  p.setFont("F", 9);
  p.textOut(5, 6, "x");
  p.stretchPicture(42, {1, 2, 3, 4});
  p.abortDoc();
  const std::vector<DrawCall> expected = {
      DrawCall::begin("one"), DrawCall::penOf(PenStyle::Dotted, 2), DrawCall::moveTo(1, 2),
      DrawCall::lineTo(3, 4), DrawCall::end(),
      DrawCall::begin("two"), DrawCall::font("F", 9), DrawCall::textAt(5, 6, "x"),
      DrawCall::stretch(42, {1, 2, 3, 4}), DrawCall::abort()};
  EXPECT_EQ(p.calls(), expected);
  EXPECT_EQ(p.count(DrawOp::Begin), 2);
  EXPECT_EQ(p.callsOf(DrawOp::Text), std::vector<DrawCall>{DrawCall::textAt(5, 6, "x")});
  // Each document runs from its Begin through the End or Abort that closes it, so here each holds
  // five calls.
  const auto docs = p.documents();
  ASSERT_EQ(docs.size(), 2u);
  EXPECT_EQ(docs[0], std::vector<DrawCall>(expected.begin(), expected.begin() + 5));
  EXPECT_EQ(docs[1], std::vector<DrawCall>(expected.begin() + 5, expected.end()));
  // Records differing in one field differ.
  EXPECT_NE(DrawCall::moveTo(1, 2), DrawCall::lineTo(1, 2));
  EXPECT_NE(DrawCall::penOf(PenStyle::Solid, 2), DrawCall::penOf(PenStyle::Dotted, 2));

  std::ostringstream shown;
  // expected[8] is the stretch call and expected[1] the pen call; the picture slot 42 is shown as
  // Image42.
  shown << expected[8] << " | " << expected[1];
  EXPECT_EQ(shown.str(), "picture Image42 (1,2)-(3,4) | pen dotted 2");
}

// The chosen call throws instead of being recorded, once; clear() starts
// the count again.
TEST(RecordingPrinter, FailsOnceAtTheChosenCall) {
  RecordingPrinter p(100, 200);
  // Calls count from zero, so call 2 is moveTo. It throws without being recorded, which leaves
  // three calls.
  p.failAtCall(2, "jammed");
  p.beginDoc(DocumentTitle{"one"});
  p.setPen(PenStyle::Dotted, 2);
  EXPECT_THROW(p.moveTo(1, 2), PrintError);
  p.lineTo(3, 4);
  EXPECT_EQ(p.calls().size(), 3u);
  EXPECT_EQ(p.calls().back(), DrawCall::lineTo(3, 4));

  p.clear();
  EXPECT_TRUE(p.calls().empty());
  // After clear() the count restarts, so index 0 is the very next call, the beginDoc below.
  p.failAtCall(0);
  EXPECT_THROW(p.beginDoc(DocumentTitle{"again"}), PrintError);
  drawSomething(p);
  // The failure fires only once: all five calls of drawSomething are recorded after the refused
  // beginDoc.
  EXPECT_EQ(p.calls().size(), 5u);
}

}  // namespace
}  // namespace hissan
