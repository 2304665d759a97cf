// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The corner illustration: one of 32 line drawings, chosen at random for
// every sheet.

#include "printing/surface.h"
#include "problems/random_source.h"

namespace hissan {

// Reseeds the shared random source, picks n = 1 + randomBelow(32) and
// returns the slot of illustration n (the surfaces draw that slot's picture
// from the store).
PictureSlot print03Click(RandomSource& random);

}  // namespace hissan
