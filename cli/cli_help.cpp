// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_help.h"

#include <algorithm>

namespace hissan::cli {

namespace {

constexpr std::string_view kCommandLine = "  hissan ";

// A trailing newline yields no empty last line, because the loop stops once text is empty:
// "a\nb\n" gives {"a", "b"}. The views point into text, so the help must outlive them.
std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool introduces(std::string_view line, std::string_view command) {
  if (!line.starts_with(kCommandLine)) return false;
  line.remove_prefix(kCommandLine.size());
  // The command must be followed by a space or the line's end, so "print" does not match a line
  // for a longer word that starts with it. An empty command matches every such line, which
  // commandUsage refuses.
  return line.starts_with(command) && (line.size() == command.size() || line[command.size()] == ' ');
}

}  // namespace

bool asksForHelp(const std::vector<std::string>& words) {
  return std::any_of(words.begin(), words.end(), [](const std::string& w) { return w == "--help" || w == "-h"; });
}

std::string commandUsage(std::string_view help, std::string_view command) {
  const std::vector<std::string_view> lines = linesOf(help);
  const auto first = std::find_if(lines.begin(), lines.end(), [&](auto line) { return introduces(line, command); });
  if (command.empty() || first == lines.end()) return {};
  // substr(2) drops the two-space indent, so the usage starts with "hissan COMMAND".
  std::string usage = "Usage: " + std::string(first->substr(2)) + '\n';
  for (auto line = first + 1; line != lines.end(); ++line) {
    if (line->starts_with(kCommandLine) || (!line->empty() && !line->starts_with(' '))) break;
    usage.append(*line).append(1, '\n');
  }
  while (usage.ends_with("\n\n")) usage.pop_back();
  if (const auto exit = help.find("\nExit status:"); exit != std::string_view::npos) {
    usage.append(help.substr(exit));
  }
  return usage;
}

}  // namespace hissan::cli
