// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A failure of the printing or file system as the window says it: in
// Japanese, with what to do in the window (its 「プリンタ」 button).

#include <QString>

#include "records/print_failure.h"

namespace hissan {

// A message box text.
QString japaneseMessage(const PrintFailure& failure);

}  // namespace hissan
