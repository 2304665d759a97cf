# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# print --key: after the sheets, the worked answer key as one more document,
# to a PDF (its pages follow the sheets), to the trace (its own document,
# pages parted by newPage) and to a printer (one more job).
source "$(dirname "$0")/../support/helpers.bash"
command -v pdfinfo >/dev/null || { echo "pdfinfo missing (poppler-utils)" >&2; exit 1; }

# The trace first: it says how many pages the key has.
args=(print "Ⅲ÷Ⅱ" --sheets 2 --answers --seed 5)
run "${args[@]}" --key --trace "$scratch/key.jsonl" --page 4800x6800
check "trace with the key: status 0" test "$status" -eq 0
"$hissan" "${args[@]}" --trace "$scratch/sheets.jsonl" --page 4800x6800 2>/dev/null
sheet_lines=$(wc -l <"$scratch/sheets.jsonl")
check "the sheets' trace is unchanged by the key" \
  cmp -s "$scratch/sheets.jsonl" <(head -n "$sheet_lines" "$scratch/key.jsonl")
tail -n +"$((sheet_lines + 1))" "$scratch/key.jsonl" >"$scratch/key-only.jsonl"
check "then one document titled as the key" \
  test "$(grep '"op":"begin"' "$scratch/key-only.jsonl")" = '{"op":"begin","title":"hissan Ⅲ÷Ⅱ 解答"}'
check "ended" test "$(tail -1 "$scratch/key-only.jsonl")" = '{"op":"end"}'
check "its pages parted by newPage" test "$(grep -c '^{"op":"newPage"}$' "$scratch/key-only.jsonl")" -ge 1
key_pages=$(($(grep -c '^{"op":"newPage"}$' "$scratch/key-only.jsonl") + 1))

# Every problem of the two sheets has its label, in sheet order.
"$hissan" generate 3/2 --seed 5 |
  awk -F, 'NR > 1 && NR <= 41 { printf "%s÷%s＝%s%s\n", $3, $2, $4, ($5 != 0 ? "あまり" $5 : "") }' >"$scratch/expected"
grep -o '"text":"[0-9]*÷[^"]*"' "$scratch/key-only.jsonl" | sed 's/^"text":"//; s/"$//' >"$scratch/labels"
check "the labels are the sheets' 40 problems in order" cmp -s "$scratch/expected" "$scratch/labels"
check "a heading per page" test "$(grep -c '"text":"解答　（Ⅲ÷Ⅱ）　[12]/2' "$scratch/key-only.jsonl")" -eq "$key_pages"

# The PDF: the sheets, then the key's pages, in one file.
run "${args[@]}" --key --pdf "$scratch/key.pdf"
check "PDF with the key: status 0" test "$status" -eq 0
check "PDF pages: 2 sheets + $key_pages key pages" test "$(pdf_pages "$scratch/key.pdf")" -eq $((2 + key_pages))
pdftotext -f 3 -l 3 "$scratch/key.pdf" "$scratch/page3.txt"
check "the key page is headed 解答" grep -q '^解答' "$scratch/page3.txt"
check "the key page has the first problem's label" grep -qF "$(head -1 "$scratch/expected")" "$scratch/page3.txt"
"$hissan" "${args[@]}" --key --no-key --pdf "$scratch/nokey.pdf" 2>/dev/null
check "--no-key after --key: the sheets alone" test "$(pdf_pages "$scratch/nokey.pdf")" -eq 2

run print "Ⅲ÷Ⅱ" --key=yes --pdf "$scratch/bad.pdf"
check "--key takes no value" test "$status" -eq 2

# A printer: one more job, its pages in one PDF out of the cups-pdf queue.
if [[ -n "${HISSAN_TEST_PRINTER:-}" && -n "${HISSAN_CUPS_PDF_DIR:-}" ]]; then
  require_test_printer
  source "$(dirname "$0")/../support/queue_output.bash"
  job_ids "$queue" >"$scratch/jobs"
  run "${args[@]}" --key --printer "$queue"
  check "printer with the key: status 0" test "$status" -eq 0
  mapfile -t jobs < <(jobs_since "$scratch/jobs" "$queue")
  check "three jobs" test "${#jobs[@]}" -eq 3
  check "three jobs came out" wait_for_queue_output "${jobs[@]}"
  pdfs=()
  for id in "${jobs[@]}"; do pdfs+=("$(cups_pdf_of "$id")"); done
  # cups-pdf writes a title's other characters as octal escapes (解答: _350_247_243_347_255_224).
  keyfile="$(printf '%s\n' "${pdfs[@]}" | grep '_350_247_243_347_255_224-job' | head -1)"
  check "the key's job came out under its title" test -n "$keyfile"
  [[ -n "$keyfile" ]] && check "the key's job has its $key_pages pages" test "$(pdf_pages "$keyfile")" -eq "$key_pages"
else
  echo "(no test printer: the printer part is left out)"
fi

finish
