# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# print --trace: every call of the run as JSON lines, fonts named as the
# sheet names them (before any substitution), coordinates on the page given.
source "$(dirname "$0")/../support/helpers.bash"

trace="$scratch/run.jsonl"
# Two-digit dividends over one-digit divisors on a 4800 x 6800 page: the
# margin is 226 and a digit cell 218 high (155 wide).
run print 2-any --sheets 2 --seed 3 --trace "$trace" --page 4800x6800
check "status 0" test "$status" -eq 0
check "nothing on stdout" test ! -s "$scratch/out"
check "every line is one JSON object with an op" \
  test "$(grep -cvE '^\{"op":"(begin|end|abort|font|text|picture|pen|moveTo|lineTo)"(,"[a-z]+":("([^"\\]|\\.)*"|-?[0-9]+))*\}$' "$trace")" -eq 0
check "a document per sheet, titled" \
  test "$(grep '"op":"begin"' "$trace")" = $'{"op":"begin","title":"hissan 2-any 1/2"}\n{"op":"begin","title":"hissan 2-any 2/2"}'
check "each document ended" test "$(grep -c '^{"op":"end"}$' "$trace")" -eq 2
check "digit font as the sheet names it" grep -q '^{"op":"font","family":"HGS教科書体","height":261}$' "$trace"
check_not "no substituted family" grep -q 'Klee' "$trace"
check "the name label where the layout puts it" \
  grep -q '^{"op":"picture","picture":"Image41","left":1200,"top":226,"right":1854,"bottom":444}$' "$trace"
check "an illustration in the corner" \
  grep -qE '^\{"op":"picture","picture":"Image([1-9]|10|2[1-9]|30|3[6-9]|40|4[4-9]|50)","left":226,"top":113,"right":662,"bottom":549\}$' "$trace"
check "dotted guide lines" grep -q '^{"op":"pen","style":"dotted","width":2}$' "$trace"
check_not "no answers unless asked" grep -q 'FC数字書体05' "$trace"

"$hissan" print 2-any --answers --seed 3 --trace "$scratch/answers.jsonl" --page 4800x6800 2>/dev/null
check "answer font as the sheet names it" grep -q '"op":"font","family":"FC数字書体05"' "$scratch/answers.jsonl"
check "answer text with dots" grep -q '"op":"text".*･･･' "$scratch/answers.jsonl"

# Options off leave their calls out; the same seed repeats the trace.
"$hissan" print 2-any --sheets 2 --seed 3 --no-name --no-guides --no-illustration \
  --trace "$scratch/bare.jsonl" --page 4800x6800 2>/dev/null
check_not "no name label" grep -q '"Image41"' "$scratch/bare.jsonl"
check_not "no dotted pen" grep -q '"dotted"' "$scratch/bare.jsonl"
"$hissan" print 2-any --sheets 2 --seed 3 --trace "$scratch/again.jsonl" --page 4800x6800 2>/dev/null
check "a seeded trace repeats" cmp -s "$trace" "$scratch/again.jsonl"

# Presets give the window's grids (each cell sets the solid pen once).
for preset in "  ６題:6" "１５題:15" "２０題:20" "20:20" "８０題:80" "35:35"; do
  "$hissan" print 2-any --preset "${preset%%:*}" --trace "$scratch/preset.jsonl" --page 4800x6800 2>/dev/null
  check "preset '${preset%%:*}'" test "$(grep -c '"op":"pen","style":"solid"' "$scratch/preset.jsonl")" -eq "${preset#*:}"
done
"$hissan" print 2-any --preset ２０題 --rows 3 --trace "$scratch/preset.jsonl" --page 4800x6800 2>/dev/null
check "a later --rows overrides the preset" test "$(grep -c '"op":"pen","style":"solid"' "$scratch/preset.jsonl")" -eq 15

# A link in place of the target is how the user named the file: the file
# it points at gets the new trace and keeps its permissions, the link stays
# a link. (The new version is written unnamed, so there is no name for a
# link planted in a shared folder to catch.)
echo "old trace" >"$scratch/real.jsonl"
chmod 600 "$scratch/real.jsonl"
ln -s real.jsonl "$scratch/link.jsonl"
"$hissan" print 2-any --sheets 2 --seed 3 --trace "$scratch/link.jsonl" --page 4800x6800 2>/dev/null
check "written through the link" cmp -s "$scratch/real.jsonl" "$scratch/again.jsonl"
check "the link stays a link" test -L "$scratch/link.jsonl"
check "the file keeps its mode" test "$(stat -c %a "$scratch/real.jsonl")" = 600
check "no temporary file is left" test "$(find "$scratch" -name '.*' -type f | wc -l)" -eq 0

finish
