#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Print benchmark: the heaviest sheet (＊÷＊, 10 x 8 problems, every option
# on) into a PDF, for 10, 100 and 1000 sheets, several rounds. Prints per
# size the time per sheet (median and min–max over the rounds), bytes per
# sheet and peak memory (largest over the rounds). With a second program
# the two run in turns and the 1000-sheet runs give paired ratios.
# Builds nothing: give the program.
#   bench/print_bench.sh [path/to/hissan] [rounds] [path/to/other-hissan]
#   (default build/release/hissan, 3 rounds)
# Targets: <= 3 ms and <= 20 KB a sheet; peak memory < 150 MB and flat.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
hissan="${1:-$here/build/release/hissan}"
rounds="${2:-3}"
other="${3:-}"
for bin in "$hissan" ${other:+"$other"}; do
  [[ -x "$bin" ]] || { echo "print_bench: no program at $bin (build it first)" >&2; exit 1; }
done
[[ -x /usr/bin/time ]] || { echo "print_bench: /usr/bin/time missing (scripts/deps.sh test)" >&2; exit 1; }
source "$here/bench/timing.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One run: prints "ms_per_sheet peak_kb bytes".
run() {
  local bin="$1" sheets="$2" pdf="$work/bench.pdf"
  /usr/bin/time -f '%e %M' -o "$work/time" "$bin" print "＊÷＊" --rows 10 --columns 8 --name --guides \
    --illustration --answers --seed 1 --sheets "$sheets" --pdf "$pdf" 2>"$work/err" ||
    { cat "$work/err" >&2; exit 1; }
  awk -v n="$sheets" -v b="$(stat -c %s "$pdf")" '{ printf "%.3f %d %d\n", $1 * 1000 / n, $2, b }' "$work/time"
}

echo "＊÷＊, 10 x 8, every option, one PDF; $rounds rounds"
load_note
printf '%7s %-8s %9s %9s %9s %12s %10s\n' sheets program "ms/sheet" min max bytes/sheet peak_MB
ratios=()
for sheets in 10 100 1000; do
  declare -A ms=() peak=() bytes=()
  for ((r = 0; r < rounds; r++)); do
    for kind in this ${other:+other}; do
      bin="$hissan"; [[ "$kind" == other ]] && bin="$other"
      read -r t m b < <(run "$bin" "$sheets")
      ms[$kind]+=" $t"
      peak[$kind]="$(( m > ${peak[$kind]:-0} ? m : ${peak[$kind]:-0} ))"
      bytes[$kind]="$b"
    done
    if [[ -n "$other" && "$sheets" == 1000 ]]; then
      ratios+=("$(awk -v a="$t" -v b="${ms[this]##* }" 'BEGIN { printf "%.4f", b / a }')")
    fi
  done
  for kind in this ${other:+other}; do
    # shellcheck disable=SC2086
    read -r med lo hi <<<"$(DECIMALS=3 summary ${ms[$kind]})"
    printf '%7d %-8s %9.2f %9.2f %9.2f %12d %10.1f\n' "$sheets" "$kind" \
      "$med" "$lo" "$hi" $((bytes[$kind] / sheets)) \
      "$(awk -v k="${peak[$kind]}" 'BEGIN { print k / 1024 }')"
  done
  unset ms peak bytes
done
[[ -n "$other" ]] && echo "1000 sheets, paired ratio this / other: $(summary_ratio "${ratios[@]}")"
load_note
