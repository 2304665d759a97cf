# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window end to end on a real print system: the program starts with its
# window, a HISSAN_AUTOPRESS script sets 3 sheets, presses "Ⅲ÷Ⅱ" and closes
# it. Three jobs must reach CUPS, three one-page PDFs come out of the
# cups-pdf queue (the user's default, set with lpoptions -d in a HOME of the
# test's own; the scheduler has no default), and
# in the job files CUPS spooled each digit picture is stored once, however
# often it is drawn. Skipped only outside ./test, without a test printer.
source "$(dirname "$0")/../support/helpers.bash"

require_test_printer
source "$(dirname "$0")/../support/queue_output.bash"

job_ids "$queue" >"$scratch/jobs-before"

# As root lpoptions writes CUPS_SERVERROOT's file: both point at the test's.
user="$scratch/user"
mkdir -p "$user"
as_user() { env -u LPDEST -u PRINTER HOME="$user" CUPS_SERVERROOT="$user" "$@"; }
check "the user's default is set" as_user lpoptions -d "$queue" >/dev/null
HISSAN_AUTOPRESS="SpinEdit3=3;BitBtn21;close" QT_QPA_PLATFORM=offscreen \
  as_user timeout 120 "$hissan" >"$scratch/out" 2>"$scratch/err"
status=$?
check "the window ran the script and closed: status 0" test "$status" -eq 0
grep -v "XDG_RUNTIME_DIR" "$scratch/err" >"$scratch/err-rest"
check "nothing said on stderr" test ! -s "$scratch/err-rest"

mapfile -t jobs < <(jobs_since "$scratch/jobs-before" "$queue")
check "three jobs reached CUPS" test "${#jobs[@]}" -eq 3
check "three PDFs came out" wait_for_queue_output "${jobs[@]}"
pdfs=()
for id in "${jobs[@]}"; do pdfs+=("$(cups_pdf_of "$id")"); done
for s in 1 2 3; do
  file="$(printf '%s\n' "${pdfs[@]}" | grep "hissan.*${s}_3" | head -1)"
  check "sheet $s/3 came out under its title" test -n "$file"
  [[ -n "$file" ]] && check "sheet $s/3 is one page" test "$(pdf_pages "$file")" = 1
done

# The job file as Qt wrote it: every picture one image object, drawn by
# reference; two objects with the same pixels would be a picture stored twice.
for id in "${jobs[@]}"; do
  spooled="$(spooled_document "$id")"
  check "job $id: its file is in the spool" test -r "$spooled"
  [[ -r "$spooled" ]] || continue
  pdfimages -list "$spooled" | awk 'NR > 2 { print $11, $4 "x" $5 }' >"$scratch/uses"
  uses=$(wc -l <"$scratch/uses")
  objects=$(cut -d' ' -f1 "$scratch/uses" | sort -u | wc -l)
  check "job $id: the digits are drawn ($uses uses)" test "$uses" -ge 20
  check "job $id: pictures are reused, not repeated ($objects objects)" test "$objects" -lt "$uses"
  check "job $id: the file holds no other images" test "$(grep -acE '/Subtype ?/Image' "$spooled")" -eq "$objects"
  check "job $id: digits at full resolution" grep -q ' 303x426$' "$scratch/uses"
  rm -rf "$scratch/img" && mkdir "$scratch/img"
  pdfimages -png "$spooled" "$scratch/img/i"
  # Use n of the listing is image file n: pair each object with its pixels.
  paste -d' ' <(cut -d' ' -f1 "$scratch/uses") <(ls "$scratch/img" | sort | while read -r f; do
    md5sum "$scratch/img/$f" | cut -d' ' -f1; done) | sort -u >"$scratch/pairs"
  twice=$(cut -d' ' -f2 "$scratch/pairs" | sort | uniq -d | wc -l)
  check "job $id: every picture stored once" test "$twice" -eq 0
done

finish
