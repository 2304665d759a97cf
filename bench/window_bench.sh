#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Window benchmark: from starting the program to its window being shown
# (first painted) on a private X server (Xvfb). The program writes the
# moment of its first paint when HISSAN_STAMP_SHOWN is set
# (window/shown_stamp.h); this script subtracts the moment it started it.
# With a second program the two start in turns and each round gives a
# paired ratio.
#   bench/window_bench.sh [path/to/hissan] [rounds] [path/to/other-hissan]
#   (default build/release/hissan, 15 rounds)
# Goal: shown at most 150 ms after the process starts.
# Needs: Xvfb (xvfb).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
hissan="${1:-$here/build/release/hissan}"
rounds="${2:-15}"
other="${3:-}"
for bin in "$hissan" ${other:+"$other"}; do
  [[ -x "$bin" ]] || { echo "window_bench: no program at $bin (build it first)" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "window_bench: Xvfb is missing (scripts/deps.sh test)" >&2; exit 1; }
source "$here/bench/timing.sh"
work="$(mktemp -d)"
xvfb=""
cleanup() {
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own: Xvfb picks a free number and writes it to fd 3.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 800x700x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
[[ -s "$work/display" ]] || { echo "window_bench: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb

# Milliseconds from starting $1 to its first paint; the program is ended
# right after.
shown_ms() {
  local bin="$1" start pid stamp=""
  start="$EPOCHREALTIME"
  HISSAN_STAMP_SHOWN=1 "$bin" 2>"$work/err" &
  pid=$!
  for _ in $(seq 2000); do
    stamp="$(awk '/^hissan: shown at / { print $4; exit }' "$work/err")"
    [[ -n "$stamp" ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.005
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [[ -n "$stamp" ]] || { echo "window_bench: $bin showed no window:" >&2; cat "$work/err" >&2; exit 1; }
  awk -v s="$start" -v e="$stamp" 'BEGIN { printf "%.1f", (e - s) * 1000 }'
}

shown_ms "$hissan" >/dev/null  # warms the caches, checks that it works
[[ -n "$other" ]] && shown_ms "$other" >/dev/null
echo "window shown (first paint) after process start, Xvfb $DISPLAY; $rounds rounds"
load_note
new=() old=() ratios=()
for ((r = 0; r < rounds; r++)); do
  new+=("$(shown_ms "$hissan")")
  if [[ -n "$other" ]]; then
    old+=("$(shown_ms "$other")")
    ratios+=("$(awk -v a="${new[-1]}" -v b="${old[-1]}" 'BEGIN { printf "%.4f", a / b }')")
  fi
done
printf '%-24s %9s %9s %9s  (ms)\n' "" median min max
printf '%-24s %s   (goal <= 150 ms)\n' "window shown" "$(summary "${new[@]}")"
if [[ -n "$other" ]]; then
  printf '%-24s %s\n' "other program" "$(summary "${old[@]}")"
  echo "paired ratio this / other: $(summary_ratio "${ratios[@]}")"
fi
load_note
