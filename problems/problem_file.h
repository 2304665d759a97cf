// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Problems a teacher brings: a CSV list read in place of a generated set.

#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "problems/problem_table.h"

namespace hissan {

// What is wrong with a problem file, naming the file and the line.
class ProblemFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads 1 to 900 problems: lines of divisor,dividend (divisor 2 to 9999,
// dividend 1 to 9999999), an optional header naming the columns, and the
// slot, quotient and remainder columns of `hissan generate`, which must
// agree with the division; slots must be positive and unique, and the
// problems keep the file's order. Blank lines and lines starting with '#' are
// skipped. Full-width digits and commas (７，１００) count as ASCII ones.
// Throws ProblemFileError.
std::vector<DivisionProblem> readProblems(std::istream& in, const std::string& fileName);

// The header line `hissan generate` writes, without its line end:
// "slot,divisor,dividend,quotient,remainder".
std::string problemFileHeader();

}  // namespace hissan
