#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the handwritten-looking raster pictures of the picture store (digits,
# signs, the name-box label and its brackets) from the Klee One handwriting
# font, so that the pictures look the same wherever the program runs. The
# results are committed under assets/; run this again only to change the
# artwork.
#
# Usage: scripts/render-glyph-art.sh [output-assets-dir]
# Needs: ImageMagick 6 (convert), fonts-klee.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/assets}
font_dir=${KLEE_DIR:-/usr/share/fonts/truetype/klee}
digit_font=$font_dir/KleeOne-SemiBold.ttf
label_font=$font_dir/KleeOne-SemiBold.ttf
ink='#333333'

for f in "$digit_font" "$label_font"; do
  [[ -r $f ]] || { echo "missing font $f (apt-get install fonts-klee)" >&2; exit 1; }
done
command -v convert >/dev/null || { echo "missing ImageMagick convert" >&2; exit 1; }

# Glyphs are measured with their pen origin at (ox, oy) of a large scratch
# canvas; every placement below is relative to that origin.
ox=600
oy=1200

# ink_box FONT POINTSIZE TEXT -> "w h x y", the ink's box relative to the origin.
ink_box() {
  local box
  box=$(convert -size 3000x1800 xc:white -font "$1" -pointsize "$2" -fill black \
    -annotate "+$ox+$oy" "$3" -format '%@' info:)
  awk -v b="$box" -v ox="$ox" -v oy="$oy" 'BEGIN {
    split(b, p, /[x+]/); print p[1], p[2], p[3] - ox, p[4] - oy }'
}

# Point size at which TEXT's ink is TARGET pixels tall (or wide, with "w").
fit_size() {
  local font=$1 text=$2 target=$3 axis=${4:-h} w h x y
  read -r w h x y < <(ink_box "$font" 400 "$text")
  awk -v t="$target" -v s=$([[ $axis == w ]] && echo "$w" || echo "$h") \
    'BEGIN { printf "%.1f", 400 * t / s }'
}

# draw FONT POINTSIZE TEXT WIDTH HEIGHT PEN_X PEN_Y OUT: one 8-bit grey PNG,
# no alpha, pure white ground, no time stamps (so reruns give identical files).
# A non-zero $outline thickens the strokes by that many pixels.
outline=0
draw() {
  local pen=(-stroke none)
  if ((outline > 0)); then pen=(-stroke "$ink" -strokewidth "$outline"); fi
  convert -size "$4x$5" xc:white -font "$1" -pointsize "$2" -fill "$ink" "${pen[@]}" \
    -annotate "+$6+$7" "$3" -colorspace Gray -depth 8 -strip \
    -define png:color-type=0 -define png:bit-depth=8 \
    -define png:exclude-chunks=date,time "$8"
}

# draw_centred FONT POINTSIZE TEXT WIDTH HEIGHT OUT [TOP BOTTOM]: the ink
# centred horizontally; vertically the band TOP..BOTTOM (relative to the
# baseline) is centred, or the glyph's own ink when no band is given.
draw_centred() {
  local font=$1 size=$2 text=$3 cw=$4 ch=$5 file=$6 w h x y top bottom
  read -r w h x y < <(ink_box "$font" "$size" "$text")
  top=${7:-$y}
  bottom=${8:-$((y + h))}
  local pen_x=$(((cw - w) / 2 - x))
  local pen_y=$(((ch - (bottom - top)) / 2 - top))
  draw "$font" "$size" "$text" "$cw" "$ch" "$pen_x" "$pen_y" "$file"
}

mkdir -p "$out/digits" "$out/signs" "$out/namebox"

# Digits: one point size and one baseline for all ten, so a number written
# with them lines up; the common ink band fills 80 % of the cell height.
cell_w=303
cell_h=426
digit_size=$(fit_size "$digit_font" 0123456789 $((cell_h * 80 / 100)))
band_top=99999
band_bottom=-99999
for d in 0 1 2 3 4 5 6 7 8 9; do
  read -r w h x y < <(ink_box "$digit_font" "$digit_size" "$d")
  if ((y < band_top)); then band_top=$y; fi
  if ((y + h > band_bottom)); then band_bottom=$((y + h)); fi
done
for d in 0 1 2 3 4 5 6 7 8 9; do
  draw_centred "$digit_font" "$digit_size" "$d" $cell_w $cell_h \
    "$out/digits/digit-$d.png" "$band_top" "$band_bottom"
done

# Signs: the digits' cell, each centred in it (a sign written between digits
# sits at their middle height) and about as wide as a digit; the cross a
# little narrower, as its arms are diagonal. At that width the font's strokes
# are thinner than the digits', so they are thickened to match.
declare -A signs=([equals]='＝' [plus]='＋' [minus]='－' [times]='×' [divide]='÷')
declare -A sign_widths=([equals]=200 [plus]=200 [minus]=200 [times]=175 [divide]=200)
outline=12
for name in equals plus minus times divide; do
  size=$(fit_size "$digit_font" "${signs[$name]}" "${sign_widths[$name]}" w)
  draw_centred "$digit_font" "$size" "${signs[$name]}" $cell_w $cell_h \
    "$out/signs/$name.png"
done
outline=0

# The label and brackets are printed at the same scale as the digits but
# written smaller, so they too are thickened to the digits' stroke weight.
# Name-box label なまえ: 900 x 300, the word's ink 75 % of the height.
outline=5
label_size=$(fit_size "$label_font" 'なまえ' 225)
draw_centred "$label_font" "$label_size" 'なまえ' 900 300 "$out/namebox/label.png"

# Brackets: full-width parentheses, 105 x 339, ink 90 % of the height.
outline=5
bracket_size=$(fit_size "$label_font" '（' 300)
draw_centred "$label_font" "$bracket_size" '（' 105 339 "$out/namebox/bracket-open.png"
draw_centred "$label_font" "$bracket_size" '）' 105 339 "$out/namebox/bracket-close.png"
outline=0

echo "rendered digits ($digit_size pt), signs, label ($label_size pt), brackets ($bracket_size pt) into $out"
