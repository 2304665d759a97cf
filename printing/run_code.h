// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A press written as a short code a teacher can copy from a sheet or type
// in, e.g. "HB6A-DU2F-X879-8Q": everything needed to draw the same run
// again on any computer (the category, the grid, the number of sheets, the
// sheet's options, the key, the paper, the seed and how the set is drawn).
//
// Codes printed once must read the same way for ever: the category is coded
// through a frozen list of ids (run_code.cpp) that only grows at its end,
// and a change to how a seed makes its set starts a new format version:
// format 1 draws each slot afresh, format 2 without repeats.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "printing/run_choice.h"
#include "problems/random_source.h"

namespace hissan {

// The seeds a code can carry: 0 .. kRunCodeSeeds - 1 (see run_code.cpp for
// the bit budget).
inline constexpr std::uint64_t kRunCodeSeeds = std::uint64_t{1} << 27;

// Symbols of a code, its check symbol included; hyphens come after every
// fourth.
inline constexpr std::size_t kRunCodeSymbols = 14;

// The code of choice, e.g. "HB6A-DU2F-X879-8Q". Throws std::invalid_argument
// when choice cannot be coded: no category, a category the code's list does
// not have, a seed outside the code's seeds, a grid, a number of sheets or
// a paper outside their ranges.
std::string runCode(const RunChoice& choice);

// Whether choice can be coded; the reason why not otherwise.
std::optional<std::string> whyNotCodable(const RunChoice& choice);

// A code read back: the run, or why the text is no code (a symbol no code
// has, too few or too many symbols, a check that fails, a field out of its
// range, a later format).
using RunCodeReading = std::variant<RunChoice, std::string>;

// Reads a code as typed: case, spaces and hyphens do not matter. The run
// read has no code on its pages: a code does not carry that.
RunCodeReading readRunCode(std::string_view text);
// The same for a code typed from a sheet, to print that run again as it
// was printed: with its code on its pages.
RunCodeReading readCodeFromSheet(std::string_view text);

// A seed that a code can carry, drawn from random.
std::uint64_t drawRunSeed(RandomSource& random);

}  // namespace hissan
