// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/illustration.h"

#include "printing/pictures.h"

namespace hissan {

PictureSlot print03Click(RandomSource& random) {
  random.seedRandomFromClock();
  return illustrationSlot(1 + random.randomBelow(kIllustrationCount));
}

}  // namespace hissan
