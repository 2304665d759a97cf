#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows the real window on a private X server (Xvfb), captures exactly the
# window's client area and writes docs/window.png.
# Usage: scripts/screenshot-window.sh [path/to/hissan] [output.png]
# Needs: xvfb-run, xwininfo (x11-utils), import (ImageMagick).
set -euo pipefail

# Runs inside the X server: start the window, wait until it is mapped and
# painted, capture it, and end the program again.
if [[ "${1:-}" == --inside ]]; then
  bin="$2" out="$3" id=""
  QT_QPA_PLATFORM=xcb "$bin" &
  pid=$!
  for _ in $(seq 100); do
    id="$(xwininfo -root -tree | awk '/"hissan / { print $1; exit }')"
    [[ -n "$id" ]] && break
    sleep 0.1
  done
  [[ -n "$id" ]] || { kill "$pid"; echo "screenshot-window: the window did not appear" >&2; exit 1; }
  sleep 1
  import -window "$id" "$out"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  exit 0
fi

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${1:-}"
if [[ -z "$bin" ]]; then
  "$here/scripts/build.sh" release hissan
  bin="$here/build/release/hissan"
fi
out="$(realpath -m "${2:-$here/docs/window.png}")"
mkdir -p "$(dirname "$out")"
for tool in xvfb-run xwininfo import; do
  command -v "$tool" >/dev/null || { echo "screenshot-window: $tool is missing" >&2; exit 1; }
done

xvfb-run -a -s "-screen 0 800x700x24" bash "${BASH_SOURCE[0]}" --inside "$(realpath "$bin")" "$out"
identify "$out"
