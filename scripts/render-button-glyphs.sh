#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the 15 picture-button glyphs, labelled (a)..(o) and enlarged twice,
# into docs/glyphs.png, and each at its size into web/glyphs/<label>.png for
# the browser edition's buttons, from the same painter the window uses.
# Usage: scripts/render-button-glyphs.sh [output.png]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "${1:-$here/docs/glyphs.png}")"
"$here/scripts/build.sh" release glyph_sheet
mkdir -p "$(dirname "$out")" "$here/web/glyphs"
QT_QPA_PLATFORM=offscreen "$here/build/release/window/glyph_sheet" "$out"
QT_QPA_PLATFORM=offscreen "$here/build/release/window/glyph_sheet" --each "$here/web/glyphs"
echo "$out"
