# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# print --problems FILE: a teacher's own list, as CSV; refused with the file,
# the line and the fault named.
source "$(dirname "$0")/../support/helpers.bash"

trace="$scratch/run.jsonl"
# The texts written in the answer font, in order.
answers() {
  awk '/"op":"font"/ { answer = /FC数字書体05/ } answer && /"op":"text"/ { sub(/.*"text":"/, ""); sub(/"}$/, ""); print }' "$1"
}

# Plain pairs, with a header, blank lines and spaces around the fields.
printf 'divisor,dividend\n7,95\n\n 8 , 96\n12,1000\n' >"$scratch/own.csv"
run print --problems "$scratch/own.csv" --rows 1 --columns 3 --answers --no-name --no-illustration \
  --trace "$trace" --page 4800x6800
check "own list: status 0" test "$status" -eq 0
check "own list: answers computed" test "$(answers "$trace" | tr '\n' ' ')" = "13･･･4 12 83･･･4 "
check "own list: titled after the file" grep -q '"title":"hissan own.csv 1/1"' "$trace"

# Typed with a Japanese input method: full-width digits and commas, also
# in the header's line; read like ASCII ones.
printf 'divisor，dividend\n７,９５\n８，９６\n１２，１０００\n' >"$scratch/wide.csv"
run print --problems "$scratch/wide.csv" --rows 1 --columns 3 --answers --no-name --no-illustration \
  --trace "$trace" --page 4800x6800
check "full width: status 0" test "$status" -eq 0
check "full width: read as ASCII" test "$(answers "$trace" | tr '\n' ' ')" = "13･･･4 12 83･･･4 "
check "a list that fills its places says nothing" test ! -s "$scratch/err"

# A list shorter than its places runs through again, and says so once.
run print --problems "$scratch/wide.csv" --sheets 2 --answers --trace "$trace" --page 4800x6800
check "short list: status 0" test "$status" -eq 0
check "short list: told on stderr" test "$(cat "$scratch/err")" = "hissan: 3 problems fill 40 places: repeated"
check "short list: repeated" test "$(answers "$trace" | sort | uniq -c | awk '{ print $1 }' | sort -u | tr '\n' ' ')" = "13 14 "

# Without a header, with the quotient and remainder columns.
printf '7,95,13,4\n8,96,12,0\n' >"$scratch/four.csv"
run print --problems "$scratch/four.csv" --rows 1 --columns 2 --trace "$trace" --page 4800x6800
check "four columns: status 0" test "$status" -eq 0

# What generate writes is taken back as it stands; problems run on from
# sheet to sheet, so sheet 2 of 20 problems shows problems 21 to 40.
"$hissan" generate 3/2 --seed 9 >"$scratch/set.csv"
run print --problems "$scratch/set.csv" --sheets 2 --answers --trace "$trace" --page 4800x6800
check "generate output: status 0" test "$status" -eq 0
check "generate output: 2 documents" test "$(grep -c '"op":"begin"' "$trace")" -eq 2
awk -F, 'NR >= 22 && NR <= 41 { print ($5 == 0 ? $4 : $4 "･･･" $5) }' "$scratch/set.csv" | sort >"$scratch/expected"
awk '/"op":"begin"/ { n++ } n == 2' "$trace" | answers /dev/stdin | sort >"$scratch/printed"
check "sheet 2 answers problems 21 to 40" cmp -s "$scratch/expected" "$scratch/printed"
run print --problems "$scratch/set.csv" --preset 20 --pdf "$scratch/set.pdf"
check "generate output to PDF" test "$(pdf_pages "$scratch/set.pdf")" = 1

# file contents | expected message
bad=(
  $'7,95\n1,50|line 2: divisor 1 is outside 2 to 9999'
  $'10000,50000|line 1: divisor 10000 is outside 2 to 9999'
  $'7,0|line 1: dividend 0 is outside 1 to 9999999'
  $'7,10000000|line 1: dividend 10000000 is outside 1 to 9999999'
  $'divisor,dividend\n7,abc|line 2: dividend \'abc\' is not a whole number'
  $'7,95,12,4|line 1: quotient 12 is wrong'
  $'7,95,13,5|line 1: remainder 5 is wrong'
  $'7,95,1|line 1: 3 fields'
  $'7,95\n8,96,12,0|line 2: 4 fields where the file has 2'
  $'divisor,size\n7,95|line 1: unknown column \'size\''
  $'slot,divisor\n1,7|the header needs the columns divisor and dividend'
  $'divisor,dividend\n|holds no problems'
)
for entry in "${bad[@]}"; do
  printf '%s\n' "${entry%%|*}" >"$scratch/bad.csv"
  expected="${entry#*|}"
  run print --problems "$scratch/bad.csv" --pdf "$scratch/bad.pdf"
  label="file <${entry%%|*}>"
  [[ $status -eq 2 ]] || fail "$label: status $status"
  grep -qF "problems file '$scratch/bad.csv'" "$scratch/err" || fail "$label: file not named: $(cat "$scratch/err")"
  grep -qF -- "$expected" "$scratch/err" || fail "$label: expected '$expected': $(cat "$scratch/err")"
  [[ ! -e "$scratch/bad.pdf" && ! -s "$scratch/out" ]] || fail "$label: output written"
done

# 900 problems are the most a set can hold.
seq 900 | awk '{ print "7," $1 }' >"$scratch/many.csv"
run print --problems "$scratch/many.csv" --trace "$trace" --page 4800x6800
check "900 problems accepted" test "$status" -eq 0
echo "7,901" >>"$scratch/many.csv"
run print --problems "$scratch/many.csv" --trace "$trace.2" --page 4800x6800
check "901 problems refused" test "$status" -eq 2 -a -n "$(grep 'line 901: more than 900 problems' "$scratch/err")"

finish
