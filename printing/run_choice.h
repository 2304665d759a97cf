// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the teacher chose for a run, whichever front end it was chosen in
// (the window's boxes, the command line's options, the page's address, a
// code typed from a sheet, a record of the history), and the one way from
// that choice to what is printed: the state a fresh program would have for
// it, the run's steps and its code line. A new option is added here, to
// the code (run_code.h) and to the history; the front ends only read it.

#include <cstdint>
#include <optional>
#include <string>

#include "printing/app_state.h"
#include "printing/grid.h"
#include "printing/paper.h"
#include "printing/print_run.h"
#include "problems/categories.h"

namespace hissan {

struct RunChoice {
  // None for a run of a problems file, whose set the front end assigns.
  const Category* category = nullptr;
  Grid grid{kRowRange.fallback, kColumnRange.fallback};
  std::int32_t sheets = kSheetRange.fallback;
  SheetOptions options{};
  bool key = false;
  bool keyGuesses = false;  // the key shows the guesses to strike out
  // The listed paper the run is laid out for; none for a trace page of no
  // listed paper.
  const Paper* paper = &kPapers[kDefaultPaper];
  std::uint64_t seed = 0;
  // The run's code stands at the foot of every sheet and key page (a code
  // does not carry this: a run read from a code prints it).
  bool codeOnPages = false;
  // How the set is drawn (problem_table.h): a run printed before keeps the
  // draw it had, a new run takes the newest.
  SetDraw draw = kNewestDraw;

  friend bool operator==(const RunChoice& a, const RunChoice& b);
};

// The draw of a run whose code, record or address was made before they
// named their draw: every slot drawn afresh, as all sets were then.
inline constexpr SetDraw kUnnamedDraw = SetDraw::EachSlotAfresh;

// The draw's version as a code's format, a history record and the page's
// address write it: 1 each slot afresh, 2 without repeats.
constexpr std::uint64_t drawVersion(SetDraw draw) { return static_cast<std::uint64_t>(draw); }
// The draw of a version; none for a number that no draw has.
std::optional<SetDraw> drawOfVersion(std::uint64_t version);

// Whether the category's key shows the guesses when nobody said: the 仮商
// drills' do. False for no category.
bool defaultKeyGuesses(const Category* category);

// The whole run: its sheets, and its key when chosen.
RunParts wholeRun(const RunChoice& choice);

// Puts into state the run of choice as a fresh program would start it:
// choice's grid and number of sheets, no picture shown yet, a source seeded
// with choice.seed (which stays the state's source, for the pictures), and
// the category's set drawn from it as choice.draw says. Without a category
// the set is left to
// the caller. State's source is replaced: a caller that keeps its own takes
// it out first.
void startRun(AppState& state, const RunChoice& choice);
// A fresh state holding the run of choice.
AppState runState(const RunChoice& choice);

// The line at the pages' foot (code_line.h) when choice asks for it and can
// be coded; empty otherwise.
std::string codeLineOf(const RunChoice& choice);

// The steps of the run of choice (print_run.h), the parts asked for: its
// title (the category's; "hissan" without one), key, guesses and code line.
// A front end adds its progress and stop callbacks.
PrintRun printRunOf(const RunChoice& choice, RunParts parts);

}  // namespace hissan
