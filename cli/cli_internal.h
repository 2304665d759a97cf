// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the parts of the command line.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "printing/grid.h"
#include "problems/categories.h"

namespace hissan::cli {

// Whole number from lo to hi, digits only; UsageError names the option.
std::int32_t parseCount(std::string_view text, std::string_view option, std::int32_t lo, std::int32_t hi);
inline std::int32_t parseCount(std::string_view text, std::string_view option, const CountRange& range) {
  return parseCount(text, option, range.minimum, range.maximum);
}
// Unsigned 64-bit seed.
std::uint64_t parseSeed(std::string_view text);
// The category by id, button name or caption; UsageError lists the ids.
const Category& lookUpCategory(std::string_view key);

// Walks argv with "--opt value" and "--opt=value" alike.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> args) : args_(std::move(args)) {}
  bool done() const { return next_ >= args_.size(); }
  // The next word; for "--opt=value" the option part.
  std::string take();
  // The value of the option just taken.
  std::string value(std::string_view option);
  // Refuses an "=value" given to an option that takes none.
  void noValue(std::string_view option);

 private:
  std::vector<std::string> args_;
  std::size_t next_ = 0;
  std::optional<std::string> inlineValue_;
};

// The captions of presets from..to-1 as the window lists them, and the
// numbers of problems all of them give, for help and error texts.
std::string presetNames(std::size_t from, std::size_t to);
std::string presetNumbers();

int printCommand(std::vector<std::string> args);
// The history, newest first, a record a line: number, time, category,
// sheets, grid, key, and its code (else its seed, or its problems file).
std::string historyListing();

}  // namespace hissan::cli
