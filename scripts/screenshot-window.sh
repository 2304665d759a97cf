#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows the real window on a private X server (Xvfb), optionally plays
# HISSAN_AUTOPRESS steps in it (which may open a dialog), captures exactly
# one window's client area and writes it as a PNG (docs/window.png unless
# told otherwise).
# Usage: scripts/screenshot-window.sh [--window TITLE] [--press STEPS] [path/to/hissan] [output.png]
#   --window TITLE  capture the window whose title begins with TITLE
#                   (default "hissan ", the main window)
#   --press STEPS   steps to play first, e.g. "SpinEdit3=3;BitBtn21>プレビュー"
# Needs: xvfb-run, xwininfo (x11-utils), import (ImageMagick).
set -euo pipefail

# Runs inside the X server: start the window, wait until the wanted window
# (its title read in UTF-8 whatever locale the program is given)
# is mapped and painted, capture it, and end the program again.
if [[ "${1:-}" == --inside ]]; then
  bin="$2" out="$3" title="$4" steps="$5" id=""
  HISSAN_AUTOPRESS="$steps" QT_QPA_PLATFORM=xcb "$bin" &
  pid=$!
  for _ in $(seq 100); do
    id="$(LC_ALL=C.UTF-8 xwininfo -root -tree | LC_ALL=C.UTF-8 awk -v t="\"$title" 'index($0, t) { print $1; exit }')"
    [[ -n "$id" ]] && break
    sleep 0.1
  done
  [[ -n "$id" ]] || { kill "$pid"; echo "screenshot-window: no window titled '$title...' appeared" >&2; exit 1; }
  sleep 1
  import -window "$id" "$out"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  exit 0
fi

title="hissan " steps=""
while [[ "${1:-}" == --* ]]; do
  case "$1" in
    --window) title="$2"; shift 2 ;;
    --press) steps="$2"; shift 2 ;;
    *) echo "screenshot-window: unknown option $1" >&2; exit 2 ;;
  esac
done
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

xvfb-run -a -s "-screen 0 1280x1024x24" bash "${BASH_SOURCE[0]}" --inside "$(realpath "$bin")" "$out" "$title" "$steps"
identify "$out"
