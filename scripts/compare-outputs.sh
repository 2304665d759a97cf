#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares what two builds of hissan print, for a few categories, seeds and
# grids: the traces byte for byte, the PDFs page by page as pictures at
# 150 dpi (ImageMagick's compare, AE = number of differing pixels) and the
# text a reader can search and copy out of them (pdftotext).
# Use it before and after a change that must not change the sheets.
#   scripts/compare-outputs.sh OLD_HISSAN NEW_HISSAN
# Needs: pdftoppm (poppler-utils), compare (imagemagick).
set -euo pipefail
old="${1:?usage: compare-outputs.sh OLD_HISSAN NEW_HISSAN}"
new="${2:?usage: compare-outputs.sh OLD_HISSAN NEW_HISSAN}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cases=(
  "Ⅲ÷Ⅱ 7 4 5 --answers"
  "＊÷＊ 11 10 8 --answers"
  "mix 3 3 2 --no-name"
  "6/4 5 12 15 --answers --no-illustration"
  "facts 9 1 1 --no-guides"
  "*/1 13 6 4 --answers"
  "5/4 21 3 3 --answers --no-guides"
  "3-3q-mid0 4 3 2 --answers"
  "2-any 8 12 15 --no-name"
)
differ=0
for row in "${cases[@]}"; do
  read -r category seed rows columns options <<<"$row"
  args=(print "$category" --seed "$seed" --rows "$rows" --columns "$columns" --sheets 2 $options)
  for kind in old new; do
    bin="${!kind}"
    "$bin" "${args[@]}" --trace "$work/$kind.jsonl" --page 4800x6800
    "$bin" "${args[@]}" --pdf "$work/$kind.pdf"
    rm -f "$work/$kind"-*.png
    pdftoppm -r 150 -png "$work/$kind.pdf" "$work/$kind"
    pdftotext "$work/$kind.pdf" "$work/$kind.txt"
  done
  verdict="same"
  cmp -s "$work/old.jsonl" "$work/new.jsonl" || { verdict="TRACE DIFFERS"; differ=1; }
  cmp -s "$work/old.txt" "$work/new.txt" || { verdict="$verdict; TEXT DIFFERS"; differ=1; }
  for page in "$work"/old-*.png; do
    ae="$(compare -metric AE "$page" "${page/old-/new-}" null: 2>&1 || true)"
    if [[ "$ae" != 0 ]]; then verdict="$verdict; $(basename "$page") AE=$ae"; differ=1; fi
  done
  printf '%-45s %s\n' "$row" "$verdict"
done
exit "$differ"
