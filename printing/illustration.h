// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The corner illustration: one of 32 line drawings, chosen at random for
// every sheet.

#include "printing/app_state.h"

namespace hissan {

// Reseeds the shared random source, picks n = 1 + randomBelow(32) and puts
// illustration n into the scratch slot state.image (the slot number: the
// surfaces draw that slot's picture from the store).
void print03Click(AppState& state);

}  // namespace hissan
