# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# print --pdf: one file, a page per sheet, laid out on the paper asked for;
# a seeded run repeats; a finished run replaces the old file.
source "$(dirname "$0")/../support/helpers.bash"
command -v pdfinfo >/dev/null || { echo "pdfinfo missing (poppler-utils)" >&2; exit 1; }

pdf="$scratch/sheets.pdf"
for sheets in 1 3; do
  run print "Ⅲ÷Ⅱ" --sheets "$sheets" --answers --seed 5 --pdf "$pdf"
  check "$sheets sheet(s): status 0" test "$status" -eq 0
  check "$sheets sheet(s): quiet" test ! -s "$scratch/out" -a ! -s "$scratch/err"
  check "$sheets sheet(s): $sheets page(s)" test "$(pdf_pages "$pdf")" = "$sheets"
done
check "A4 by default" grep -q '^Page size:.*(A4)' <(pdfinfo "$pdf")
check "titled after the category" grep -q '^Title: *hissan Ⅲ÷Ⅱ$' <(pdfinfo "$pdf")
check "no temporary file left" test "$(find "$scratch" -name '.*' | wc -l)" -eq 0

# The typeset digits under the pictures and the answers are text: a seed
# gives the same text again, another seed other text.
pdftotext "$pdf" "$scratch/a.txt"
"$hissan" print 3/2 --sheets 3 --answers --seed 5 --pdf "$scratch/again.pdf" 2>/dev/null
pdftotext "$scratch/again.pdf" "$scratch/b.txt"
"$hissan" print 3/2 --sheets 3 --answers --seed 6 --pdf "$scratch/other.pdf" 2>/dev/null
pdftotext "$scratch/other.pdf" "$scratch/c.txt"
check "the answers are on the page" grep -q '･･･' "$scratch/a.txt"
check "a seeded run repeats" cmp -s "$scratch/a.txt" "$scratch/b.txt"
check_not "another seed prints other problems" cmp -s "$scratch/a.txt" "$scratch/c.txt"

# The answers with a remainder on the page are exactly those of the
# generated set's first 20 (the answers without one could not be told
# apart from the typeset digits under the pictures).
"$hissan" generate 3/2 --seed 5 |
  awk -F, 'NR > 1 && NR <= 21 && $5 != 0 { print $4 "･･･" $5 }' | sort >"$scratch/expected"
"$hissan" print 3/2 --answers --seed 5 --no-name --no-illustration --pdf "$scratch/one.pdf" 2>/dev/null
pdftotext "$scratch/one.pdf" - | tr -s ' ' '\n' | grep -E '^[0-9]+･･･[0-9]+$' | sort >"$scratch/printed"
check "the set has answers with remainders" test -s "$scratch/expected"
check "the printed answers are the set's first 20" cmp -s "$scratch/expected" "$scratch/printed"

for paper in "B5:51[56] x 72[89]" "B4:72[89] x 103[12]" "A3:842 x 1191" "Letter:612 x 792"; do
  "$hissan" print 2-any --paper "${paper%%:*}" --pdf "$pdf" 2>/dev/null
  check "paper ${paper%%:*}" grep -q "^Page size: *${paper#*:}" <(pdfinfo "$pdf")
done

# 80 problems a sheet, every option on, many sheets: still one page each.
run print "＊÷＊" --preset ８０題 --sheets 12 --answers --pdf "$pdf"
check "12 sheets of 80" test "$(pdf_pages "$pdf")" = 12

# An existing file is replaced only by a finished run.
echo "old sheets" >"$pdf"
run print 3/2 --rows 13 --pdf "$pdf"
check "refused run keeps the old file" test "$(cat "$pdf")" = "old sheets"
run print 3/2 --preset 6 --pdf "$pdf"
check "finished run replaces it" test "$(pdf_pages "$pdf")" = 1

# A PDF needs no printing system, not even one that hangs or is missing.
CUPS_SERVER="$scratch/no-such-socket" "$hissan" print 3/2 --pdf "$pdf" >"$scratch/out" 2>"$scratch/err"
check "no printing system: the PDF is still written" test $? -eq 0 -a "$(pdf_pages "$pdf")" = 1

finish
