// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Times every category's generator: many runs on one seeded state, reported
// as microseconds per set. Usage: bench_generators [runs per category]

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "problems/categories.h"
#include "problems/problem_table.h"

namespace {

// Sums the table so the optimiser cannot drop the runs.
std::int64_t checksum(const hissan::ProblemState& state) {
  std::int64_t sum = 0;
  for (std::int32_t i = 1; i <= state.problemCount; ++i) sum += state.slot(i).dividend ^ state.slot(i).divisor;
  return sum;
}

double microsecondsPerSet(const hissan::Category& category, int runs, std::int64_t& sink) {
  hissan::ProblemState state(hissan::makeSeededRandomSource(2024));
  category.generate(state);  // warm up
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < runs; ++k) {
    category.generate(state);
    sink += checksum(state);
  }
  const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count() / runs;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
  std::int64_t sink = 0;
  double total = 0;
  std::printf("%-12s %-9s %-14s %10s  (%d runs each)\n", "id", "button", "generator", "us/set", runs);
  for (const hissan::Category& category : hissan::categories()) {
    const double us = microsecondsPerSet(category, runs, sink);
    total += us;
    std::printf("%-12s %-9s %-14s %10.2f\n", std::string(category.id).c_str(), std::string(category.button).c_str(),
                std::string(category.generatorName).c_str(), us);
  }
  std::printf("all %zu categories: %.2f us in total per round (checksum %lld)\n", hissan::categories().size(), total,
              static_cast<long long>(sink));
  return 0;
}
