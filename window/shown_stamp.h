// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For measuring how long the window takes to appear: when the environment
// variable HISSAN_STAMP_SHOWN is set (to anything), the moment the window
// has been painted for the first time is written to standard error as
//   hissan: shown at <seconds since 1970, with microseconds>
// (the wall clock, so that a script can subtract the moment it started the
// program; bench/window_bench.sh does). Without the variable nothing
// happens.

class QWidget;

namespace hissan {

void stampWhenFirstShown(QWidget& window);

}  // namespace hissan
