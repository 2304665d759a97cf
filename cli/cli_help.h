// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The usage of one command, cut from the program's help, so that the help,
// the commands' usages and the man page made from the help never disagree.

#include <string>
#include <string_view>
#include <vector>

namespace hissan::cli {

// Whether the words after a command ask for its usage (--help or -h).
bool asksForHelp(const std::vector<std::string>& words);

// "Usage: hissan COMMAND ..." with the lines the help gives the command and
// the help's exit statuses; empty when the help has no such command.
// A command's part of the help begins with a line "  hissan COMMAND" and
// ends before the next line that begins so, or before a line that is not
// indented.
std::string commandUsage(std::string_view help, std::string_view command);

}  // namespace hissan::cli
