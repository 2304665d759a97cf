// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line: the same program without its window.
//   hissan categories | generate CATEGORY | print ... | --help | --version
// Needs no display; printing paints on Qt's offscreen platform.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "printing/grid.h"
#include "problems/problem_table.h"

namespace hissan {

// Exit statuses of the command line.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // the printing system or the output failed
inline constexpr int kExitUsage = 2;    // bad input; nothing was printed or written

// Bad input: one line saying what was wrong and what is accepted.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs argv[1..] as a command; returns the exit status.
int runCommandLine(int argc, char** argv);

// Whether a window could be shown: a platform is named, or an X11 or
// Wayland display is set.
bool displayAvailable();

// Starts the window's program in this process's place, with the same
// arguments; returns (with a message said) only when it could not.
int openWindow(char** argv);

// The rows and columns of a preset of the window's list, by its caption
// ("２０題") or its number written plainly ("20"). Throws UsageError.
Grid presetGrid(std::string_view caption);

}  // namespace hissan
