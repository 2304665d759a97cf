#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Instruction counts (valgrind's callgrind) of the runs the other benchmarks
# time: one sheet, the class set, 40 of the heaviest sheets and the window
# up to its first paint. They do not change with the machine's load, so a
# change can be judged on a busy machine; with a second program both are
# counted and compared. Callgrind's output files are kept when
# KEEP=folder is given (for callgrind_annotate).
#   bench/instructions_bench.sh [path/to/hissan] [path/to/other-hissan]
# Needs: valgrind; Xvfb for the window (skipped without it).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
hissan="${1:-$here/build/release/hissan}"
other="${2:-}"
for bin in "$hissan" ${other:+"$other"}; do
  [[ -x "$bin" ]] || { echo "instructions_bench: no program at $bin (build it first)" >&2; exit 1; }
done
command -v valgrind >/dev/null || { echo "instructions_bench: valgrind is missing (apt-get install valgrind)" >&2; exit 1; }
work="$(mktemp -d)"
xvfb=""
cleanup() {
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
source "$here/bench/timing.sh"
keep="${KEEP:-}"
[[ -n "$keep" ]] && mkdir -p "$keep"

# The same 600 problems as bench/classset_bench.sh.
class_set_problems "$hissan" "$work/problems.csv" || exit 1

if command -v Xvfb >/dev/null; then
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 800x700x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  exec 3>&-
  for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
fi

# Instructions of one whole run of "$bin" "$@" (all threads).
count() {
  local name="$1" bin="$2"
  shift 2
  local out="$work/callgrind.out"
  valgrind --tool=callgrind --callgrind-out-file="$out" "$bin" "$@" >/dev/null 2>"$work/valgrind.log" ||
    { cat "$work/valgrind.log" >&2; exit 1; }
  [[ -n "$keep" ]] && cp "$out" "$keep/callgrind.$name.$(basename "$bin").$$"
  awk '/^summary:/ { print $2 }' "$out"
}

runs=(sheet classset big1 big40 window)
heavy="print ＊÷＊ --rows 10 --columns 8 --name --guides --illustration --answers --seed 1 --pdf $work/out.pdf"
declare -A args=(
  [sheet]="print 3-3q-any --sheets 1 --answers --seed 1 --pdf $work/out.pdf"
  [classset]="print --problems $work/problems.csv --sheets 30 --rows 4 --columns 5 --answers --seed 1 --pdf $work/out.pdf"
  [big1]="$heavy --sheets 1"
  [big40]="$heavy --sheets 40"
)
declare -A counted
printf '%-10s %15s %15s %8s\n' run this other ratio
for run in "${runs[@]}"; do
  line=()
  for bin in "$hissan" ${other:+"$other"}; do
    if [[ "$run" == window ]]; then
      [[ -s "$work/display" ]] || { line+=("-"); continue; }
      # The window closes itself right after it is shown.
      line+=("$(DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb HISSAN_AUTOPRESS=close count window "$bin")")
    else
      # shellcheck disable=SC2086
      line+=("$(count "$run" "$bin" ${args[$run]})")
    fi
    counted[$run,$bin]="${line[-1]}"
  done
  ratio="-"
  [[ -n "$other" && "${line[0]}" != - ]] && ratio="$(awk -v a="${line[0]}" -v b="${line[1]}" 'BEGIN { printf "%.3f", a / b }')"
  printf '%-10s %15s %15s %8s\n' "$run" "${line[0]}" "${line[1]:--}" "$ratio"
done
# Each further heavy sheet, without the start-up and the pictures' embedding.
line=()
for bin in "$hissan" ${other:+"$other"}; do
  line+=("$(( (counted[big40,$bin] - counted[big1,$bin]) / 39 ))")
done
ratio="-"
[[ -n "$other" ]] && ratio="$(awk -v a="${line[0]}" -v b="${line[1]}" 'BEGIN { printf "%.3f", a / b }')"
printf '%-10s %15s %15s %8s\n' "per sheet" "${line[0]}" "${line[1]:--}" "$ratio"
echo "sheet: one 4 x 5 sheet; classset: 30 x 20 problems; big1/big40: 1 and 40 sheets of 10 x 8 ＊÷＊ with"
echo "every option; per sheet: (big40 - big1) / 39; window: from start to first paint, then closed"
