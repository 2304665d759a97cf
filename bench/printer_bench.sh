#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Printer benchmark: 30 sheets of Ⅲ÷Ⅱ with answers to a queue of the test
# scheduler (scripts/services.sh; the queue holds its jobs, so nothing is
# printed), timed from the start of the process to the last job accepted
# (the process ends then), paired in every round with the same 30 sheets
# into one PDF. Prints both (median, min–max), the paired ratio printer /
# PDF, and the floor the scheduler itself sets: 30 tiny jobs submitted as
# the program submits its sheets (bench/scheduler_floor, when built).
# With a second program both run in turns and the printer runs give paired
# ratios too.
#   bench/printer_bench.sh [path/to/hissan] [rounds] [path/to/other-hissan]
#   (default build/release/hissan, 11 rounds)
# Goal: the printer path <= 1.5 x the one-PDF path.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
hissan="$(realpath "${1:-$here/build/release/hissan}")"
rounds="${2:-11}"
other="${3:+$(realpath "$3")}"
for bin in "$hissan" ${other:+"$other"}; do
  [[ -x "$bin" ]] || { echo "printer_bench: no program at $bin (build it first)" >&2; exit 1; }
done
source "$here/bench/timing.sh"
export QT_QPA_PLATFORM=offscreen PATH="$PATH:/usr/sbin"
work="$(mktemp -d)"
queue=hissan-printer-bench
"$here/scripts/services.sh" start
trap 'cancel -a -x "$queue" 2>/dev/null; lpadmin -x "$queue" 2>/dev/null; "$here/scripts/services.sh" stop; rm -rf "$work"' EXIT
# shellcheck disable=SC1091
source "$here/build/services.env"
device="$(lpstat -v "$HISSAN_TEST_PRINTER" | sed 's/^device for [^:]*: //')"
lpadmin -p "$queue" -E -v "$device" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
lpadmin -p "$queue" -o job-hold-until-default=indefinite
cupsenable "$queue" && cupsaccept "$queue"

sheets=(print "Ⅲ÷Ⅱ" --sheets 30 --answers --seed 1)
floor="$(dirname "$hissan")/bench/scheduler_floor"
echo "30 sheets (Ⅲ÷Ⅱ, answers): to the queue $queue, and into one PDF; $rounds rounds"
load_note
declare -A ms=()
ratios=() others=() floors=()
for ((r = 0; r < rounds; r++)); do
  for kind in this ${other:+other}; do
    bin="$hissan"; [[ "$kind" == other ]] && bin="$other"
    t_printer="$(time_ms "$bin" "${sheets[@]}" --printer "$queue")"
    t_pdf="$(time_ms "$bin" "${sheets[@]}" --pdf "$work/sheets.pdf")"
    ms[$kind-printer]+=" $t_printer"
    ms[$kind-pdf]+=" $t_pdf"
    [[ "$kind" == this ]] && ratios+=("$(awk -v a="$t_printer" -v b="$t_pdf" 'BEGIN { printf "%.4f", a / b }')")
    cancel -a -x "$queue" 2>/dev/null || true
  done
  if [[ -n "$other" ]]; then
    others+=("$(awk -v a="${ms[this-printer]##* }" -v b="${ms[other-printer]##* }" 'BEGIN { printf "%.4f", a / b }')")
  fi
  if [[ -x "$floor" ]]; then
    read -r total _ < <("$floor" "$queue" 30)
    floors+=("$total")
    cancel -a -x "$queue" 2>/dev/null || true
  fi
done
printf '%-8s %-8s %9s %9s %9s\n' program path "ms" min max
for kind in this ${other:+other}; do
  for path in printer pdf; do
    # shellcheck disable=SC2086
    printf '%-8s %-8s %s\n' "$kind" "$path" "$(summary ${ms[$kind-$path]})"
  done
done
echo "this: printer / PDF, paired: $(summary_ratio "${ratios[@]}")"
[[ -n "$other" ]] && echo "printer path, this / other, paired: $(summary_ratio "${others[@]}")"
# shellcheck disable=SC2086
((${#floors[@]})) && echo "scheduler floor, 30 tiny jobs (ms): $(summary ${floors[*]})"
load_note
