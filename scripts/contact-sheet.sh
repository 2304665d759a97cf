#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every picture of the store, Image1 to Image50 in slot order, with
# its slot and name underneath, into one overview sheet (docs/artwork.png),
# so the artwork can be reviewed at a glance.
#
# Usage: scripts/contact-sheet.sh [output.png]   (HISSAN=path picks the program)
# Needs: ImageMagick 6 (convert, montage), rsvg-convert (librsvg2-bin) and a
# Japanese font for the captions (fonts-ipafont-gothic).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/docs/artwork.png}
assets=$root/assets
caption_font=${CAPTION_FONT:-/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf}
for tool in convert montage rsvg-convert; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done
[[ -r $caption_font ]] || { echo "missing caption font $caption_font" >&2; exit 1; }

# The slots as the program has them: "ImageN<TAB>kind<TAB>asset<TAB>size<TAB>name".
hissan=${HISSAN:-}
if [[ -z $hissan ]]; then
  "$root/scripts/build.sh" release hissan
  hissan=$root/build/release/hissan
fi
mapfile -t slots < <("$hissan" pictures)
((${#slots[@]} == 50)) || { echo "hissan pictures listed ${#slots[@]} slots, not 50" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each picture becomes a tile of its own proportions, at most 240 px, with a
# thin grey frame so the white ground of the picture shows.
tiles=()
missing=0
for row in "${slots[@]}"; do
  IFS=$'\t' read -r slot _kind asset _size name <<<"$row"
  file=$assets/$asset
  tile=$work/$(printf '%02d' "${slot#Image}").png
  if [[ ! -r $file ]]; then
    convert -size 240x240 xc:'#f4d0d0' "$tile"
    name="$name (missing)"
    missing=$((missing + 1))
  elif [[ $file == *.svg ]]; then
    rsvg-convert -w 240 -h 240 "$file" -o "$tile"
  else
    convert "$file" -resize 240x240 "$tile"
  fi
  convert "$tile" -background white -flatten -bordercolor '#999999' -border 1 "$tile"
  tiles+=(-label "$slot $name" "$tile")
done

mkdir -p "$(dirname "$out")"
montage -font "$caption_font" -pointsize 18 -background white \
  "${tiles[@]}" -tile 10x -geometry '242x242>+14+10' \
  -strip -define png:exclude-chunks=date,time "$out"
echo "wrote $out ($missing of 50 pictures missing)"
