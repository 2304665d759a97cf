// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A failure of the printing or file system as the command line says it:
// one English line with what to do about it on the command line.

#include <exception>
#include <string>

#include "records/print_failure.h"

namespace hissan::cli {

std::string commandLineMessage(const PrintFailure& failure);
// A run's failure: the printing or file system's in those words, anything
// else as it came.
std::string commandLineMessage(const std::exception& e);

}  // namespace hissan::cli
