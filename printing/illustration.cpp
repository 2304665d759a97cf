// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/illustration.h"

#include "printing/pictures.h"

namespace hissan {

void print03Click(AppState& state) {
  RandomSource& random = *state.problems.random;
  random.seedRandomFromClock();
  state.image = illustrationSlot(1 + random.randomBelow(kIllustrationCount));
}

}  // namespace hissan
