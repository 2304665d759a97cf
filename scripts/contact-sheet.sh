#!/usr/bin/env bash
# Renders every picture of the store, Image1 to Image50 in slot order, with
# its slot and name underneath, into one overview sheet (docs/artwork.png),
# so the artwork can be reviewed at a glance.
#
# Usage: scripts/contact-sheet.sh [output.png]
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

subjects=(pig iris daikon book school leaf hyacinth chick notebook firefly
  rice chair snail cake strawberry-cake eraser chrysanthemum balloon fox
  T-shirt mandarin mug apple fish blossom lion-dance sushi taxi V-sign
  rabbit leaping-rabbit cow)
sign_files=(equals plus minus times divide)
sign_marks=('=' '+' '−' '×' '÷')

# picture SLOT -> "file<TAB>name" for the slot (same pairing as the store).
picture() {
  local slot=$1 n
  if ((slot <= 10)); then n=$slot
  elif ((slot <= 20)); then
    printf '%s\t%s\n' "$assets/digits/digit-$(((slot - 10) % 10)).png" "$(((slot - 10) % 10))"
    return
  elif ((slot <= 30)); then n=$((slot - 10))
  elif ((slot <= 35)); then
    printf '%s\t%s\n' "$assets/signs/${sign_files[slot - 31]}.png" "${sign_marks[slot - 31]}"
    return
  elif ((slot <= 40)); then n=$((slot - 15))
  elif ((slot == 41)); then printf '%s\t%s\n' "$assets/namebox/label.png" 'なまえ'; return
  elif ((slot == 42)); then printf '%s\t%s\n' "$assets/namebox/bracket-open.png" '（'; return
  elif ((slot == 43)); then printf '%s\t%s\n' "$assets/namebox/bracket-close.png" '）'; return
  else n=$((slot - 18))
  fi
  printf '%s\t%s\n' "$(printf '%s/illustrations/%02d.svg' "$assets" "$n")" \
    "$(printf '%02d %s' "$n" "${subjects[n - 1]}")"
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each picture becomes a tile of its own proportions, at most 240 px, with a
# thin grey frame so the white ground of the picture shows.
tiles=()
missing=0
for slot in $(seq 1 50); do
  IFS=$'\t' read -r file name < <(picture "$slot")
  tile=$work/$(printf '%02d' "$slot").png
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
  tiles+=(-label "Image$slot $name" "$tile")
done

mkdir -p "$(dirname "$out")"
montage -font "$caption_font" -pointsize 18 -background white \
  "${tiles[@]}" -tile 10x -geometry '242x242>+14+10' \
  -strip -define png:exclude-chunks=date,time "$out"
echo "wrote $out ($missing of 50 pictures missing)"
