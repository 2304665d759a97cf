# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Bad input is refused before anything is printed or written: status 2, one
# line on stderr saying what was wrong, nothing on stdout, no output file,
# an existing output file untouched.
source "$(dirname "$0")/../support/helpers.bash"

run_limited() {
  local seconds="$1"
  shift
  timeout "$seconds" "$hissan" "$@" >"$scratch/out" 2>"$scratch/err"
  status=$?
}

# In the scratch folder, where a file wrongly named after an option would land.
hissan="$(realpath "$hissan")"
cd "$scratch" || exit 1
pdf="$scratch/out.pdf"
trace="$scratch/out.jsonl"
old="$scratch/old.pdf"
echo "old sheets" >"$old"
printf 'divisor,dividend\n7,95\n1,50\n' >"$scratch/divisor1.csv"
{ echo "7,95"; printf '%0201d\n' 7; } >"$scratch/long-line.csv"
mkdir "$scratch/folder.csv"
printf 'divisor,dividend\n+-5,95\n' >"$scratch/double-sign.csv"
printf 'slot,divisor,dividend\n0,7,95\n' >"$scratch/slot0.csv"
printf 'slot,divisor,dividend\n1,7,95\n2,8,96\n1,9,97\n' >"$scratch/slot-twice.csv"
# Terminal escapes and a NUL in a field: shown escaped, and nothing after
# the NUL is lost.
printf 'divisor,dividend\n7\033[31mred\000tail,95\n' >"$scratch/escapes.csv"
{ echo "7,95"; yes "# $(printf '%197s' '')" | head -n 1400; } >"$scratch/big.csv"

# expected stderr text | arguments (one word per line after the first)
cases=(
  "unknown command|frobnicate"
  "unknown category 'nope'|generate
nope"
  "3/2|generate
nope"
  "needs a category|generate"
  "--seed takes an unsigned integer|generate
3/2
--seed
-1"
  "--seed takes an unsigned integer|generate
3/2
--seed
12x"
  "--seed takes an unsigned integer|generate
3/2
--seed
18446744073709551616"
  "unknown option '--rows' for generate|generate
3/2
--rows
4"
  "takes no arguments|categories
extra"
  "unknown option '--bogus'|print
3/2
--bogus
--pdf
$pdf"
  "--sheets takes a whole number from 1 to 1000|print
3/2
--sheets
0
--pdf
$pdf"
  "--sheets takes a whole number from 1 to 1000|print
3/2
--sheets
1001
--pdf
$pdf"
  "--rows takes a whole number from 1 to 12|print
3/2
--rows
13
--pdf
$pdf"
  "--rows takes a whole number from 1 to 12|print
3/2
--rows=four
--pdf
$pdf"
  "--columns takes a whole number from 1 to 15|print
3/2
--columns
0
--pdf
$pdf"
  "--columns takes a whole number from 1 to 15|print
3/2
--columns
16
--pdf
$old"
  "unknown preset 'その他'|print
3/2
--preset
その他
--pdf
$pdf"
  "unknown preset '21'; presets: ６題 １０題 １２題 １５題 ２０題 ２４題 ３０題 ３５題 ４０題 ５０題 ６０題 ７０題 ８０題 (or 6 10 12 15 20 24 30 35 40 50 60 70 80)|print
3/2
--preset
21
--pdf
$old"
  "needs a value|print
3/2
--pdf"
  "cannot be written|print
3/2
--pdf
$scratch/missing/out.pdf"
  "cannot be written|print
3/2
--pdf
$scratch"
  "the name is longer than the folder allows (255 bytes)|print
3/2
--pdf
$scratch/$(printf '%0252d' 0).pdf"
  "unknown paper 'A5'|print
3/2
--pdf
$pdf
--paper
A5"
  "--paper goes with --pdf|print
3/2
--trace
$trace
--page
100x100
--paper
A4"
  "give one output|print
3/2
--pdf
$pdf
--trace
$trace"
  "--trace needs --page|print
3/2
--trace
$trace"
  "--page takes two positive whole numbers|print
3/2
--trace
$trace
--page
4800"
  "--page takes two positive whole numbers|print
3/2
--trace
$trace
--page
0x6800"
  "--page takes two positive whole numbers|print
3/2
--trace
$trace
--page
4800xA4"
  "--pdf needs a value, not the option '--sheets'|print
3/2
--pdf
--sheets
3"
  "--pdf needs a value, not the option '--x'|print
3/2
--pdf=--x"
  "unknown preset '８０題題題'|print
3/2
--preset
８０題題題
--pdf
$pdf"
  "line 2: divisor '+-5' is not a whole number|print
--problems
$scratch/double-sign.csv
--pdf
$pdf"
  "line 2: slot 0 is not a positive number|print
--problems
$scratch/slot0.csv
--pdf
$pdf"
  "line 4: slot 1 is given twice|print
--problems
$scratch/slot-twice.csv
--pdf
$pdf"
  "divisor '7\x1b[31mred\x00tail' is not a whole number|print
--problems
$scratch/escapes.csv
--pdf
$pdf"
  "unknown category 'Ⅸ÷Ⅸ'|print
Ⅸ÷Ⅸ
--pdf
$pdf"
  "needs a category or --problems|print
--pdf
$pdf"
  "not both|print
3/2
--problems
$scratch/divisor1.csv
--pdf
$pdf"
  "problems file '$scratch/none.csv' cannot be read|print
--problems
$scratch/none.csv
--pdf
$pdf"
  "line 3: divisor 1 is outside 2 to 9999|print
--problems
$scratch/divisor1.csv
--pdf
$old"
  "line 2: longer than 200 characters|print
--problems
$scratch/long-line.csv
--pdf
$pdf"
  "big.csv' is longer than 262144 bytes|print
--problems
$scratch/big.csv
--pdf
$pdf"
  "'/dev/zero', line 1: longer than 200 characters|print
--problems
/dev/zero
--pdf
$pdf"
  "folder.csv', line 1: cannot be read (read error)|print
--problems
$scratch/folder.csv
--pdf
$pdf"
)

for case in "${cases[@]}"; do
  expected="${case%%|*}"
  mapfile -t args <<<"${case#*|}"
  # Refused fast: an endless input must not be read on and on.
  run_limited 20 "${args[@]}"
  label="hissan ${args[*]}"
  [[ $status -eq 2 ]] || fail "$label: status $status, expected 2"
  [[ ! -s "$scratch/out" ]] || fail "$label: wrote to stdout"
  [[ $(wc -l <"$scratch/err") -eq 1 ]] || fail "$label: stderr is not one line: $(cat "$scratch/err")"
  grep -qF -- "$expected" "$scratch/err" || fail "$label: stderr lacks '$expected': $(cat "$scratch/err")"
  ! grep -q $'\033' "$scratch/err" || fail "$label: a raw control character reached the terminal"
  [[ ! -e "$pdf" && ! -e "$trace" && ! -e ./--sheets && ! -e ./--x ]] || fail "$label: left an output file"
  [[ "$(cat "$old")" == "old sheets" ]] || fail "$label: touched an existing output file"
  [[ $(find "$scratch" -name '.*' -type f | wc -l) -eq 0 ]] || fail "$label: left a temporary file"
  rm -f "$pdf" "$trace"
done

finish
