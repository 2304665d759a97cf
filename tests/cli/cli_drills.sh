# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The 仮商 drills from the command line: listed after the 29, generated and
# printed like every category, their keys with the guesses to strike out.
# The kinds are checked here with awk's own arithmetic.
source "$(dirname "$0")/../support/helpers.bash"

run categories
check "the drills follow the 29" test "$(tail -11 "$scratch/out" | cut -f1 | tr '\n' ' ')" = \
  "2/2-k0 2/2-k1 2/2-k2 3/2-1q-k0 3/2-1q-k1 3/2-1q-k2 3/2-1q-k9 3/2-2q-k0 3/2-2q-k1 3/2-2q-k2 3/2-2q-k9 "

# A one-digit quotient is one step, the whole dividend p: the first guess is
# (p div 10) div (d div 10); from 10 on the pupil starts from 9.
run generate 3/2-1q-k9 --seed 3
check "3/2-1q-k9: status 0" test "$status" -eq 0
check "3/2-1q-k9: 300 problems, each starting from 9" test "$(awk -F, 'NR > 1 && $2 >= 10 && $2 <= 99 &&
  $3 >= 100 && $3 <= 999 && $4 >= 1 && $4 <= 9 && int(int($3 / 10) / int($2 / 10)) >= 10' "$scratch/out" | wc -l)" -eq 300
run generate 2/2-k1 --seed 3
check "2/2-k1: 300 problems, each guessed one too high" test "$(awk -F, 'NR > 1 && $3 >= 10 && $3 <= 99 &&
  int(int($3 / 10) / int($2 / 10)) - $4 == 1' "$scratch/out" | wc -l)" -eq 300

# A set draws without replacement: 2/2-k2 has 420 problems, so 300 differ.
run generate 2/2-k2 --seed 4
check "2/2-k2: no problem twice in a set" test "$(awk -F, 'NR > 1 { print $2 "," $3 }' "$scratch/out" |
  sort | uniq -d | wc -l)" -eq 0

# A drill's jobs and key go by its description; the 29 keep their captions,
# and in the key's heading the picture buttons their descriptions.
"$hissan" print 3/2-2q-k2 --seed 3 --key --trace "$scratch/t.jsonl" --page 4800x6800
check "a drill's job goes by its description" grep -q '"title":"hissan 3けた÷2けた、商が2けた、仮商の修正2回以上 1/1"' "$scratch/t.jsonl"
check "so does its key's heading" grep -q '"text":"解答　（3けた÷2けた、商が2けた、仮商の修正2回以上）　1/1"' "$scratch/t.jsonl"
"$hissan" print 3/2 --seed 3 --key --trace "$scratch/t.jsonl" --page 4800x6800
check "a button's category keeps its caption" grep -q '"text":"解答　（Ⅲ÷Ⅱ）　1/1"' "$scratch/t.jsonl"
"$hissan" print 2-end0 --seed 3 --key --trace "$scratch/t.jsonl" --page 4800x6800
check "a picture button's key is headed by its description" \
  grep -q '"text":"解答　（2けた÷1けた、商が2けた、一の位に0がたつ）　1/1"' "$scratch/t.jsonl"

run print 3/2-2q-k1 --sheets 2 --seed 3 --pdf "$scratch/drill.pdf"
check "a drill prints" test "$status" -eq 0 -a "$(pdf_pages "$scratch/drill.pdf")" -eq 2

# Guesses are single digits in the key's font, struck out by a line each.
guesses() {
  awk '/"op":"font"/ { key = ($0 ~ /FC数字書体05/) } key && /"op":"text","x":[0-9]+,"y":[0-9]+,"text":"[0-9]"}/' "$1" | wc -l
}
trace() { "$hissan" print "$@" --seed 3 --key --trace "$scratch/t.jsonl" --page 4800x6800 2>/dev/null; guesses "$scratch/t.jsonl"; }
check "a drill's key shows its guesses" test "$(trace 2/2-k2)" -gt 20
check "unless told not to" test "$(trace 2/2-k2 --no-guesses)" -eq 0
check "other keys show none" test "$(trace 3/2)" -eq 0
check "unless told to" test "$(trace 3/2 --guesses)" -gt 0

run print 3/2-2q-k1 --guesses --pdf "$scratch/x.pdf"
check "--guesses without --key is refused" test "$status" -eq 2
check "saying what it goes with" grep -q -- "--key" "$scratch/err"

finish
