# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# print --again CODE|N and hissan history: a run printed to a PDF is
# recorded with its code; the code, or the record's number, draws the very
# calls of the run again (its sheets alone or its key alone on request);
# a code that does not check out, or options that choose another run, are
# refused. The history is the test's own ($XDG_STATE_HOME, helpers.bash).
source "$(dirname "$0")/../support/helpers.bash"

history_file="$XDG_STATE_HOME/hissan/history"
a4=4758x6817 b5=4100x5875

# code_of N: the code of the N-th newest record.
code_of() { "$hissan" history | sed -n "${1}p" | cut -f7; }

# category | paper | page | options: runs that differ in every field a code carries.
runs=("3/2|A4|$a4|--sheets 3 --key --seed 42"
      "3/2-2q-k9|B5|$b5|--sheets 2 --rows 3 --columns 2 --key --no-name --answers --seed 134217727"
      "mix|A4|$a4|--preset 80 --no-guides --no-illustration --seed 0")
for case in "${runs[@]}"; do
  IFS='|' read -r category paper page options <<<"$case"
  label="$category $options"
  # shellcheck disable=SC2086
  run print "$category" $options --code --pdf "$scratch/sheets.pdf" --paper "$paper"
  [[ $status -eq 0 ]] || { fail "$label: PDF status $status: $(cat "$scratch/err")"; continue; }
  code="$(code_of 1)"
  [[ $code =~ ^[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{2}$ ]] ||
    { fail "$label: no code in the history: $("$hissan" history | head -1)"; continue; }
  # shellcheck disable=SC2086
  "$hissan" print "$category" $options --code --trace "$scratch/first.jsonl" --page "$page" 2>/dev/null
  run print --again "$code" --trace "$scratch/again.jsonl"
  check "$label: --again $code, status 0" test "$status" -eq 0
  check "$label: --again $code draws the run's calls on its paper's page" cmp -s "$scratch/first.jsonl" "$scratch/again.jsonl"
  run print --again 1 --trace "$scratch/number.jsonl" --page "$page"
  check "$label: --again 1 draws them too" cmp -s "$scratch/first.jsonl" "$scratch/number.jsonl"
  "$hissan" print --again "${code,,}" --trace "$scratch/lower.jsonl" 2>/dev/null
  check "$label: a code in small letters" cmp -s "$scratch/first.jsonl" "$scratch/lower.jsonl"
done

# The sheets alone and the key alone are the two parts of the whole run.
"$hissan" print 3/2 --sheets 3 --key --seed 42 --code --trace "$scratch/whole.jsonl" --page "$a4" 2>/dev/null
key_line="$(grep -n '"op":"begin","title":"hissan Ⅲ÷Ⅱ 解答"' "$scratch/whole.jsonl" | cut -d: -f1)"
code="$(code_of 3)"  # the first run above
# The code on the sheets and key pages is the history's, with the sheet's number.
check "each sheet carries its line" \
  test "$(grep -c "\"text\":\"Ⅲ÷Ⅱ  $code  [1-3]/3\"" <(head -n $((key_line - 1)) "$scratch/whole.jsonl"))" -eq 3
check "the key pages carry it too" grep -q "\"text\":\"Ⅲ÷Ⅱ  $code  3/3\"" <(tail -n +"$key_line" "$scratch/whole.jsonl")
"$hissan" print 3/2 --sheets 3 --key --seed 42 --trace "$scratch/nocode.jsonl" --page "$a4" 2>/dev/null
check_not "no line without --code" grep -q "$code" "$scratch/nocode.jsonl"
run print --again "$code" --sheets-only --trace "$scratch/sheets.jsonl"
check "--sheets-only: the sheets' calls" cmp -s <(head -n $((key_line - 1)) "$scratch/whole.jsonl") "$scratch/sheets.jsonl"
run print --again "$code" --key-only --trace "$scratch/key.jsonl"
check "--key-only: the key's calls" cmp -s <(tail -n +"$key_line" "$scratch/whole.jsonl") "$scratch/key.jsonl"
check "--key-only: one document" test "$(grep -c '"op":"begin"' "$scratch/key.jsonl")" -eq 1
# A code printed before sets were drawn without repeats (format 1) still
# draws its old set, repeats and all; a record of the history written then
# (no draw field) likewise: the first sheet of 3-3q-end00, 3 x 2, seed 7.
old_sheet=$'301÷3＝100あまり1\n902÷3＝300あまり2\n801÷2＝400あまり1\n601÷3＝200あまり1\n600÷6＝100\n800÷2＝400'
labels() { grep -o '"text":"[0-9]*÷[^"]*"' "$1" | sed 's/^"text":"//; s/"$//' | head -6; }
"$hissan" print --again 2222-36RN-3V6N-KA --key-only --trace "$scratch/old.jsonl" 2>/dev/null
check "a code of format 1 draws its old set" test "$(labels "$scratch/old.jsonl")" = "$old_sheet"
cp "$history_file" "$scratch/history.kept"
printf 'hissan-history\t1\n1800000000\t3-3q-end00\t7\t7\t3\t2\t0111\t0\t0\tB5\t1\t\n' >"$history_file"
"$hissan" print --again 1 --key-only --trace "$scratch/oldrecord.jsonl" 2>/dev/null
check "so does a record written then" test "$(labels "$scratch/oldrecord.jsonl")" = "$old_sheet"
check "which shows that code" test "$(code_of 1)" = 2222-36RN-3V6N-KA
cp "$scratch/history.kept" "$history_file"

# A run printed without its key gets it later: the key of its very sets.
"$hissan" print 4/2 --sheets 2 --seed 7 --pdf "$scratch/nokey.pdf" 2>/dev/null
"$hissan" print 4/2 --sheets 2 --seed 7 --key --trace "$scratch/withkey.jsonl" --page "$a4" 2>/dev/null
"$hissan" print --again 1 --key-only --trace "$scratch/later.jsonl" 2>/dev/null
key_line="$(grep -n '解答"}$' "$scratch/withkey.jsonl" | cut -d: -f1)"
check "the key of a run printed without one" cmp -s <(tail -n +"$key_line" "$scratch/withkey.jsonl") "$scratch/later.jsonl"
# With the code on its sheets, that key carries the sheets' code, to match them.
"$hissan" print 4/2 --sheets 2 --seed 7 --code --pdf "$scratch/nokey.pdf" 2>/dev/null
"$hissan" print --again "$(code_of 1)" --key-only --trace "$scratch/later.jsonl" 2>/dev/null
check "the key printed later carries the sheets' code" grep -q "  $(code_of 1)  2/2\"" "$scratch/later.jsonl"

# hissan history: newest first, numbered, with time, category, sheets, grid,
# key and code; a problems file run gives its file; traces are not recorded.
printf '7,95\n6,87\n' >"$scratch/sums.csv"
"$hissan" print --problems "$scratch/sums.csv" --pdf "$scratch/sums.pdf" 2>/dev/null
before="$(wc -l <"$history_file")"
"$hissan" print 3/2 --trace "$scratch/t.jsonl" --page "$a4" 2>/dev/null
check "a trace is not recorded" test "$(wc -l <"$history_file")" -eq "$before"
run history
check "history: status 0" test "$status" -eq 0
check "history: the problems file run first" \
  grep -qE $'^1\t[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}\t-\t1 sheet\t4x5\tno key\tfile '"$scratch/sums.csv"'$' "$scratch/out"
check "history: then the run without a key" grep -qE $'^2\t.*\t4/2\t2 sheets\t4x5\tno key\t[2-9A-Z-]{17}$' "$scratch/out"
check "history: the first run with its grid and key" grep -qE $'^6\t.*\t3/2\t3 sheets\t4x5\tkey\t'"$code"'$' "$scratch/out"
check "history: the 80 problems run" grep -qE $'^4\t.*\tmix\t1 sheet\t10x8\tno key\t' "$scratch/out"
check "history: six runs" test "$(wc -l <"$scratch/out")" -eq 6
check "the history is the user's alone" test "$(stat -c %a "$history_file")" = 600
run print --again 1 --trace "$scratch/x.jsonl" --page "$a4"
check "a problems file run is not printed again from the history" test "$status" -eq 2
check "...and says to print the file" grep -q "print the file again with --problems" "$scratch/err"

# Refused, status 2, nothing written: codes that do not check out, record
# numbers past the history, options that choose another run, --code where
# no code can be made.
good="$code"
typo="${good:0:5}$([[ ${good:5:1} == 2 ]] && echo 3 || echo 2)${good:6}"
swapped="${good:0:5}${good:6:1}${good:5:1}${good:7}"
refused=("--again $typo|does not check out"
         "--again ${good:0:16}|does not check out"
         "--again ${good:0:3}0${good:4}|does not check out"
         "--again 9|the history has 6 records"
         "--again $good 3/2|cannot go with it"
         "--again $good --seed 4|cannot go with it"
         "--again $good --rows 3|cannot go with it"
         "--again $good --no-key|cannot go with it"
         "--again $good --key-only --sheets-only|not both"
         "3/2 --key-only|go with --again"
         "3/2 --code --seed 134217728|--code needs a seed from 0 to 134217727"
         "--problems $scratch/sums.csv --code|--code needs a category"
         "3/2 --code --page 4800x6800|none of them"
         "--again $good --paper B5|cannot go with it")
[[ $swapped == "$good" ]] || refused+=("--again $swapped|does not check out")
for case in "${refused[@]}"; do
  IFS='|' read -r args message <<<"$case"
  rm -f "$scratch/refused.jsonl"
  page=(--page "$a4")
  [[ $args == *--page* ]] && page=()
  # shellcheck disable=SC2086
  run print $args --trace "$scratch/refused.jsonl" "${page[@]}"
  check "'$args': status 2" test "$status" -eq 2
  check "'$args': says '$message'" grep -q -- "$message" "$scratch/err"
  check "'$args': one line" test "$(wc -l <"$scratch/err")" -eq 1
  check_not "'$args': nothing written" test -e "$scratch/refused.jsonl"
done

# A history that cannot be kept does not stop a print: said once.
XDG_STATE_HOME="$scratch/sums.csv/state" run print 3/2 --pdf "$scratch/unkept.pdf"
check "unkept history: status 0" test "$status" -eq 0
check "unkept history: the PDF" test -s "$scratch/unkept.pdf"
check "unkept history: one line" test "$(wc -l <"$scratch/err")" -eq 1
check "unkept history: says so" grep -q "not kept in the history" "$scratch/err"

finish
