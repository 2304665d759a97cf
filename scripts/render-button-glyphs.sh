#!/usr/bin/env bash
# Renders the 15 picture-button glyphs, labelled (a)..(o) and enlarged twice,
# into docs/glyphs.png, from the same painter the window uses.
# Usage: scripts/render-button-glyphs.sh [output.png]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "${1:-$here/docs/glyphs.png}")"
"$here/scripts/build.sh" release tst_glyphs
mkdir -p "$(dirname "$out")"
QT_QPA_PLATFORM=offscreen HISSAN_GLYPHS_PNG="$out" \
  "$here/build/release/tests/shell/tst_glyphs" sheet >/dev/null
echo "$out"
