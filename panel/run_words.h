// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words every front end says alike, spelled once: the program's title,
// how far a run has come, and the names of a run's options on the command
// line (--NAME, a flag also --no-NAME) and in the page's address (NAME=…),
// with the window's control that shows each.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace hissan {

// The window's and the page's title, and their footer.
inline constexpr std::string_view kProgramTitle = "hissan " HISSAN_VERSION " ― わり算の筆算プリント";

// How far a run has come: "3 / 30 枚", and "解答 2 / 30 枚" for the key.
inline std::string progressWords(bool key, std::int32_t sheet, std::int32_t sheets) {
  return (key ? "解答 " : "") + std::to_string(sheet) + " / " + std::to_string(sheets) + " 枚";
}

enum class RunOption { Sheets, Rows, Columns, Name, Guides, Illustration, Answers, Key, Guesses, CodeOnPages, Paper, Seed };

struct RunOptionName {
  RunOption option;
  std::string_view commandLine;  // --NAME
  std::string_view address;      // NAME=
  std::string_view objectName;   // the window's box or check box; empty: none
};

inline constexpr std::array<RunOptionName, 12> kRunOptionNames{{
    {RunOption::Sheets, "sheets", "sheets", "SpinEdit3"},
    {RunOption::Rows, "rows", "rows", "SpinEdit1"},
    {RunOption::Columns, "columns", "columns", "SpinEdit2"},
    {RunOption::Name, "name", "name", "name"},
    {RunOption::Guides, "guides", "guides", "CheckBox2"},
    {RunOption::Illustration, "illustration", "illustration", "CheckBox3"},
    {RunOption::Answers, "answers", "answers", "CheckBox1"},
    {RunOption::Key, "key", "key", ""},
    {RunOption::Guesses, "guesses", "guesses", ""},
    {RunOption::CodeOnPages, "code", "codeline", ""},
    {RunOption::Paper, "paper", "paper", ""},
    {RunOption::Seed, "seed", "seed", ""},
}};

constexpr const RunOptionName& runOptionName(RunOption option) {
  for (const RunOptionName& n : kRunOptionNames) {
    if (n.option == option) return n;
  }
  return kRunOptionNames[0];  // every option is in the table (panel_test)
}

// The command line's name and the address's key of an option.
constexpr std::string_view commandLineName(RunOption option) { return runOptionName(option).commandLine; }
constexpr std::string_view addressKey(RunOption option) { return runOptionName(option).address; }

}  // namespace hissan
