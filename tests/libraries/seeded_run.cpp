// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a seed makes, without Qt: the set of a category as `hissan generate`
// writes it, then the trace of printing it (two sheets of 4 x 5 with the
// answer strip, then the worked key) on a 600 dpi A4 page. Built with each
// C++ library, the outputs must be the same byte for byte.
//   seeded_run CATEGORY|all SEED
// "all" runs every category in table order, each after a line "== <id>".

#include <charconv>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>

#include "printing/app_state.h"
#include "printing/sheet_print.h"
#include "printing/trace.h"
#include "problems/categories.h"
#include "problems/random_source.h"

namespace hissan {
namespace {

void writeSet(std::ostream& out, const ProblemState& state) {
  out << "slot,divisor,dividend,quotient,remainder\n";
  for (std::int32_t k = 1; k <= state.problemCount; ++k) {
    const DivisionProblem& p = state.slot(k);
    out << k << ',' << p.divisor << ',' << p.dividend << ',' << p.quotient << ',' << p.remainder << '\n';
  }
}

void run(std::ostream& out, const Category& category, std::uint64_t seed) {
  AppState state(makeSeededRandomSource(seed));
  category.generate(state.problems);
  writeSet(out, state.problems);
  state.rowsPerSheet = 4;
  state.columnsPerSheet = 5;
  state.sheetCount = 2;
  PrintRun print;
  print.title = runTitle(category);
  print.subject = runSubject(category);
  print.parts.key = true;
  print.keyGuesses = keyShowsGuesses(category);
  TracePrinter printer(out, 4760, 6779);
  Button1Click(state, printer, SheetOptions{.answers = true}, print);
}

int usage() {
  std::cerr << "usage: seeded_run CATEGORY|all SEED\n";
  return 2;
}

}  // namespace
}  // namespace hissan

int main(int argc, char** argv) {
  using namespace hissan;
  if (argc != 3) return usage();
  const std::string_view name = argv[1];
  const std::string_view seedText = argv[2];
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed);
  if (error != std::errc() || end != seedText.data() + seedText.size()) return usage();
  if (name != "all") {
    const Category* category = findCategory(name);
    if (category == nullptr) return usage();
    run(std::cout, *category, seed);
    return 0;
  }
  for (const Category& category : categories()) {
    std::cout << "== " << category.id << '\n';
    run(std::cout, category, seed);
  }
  return 0;
}
