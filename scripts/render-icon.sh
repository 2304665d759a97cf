#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the window icon's bitmaps from its drawing (assets/icon/hissan.svg).
# Needs: rsvg-convert (librsvg2-bin).
set -euo pipefail
icon=$(cd "$(dirname "$0")/.." && pwd)/assets/icon
for size in 16 32; do
  rsvg-convert -w "$size" -h "$size" "$icon/hissan.svg" -o "$icon/hissan-$size.png"
done
