#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One-sheet benchmark: the whole process of printing one sheet (3-3q-any,
# 4 x 5, answers on) into a PDF, as a teacher waits for it, next to the
# bare process start (hissan --version) for comparison. With a second
# program (e.g. the build before a change) the two run in turns and each
# round gives a paired ratio NEW / OLD under the same load.
#   bench/sheet_bench.sh [path/to/hissan] [rounds] [path/to/other-hissan]
#   (default build/release/hissan, 21 rounds)
# Goal: at most 35 ms a sheet, whole process.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
hissan="${1:-$here/build/release/hissan}"
rounds="${2:-21}"
other="${3:-}"
for bin in "$hissan" ${other:+"$other"}; do
  [[ -x "$bin" ]] || { echo "sheet_bench: no program at $bin (build it first)" >&2; exit 1; }
done
source "$here/bench/timing.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

sheet() { "$1" print 3-3q-any --sheets 1 --answers --seed "$2" --pdf "$work/sheet.pdf"; }
sheet "$hissan" 1 && ${other:+sheet "$other" 1}  # warms the caches, checks that both work
echo "one sheet (3-3q-any, 4 x 5, answers) to PDF, whole process; $rounds rounds"
load_note
new=() old=() version=() ratios=() cpu=()
for ((r = 0; r < rounds; r++)); do
  version+=("$(time_ms "$hissan" --version)")
  new+=("$(time_ms sheet "$hissan" "$r")")
  cpu+=("$(cpu_ms "$hissan" print 3-3q-any --sheets 1 --answers --seed "$r" --pdf "$work/sheet.pdf")")
  if [[ -n "$other" ]]; then
    old+=("$(time_ms sheet "$other" "$r")")
    ratios+=("$(awk -v a="${new[-1]}" -v b="${old[-1]}" 'BEGIN { printf "%.4f", a / b }')")
  fi
done
printf '%-24s %9s %9s %9s  (ms)\n' "" median min max
printf '%-24s %s\n' "hissan --version" "$(summary "${version[@]}")"
printf '%-24s %s   (goal <= 35 ms)\n' "one sheet" "$(summary "${new[@]}")"
[[ "${cpu[0]}" != - ]] && printf '%-24s %s\n' "one sheet, CPU time" "$(summary "${cpu[@]}")"
if [[ -n "$other" ]]; then
  printf '%-24s %s\n' "one sheet, other program" "$(summary "${old[@]}")"
  echo "paired ratio this / other: $(summary_ratio "${ratios[@]}")"
fi
load_note
