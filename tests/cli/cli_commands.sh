# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# categories, generate, --help, --version, and the window's start without a
# display.
source "$(dirname "$0")/../support/helpers.bash"

run categories
check "categories succeeds" test "$status" -eq 0
check "29 buttons and 11 drills" test "$(wc -l <"$scratch/out")" -eq 40
check "the 29 first, each with id, button, caption, description" \
  test "$(head -29 "$scratch/out" | awk -F'\t' 'NF == 4 && $1 != "" && $2 ~ /^BitBtn[0-9]+$/ && $4 != ""' | wc -l)" -eq 29
check "then the drills: id and description, no button or caption" \
  test "$(tail -11 "$scratch/out" | awk -F'\t' 'NF == 4 && $1 ~ /-k[0129]$/ && $2 == "" && $3 == "" && $4 != ""' | wc -l)" -eq 11
check "ids are unique" test "$(cut -f1 "$scratch/out" | sort -u | wc -l)" -eq 40
check "the caption buttons are listed" grep -q $'\tⅢ÷Ⅱ\t' "$scratch/out"
cut -f1 "$scratch/out" >"$scratch/ids"

# Every category's set is a valid CSV whose quotients and remainders add up.
while read -r id; do
  run generate "$id" --seed 11
  [[ $status -eq 0 ]] || { fail "generate $id: status $status"; continue; }
  awk -F, -v id="$id" '
    NR == 1 { if ($0 != "slot,divisor,dividend,quotient,remainder") { print id ": header " $0; bad = 1 } next }
    NF != 5 || $1 != NR - 1 || $2 < 2 || $2 > 9999 || $3 < 1 || $3 > 9999999 ||
      $4 != int($3 / $2) || $5 != $3 % $2 { print id ": bad row " NR ": " $0; bad = 1; exit }
    END { n = NR - 1; if (n != 300 && n != 220) { print id ": " n " problems"; bad = 1 } exit bad }
  ' "$scratch/out" || fail "generate $id output"
done <"$scratch/ids"

# A seed repeats the set, whichever name the category goes by.
"$hissan" generate "Ⅲ÷Ⅱ" --seed 42 >"$scratch/a" 2>/dev/null
"$hissan" generate 3/2 --seed=42 >"$scratch/b" 2>/dev/null
"$hissan" generate BitBtn21 --seed 42 >"$scratch/c" 2>/dev/null
check "seeded runs repeat" cmp -s "$scratch/a" "$scratch/b"
check "the button name finds the same category" cmp -s "$scratch/a" "$scratch/c"
"$hissan" generate 3/2 --seed 43 >"$scratch/d" 2>/dev/null
check_not "another seed gives another set" cmp -s "$scratch/a" "$scratch/d"
"$hissan" generate 3/2 >"$scratch/e" 2>/dev/null
"$hissan" generate 3/2 >"$scratch/f" 2>/dev/null
check_not "unseeded runs differ" cmp -s "$scratch/e" "$scratch/f"

run --version
check "--version" grep -Eqx 'hissan [0-9]+\.[0-9]+\.[0-9]+' "$scratch/out"
run --help
check "--help succeeds" test "$status" -eq 0
for word in categories generate print --problems --pdf --printer --trace --preset; do
  check "--help mentions $word" grep -q -- "$word" "$scratch/out"
done

# Output that cannot be written is a failure, not a silent success.
for command in categories "generate 3/2" --help --version; do
  # shellcheck disable=SC2086
  "$hissan" $command >/dev/full 2>"$scratch/err"
  status=$?
  check "$command >/dev/full: status 1" test "$status" -eq 1
  check "$command >/dev/full: one line on stderr" \
    test "$(wc -l <"$scratch/err")" -eq 1 -a -n "$(grep 'cannot write the output' "$scratch/err")"
done

# Without arguments and without a display that works: one line naming
# the command line, status 1, no abort, whatever the display variables say
# (none, a display nobody serves, a platform that does not exist).
for display in "none:-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM" \
  "stale DISPLAY:-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:1023" "bogus platform:QT_QPA_PLATFORM=bogus"; do
  # shellcheck disable=SC2086  # the settings are words for env
  timeout 20 env ${display#*:} "$hissan" >"$scratch/out" 2>"$scratch/err"
  status=$?
  label="no display (${display%%:*})"
  check "$label: status 1, got $status" test "$status" -eq 1
  check "$label: one line naming the command line: $(cat "$scratch/err")" \
    test "$(wc -l <"$scratch/err")" -eq 1 -a -n "$(grep 'hissan: .*--help' "$scratch/err")"
  check "$label: nothing on stdout" test ! -s "$scratch/out"
done

# The command line loads the libraries a run needs and no more: never Qt's;
# libcups and the fonts' libraries (the module hissan-system) only when a
# text needs a face the program does not carry, here a problems file whose
# name is in kanji the key's heading shows.
loaded() { LD_DEBUG=files "$hissan" "$@" 2>&1 >/dev/null | grep -oE 'file=[^ ]+' | sort -u; }
printf 'divisor,dividend\n7,343\n' >"$scratch/漢字の問題.csv"
for command in "--version" "print 3/2 --sheets 1 --pdf $scratch/plain.pdf" \
  "print --problems $scratch/漢字の問題.csv --sheets 1 --key --pdf $scratch/named.pdf"; do
  # shellcheck disable=SC2086
  loaded $command >"$scratch/loaded"
  check_not "$command loads no Qt" grep -q 'libQt' "$scratch/loaded"
  if [[ "$command" == *漢字* ]]; then
    check "$command loads the fonts' module" grep -q 'hissan-system.so' "$scratch/loaded"
  else
    check_not "$command loads neither libcups nor fontconfig" grep -qE 'libcups|libfontconfig|hissan-system' "$scratch/loaded"
  fi
done
check "the kanji of the name are in the key's text" grep -q '漢字の問題' <(pdftotext "$scratch/named.pdf" -)

finish
