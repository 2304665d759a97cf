#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares what two builds of hissan print, to show that a change left the
# sheets as they were (or changed only what it meant to):
#
#   scripts/compare-outputs.sh OLD NEW
#
# OLD and NEW are hissan programs or build trees (build/release: its hissan
# is used). Prints one line per case, "same" or what differs, and exits 1
# when anything differs. A case is one `hissan print` run, printed by both:
#   - as a trace (--trace, byte for byte),
#   - as a PDF (--pdf): its pages rendered at 150 dpi and compared (the
#     figure: the most pixels of one page whose grey differs by more than
#     FUZZ once both pages are shrunk to half and blurred a little,
#     ImageMagick's compare -metric AE -fuzz; a page within TOLERANCE pixels
#     is the same), and its text as a reader searches and copies it
#     (pdftotext: the same words, each as often, once both are in Unicode's
#     compatibility form; the order pdftotext reads lines in follows the
#     glyphs' positions to a fraction of a point, and Qt's writer maps some
#     kanji to their radicals' look-alikes, 目 to ⽬),
#   - for the "printer" cases, to a queue of this checkout's test scheduler
#     (scripts/services.sh, started and stopped here): the documents its
#     jobs were submitted with, as the scheduler keeps them, page by page as
#     the PDFs. The queue holds its jobs, so nothing is printed.
# The cases cover categories, grids and presets, the options, the answer
# key, the 仮商 drills, a problems file and the papers A4, B5, A3 and Letter.
# Needs: pdftoppm and pdftotext (poppler-utils), compare (imagemagick), and
# for the printer cases what scripts/deps.sh test installs.
# The tolerance lets two PDF writers that anti-alias, place glyphs to a
# fraction of a pixel, compress or embed a little differently pass, and no
# more: before the cases, a negative control prints one case twice with
# NEW, once with one digit moved by a quarter of its width
# (HISSAN_TEST_NUDGE_PICTURE), and the script stops unless that control's
# figure exceeds the tolerance.
# Every line reports its figure.
# Set HISSAN_COMPARE_KEEP=DIR to keep the outputs there.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
usage() { echo "usage: compare-outputs.sh OLD_HISSAN_OR_BUILD NEW_HISSAN_OR_BUILD" >&2; exit 2; }
program() { if [[ -d "$1" ]]; then realpath -m "$1/hissan"; else realpath -m "$1"; fi; }
(($# == 2)) || usage
old="$(program "$1")" new="$(program "$2")"
for bin in "$old" "$new"; do [[ -x "$bin" ]] || { echo "compare-outputs.sh: not a program: $bin" >&2; exit 2; }; done
export QT_QPA_PLATFORM=offscreen
work="${HISSAN_COMPARE_KEEP:-$(mktemp -d)}"
mkdir -p "$work"
cleanup() { [[ -n "${HISSAN_COMPARE_KEEP:-}" ]] || rm -rf "$work"; }
trap cleanup EXIT

# The runs start in $work, where a teacher's own list waits, the same for
# both builds.
cd "$work"
printf 'divisor,dividend\n7,95\n8,96\n12,1000\n23,4567\n9,81\n305,98765\n4,3\n' >own.csv

# hissan print ARGUMENTS (a --paper is the PDF's; the trace gets that
# paper's printable area at 600 dpi).
cases=(
  "Ⅲ÷Ⅱ --seed 7 --rows 4 --columns 5 --sheets 2 --answers"
  "＊÷＊ --seed 11 --rows 10 --columns 8 --sheets 2 --answers"
  "mix --seed 3 --rows 3 --columns 2 --sheets 2 --no-name"
  "6/4 --seed 5 --rows 12 --columns 15 --sheets 2 --answers --no-illustration"
  "facts --seed 9 --rows 1 --columns 1 --sheets 2 --no-guides"
  "*/1 --seed 13 --rows 6 --columns 4 --sheets 2 --answers"
  "5/4 --seed 21 --rows 3 --columns 3 --sheets 2 --answers --no-guides"
  "3-3q-mid0 --seed 4 --rows 3 --columns 2 --sheets 2 --answers"
  "2-any --seed 8 --rows 12 --columns 15 --sheets 2 --no-name"
  "Ⅲ÷Ⅱ --seed 5 --sheets 2 --key"
  "facts --seed 8 --preset 6 --sheets 2 --no-illustration --key"
  "＊÷＊ --seed 3 --rows 10 --columns 8 --sheets 1 --answers --key"
  "3/2-1q-k9 --seed 2 --sheets 2 --key"
  "2/2-k2 --seed 6 --sheets 1 --answers"
  "--problems own.csv --seed 16 --rows 3 --columns 3 --answers --key"
  "Ⅳ÷Ⅰ --seed 12 --sheets 1 --answers --key --paper B5"
  "Ⅲ÷Ⅱ --seed 14 --sheets 1 --preset 20 --paper A3"
  "mix --seed 15 --sheets 1 --answers --key --paper Letter"
)
# Printed to the test scheduler's queue too (on its own paper, A4).
printer_cases=(
  "Ⅲ÷Ⅱ --seed 5 --sheets 1 --key"
  "Ⅲ÷Ⅱ --seed 7 --rows 4 --columns 5 --sheets 2 --answers"
  "mix --seed 4 --rows 1 --columns 1 --sheets 1 --no-name --key"
  "facts --seed 8 --preset 6 --sheets 2 --no-illustration --key"
  "3/2-1q-k9 --seed 2 --sheets 1 --key"
  "＊÷＊ --seed 10 --rows 10 --columns 8 --sheets 9 --answers --key"
)

# The printable area of a paper's PDF page at 600 dpi, as printing/paper.h
# lays the sheets out on it.
page_of() {
  local area
  area="$(sed -n "s/^ *{\"$1\", *[0-9.]*, *[0-9.]*, *\([0-9]*\), *\([0-9]*\)},.*/\1x\2/p" "$here/printing/paper.h")"
  [[ -n "$area" ]] || { echo "compare-outputs.sh: printing/paper.h has no paper $1" >&2; exit 2; }
  echo "$area"
}

# A pixel differs when its grey differs by more than FUZZ, both pages shrunk
# to half and blurred; a page is the same when at most TOLERANCE of its
# pixels differ.
fuzz=20%
tolerance=20

# words FILE: the text's words, compatibility-normalised, sorted.
words() {
  /usr/bin/python3 -c 'import sys, unicodedata
print("\n".join(sorted(unicodedata.normalize("NFKC", open(sys.argv[1], encoding="utf-8").read()).split())))' "$1"
}

# same_text DIR: whether old.txt and new.txt hold the same words.
same_text() { cmp -s <(words "$1/old.txt") <(words "$1/new.txt"); }

# apart A B: the pixels of two pages that differ, as above.
apart() {
  convert "$1" -resize 50% -blur 0x1 "$1.coarse.png"
  convert "$2" -resize 50% -blur 0x1 "$2.coarse.png"
  compare -metric AE -fuzz "$fuzz" "$1.coarse.png" "$2.coarse.png" null: 2>&1 || true
  rm -f "$1.coarse.png" "$2.coarse.png"
}

# figure DIR: the most pixels that differ on one page of old-*.png and
# new-*.png (a page missing on one side counts all of the other's).
figure() {
  local dir="$1" page ae most=0
  for page in $(find "$dir" -name 'old-*.png' -o -name 'new-*.png' | sed 's/.*-//' | sort -uV); do
    if [[ -f "$dir/old-$page" && -f "$dir/new-$page" ]]; then
      ae="$(apart "$dir/old-$page" "$dir/new-$page")"
    else
      ae="$(identify -format '%[fx:w*h]' "$dir"/*-"$page")"
    fi
    ae="${ae%%.*}"
    [[ "$ae" =~ ^[0-9]+$ ]] || ae=999999999
    ((ae > most)) && most="$ae"
  done
  echo "$most"
}

# pages_apart DIR: "; PAGES a/b" when the counts differ, "; PIXELS n" when a
# page differs beyond the tolerance; and the figure, after a tab.
pages_apart() {
  local dir="$1" a b n out=""
  a=$(find "$dir" -name 'old-*.png' | wc -l) b=$(find "$dir" -name 'new-*.png' | wc -l)
  ((a == b)) || out="; PAGES $a/$b"
  n="$(figure "$dir")"
  ((n <= tolerance)) || out="$out; PIXELS $n"
  printf '%s\t%s' "$out" "$n"
}

differ=0
report() {
  local row="$1" verdict="${2%$'\t'*}" pixels="${2##*$'\t'}"
  [[ -n "$verdict" ]] || verdict="same"
  [[ "$verdict" == same ]] || differ=1
  printf '%-70s %-6s %s px\n' "$row" "${verdict#; }" "$pixels"
}

# The negative control: NEW's own case 1, and the same with one digit moved.
control="$work/control"
mkdir -p "$control"
control_args=(Ⅲ÷Ⅱ --seed 7 --rows 4 --columns 5 --sheets 1 --answers --no-name --no-illustration)
"$new" print "${control_args[@]}" --pdf "$control/plain.pdf"
HISSAN_TEST_NUDGE_PICTURE=1 "$new" print "${control_args[@]}" --pdf "$control/nudged.pdf"
pdftoppm -r 150 -png "$control/plain.pdf" "$control/old"
pdftoppm -r 150 -png "$control/nudged.pdf" "$control/new"
control_figure="$(figure "$control")"
printf '%-70s %-6s %s px (tolerance %s px, fuzz %s)\n' "control: one digit moved a quarter of its width" \
  "$( ((control_figure > tolerance)) && echo seen || echo MISSED)" "$control_figure" "$tolerance" "$fuzz"
if ((control_figure <= tolerance)); then
  echo "compare-outputs.sh: the tolerance would not see a digit moved; lower it" >&2
  exit 2
fi

n=0
for row in "${cases[@]}"; do
  n=$((n + 1))
  read -r -a args <<<"$row"
  trace_args=() paper=A4
  for ((i = 0; i < ${#args[@]}; ++i)); do
    if [[ "${args[i]}" == --paper ]]; then paper="${args[i + 1]}"; i=$((i + 1)); else trace_args+=("${args[i]}"); fi
  done
  dir="$work/case$n"
  rm -rf "$dir" && mkdir -p "$dir"
  for kind in old new; do
    bin="${!kind}"
    "$bin" print "${trace_args[@]}" --trace "$dir/$kind.jsonl" --page "$(page_of "$paper")"
    "$bin" print "${args[@]}" --pdf "$dir/$kind.pdf"
    pdftoppm -r 150 -png "$dir/$kind.pdf" "$dir/$kind"
    pdftotext "$dir/$kind.pdf" "$dir/$kind.txt"
  done
  verdict=""
  cmp -s "$dir/old.jsonl" "$dir/new.jsonl" || verdict="TRACE DIFFERS"
  same_text "$dir" || verdict="$verdict; TEXT DIFFERS"
  verdict="$verdict$(pages_apart "$dir")"
  report "$row" "$verdict"
done

# ---- what the printer receives --------------------------------------------
queue=hissan-compare-outputs
export PATH="$PATH:/usr/sbin"
"$here/scripts/services.sh" start
trap 'lpadmin -x "$queue" 2>/dev/null || true; "$here/scripts/services.sh" stop || true; cleanup' EXIT
# shellcheck disable=SC1091
source "$here/build/services.env"
spool="$(dirname "$CUPS_SERVER")/spool"
device="$(lpstat -v "$HISSAN_TEST_PRINTER" | sed 's/^device for [^:]*: //')"
lpadmin -p "$queue" -E -v "$device" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
lpadmin -p "$queue" -o job-hold-until-default=indefinite
cupsenable "$queue" && cupsaccept "$queue"
job_ids() { lpstat -W all -o "$queue" 2>/dev/null | awk '{ n = split($1, p, "-"); print p[n] }' | sort -n; }

for row in "${printer_cases[@]}"; do
  n=$((n + 1))
  read -r -a args <<<"$row"
  dir="$work/case$n"
  rm -rf "$dir" && mkdir -p "$dir"
  for kind in old new; do
    bin="${!kind}"
    job_ids >"$dir/before"
    "$bin" print "${args[@]}" --printer "$queue"
    p=0
    for id in $(awk 'FILENAME == ARGV[1] { seen[$1]; next } !($1 in seen)' "$dir/before" <(job_ids)); do  # numeric order
      doc="$(printf '%s/d%05d-001' "$spool" "$id")"
      pdftotext "$doc" - >>"$dir/$kind.txt"
      pdftoppm -r 150 -png "$doc" "$dir/$kind-job"
      for page in $(find "$dir" -name "$kind-job-*.png" | sort -V); do
        p=$((p + 1))
        mv "$page" "$(printf '%s/%s-%03d.png' "$dir" "$kind" "$p")"
      done
    done
  done
  verdict=""
  same_text "$dir" || verdict="TEXT DIFFERS"
  verdict="$verdict$(pages_apart "$dir")"
  report "printer: $row" "$verdict"
done
cancel -a "$queue" 2>/dev/null || true
exit "$differ"
