#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Print benchmark: the heaviest sheet (＊÷＊, 10 x 8 problems, every option
# on) into a PDF, for 10, 100 and 1000 sheets. Prints wall time, time and
# bytes per sheet and peak memory. Builds nothing: give the program.
#   bench/print_bench.sh [path/to/hissan]   (default build/release/hissan)
# Targets: <= 3 ms and <= 20 KB a sheet; peak memory < 150 MB and flat.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
hissan="${1:-$here/build/release/hissan}"
[[ -x "$hissan" ]] || { echo "print_bench: no program at $hissan (build it first)" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "print_bench: /usr/bin/time missing (scripts/deps.sh test)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

printf '%7s %10s %10s %12s %12s %10s\n' sheets wall_s ms/sheet bytes bytes/sheet peak_MB
for sheets in 10 100 1000; do
  pdf="$work/bench-$sheets.pdf"
  /usr/bin/time -v -o "$work/time" "$hissan" print "＊÷＊" --rows 10 --columns 8 --name --guides \
    --illustration --answers --seed 1 --sheets "$sheets" --pdf "$pdf" 2>"$work/err" ||
    { cat "$work/err" >&2; exit 1; }
  wall="$(awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i]; print s }' "$work/time")"
  peak_kb="$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time")"
  bytes="$(stat -c %s "$pdf")"
  awk -v n="$sheets" -v w="$wall" -v b="$bytes" -v m="$peak_kb" \
    'BEGIN { printf "%7d %10.2f %10.2f %12d %12d %10.1f\n", n, w, w * 1000 / n, b, b / n, m / 1024 }'
done
