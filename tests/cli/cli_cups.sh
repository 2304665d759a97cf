# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# print --printer through CUPS: one titled job per sheet, each coming out of
# the cups-pdf queue that scripts/services.sh sets up; without --printer,
# the user's own default (lpoptions -d). ./test always provides that queue;
# only a run outside it, without build/services.env sourced, is skipped.
source "$(dirname "$0")/../support/helpers.bash"

require_test_printer
check "the test queue is known to CUPS" lpstat -p "$queue" >/dev/null

source "$(dirname "$0")/../support/queue_output.bash"

job_ids "$queue" >"$scratch/jobs"
run print "Ⅲ÷Ⅱ" --sheets 3 --answers --printer "$queue"
check "printer run: status 0" test "$status" -eq 0
check "printer run: quiet" test ! -s "$scratch/err" -a ! -s "$scratch/out"
mapfile -t jobs < <(jobs_since "$scratch/jobs" "$queue")
check "exactly three jobs" test "${#jobs[@]}" -eq 3
check "three PDFs come out within a minute" wait_for_queue_output "${jobs[@]}"

# cups-pdf names each file after its job's title ("hissan Ⅲ÷Ⅱ 2/3", with
# the characters it cannot use in a file name replaced).
new=()
for id in "${jobs[@]}"; do new+=("$(cups_pdf_of "$id")"); done
for s in 1 2 3; do
  file="$(printf '%s\n' "${new[@]}" | grep "hissan.*${s}_3" | head -1)"
  check "job $s/3 came out titled" test -n "$file"
  [[ -n "$file" ]] && check "job $s/3 is one page" test "$(pdf_pages "$file")" = 1
done

# Without an output option, the user's default printer prints. The scheduler
# has no default of its own; the user's is set with lpoptions in a folder of
# this test's (as root, lpoptions writes CUPS_SERVERROOT's file, not HOME's).
user="$scratch/user"
mkdir -p "$user"
as_user() { env -u LPDEST -u PRINTER HOME="$user" CUPS_SERVERROOT="$user" "$@"; }
run_as_user() {
  as_user "$hissan" "$@" >"$scratch/out" 2>"$scratch/err"
  status=$?
}
run_as_user print 2-any
check "no default: status 1" test "$status" -eq 1
check "no default: says so" grep -q "no default printer is set; name one with --printer NAME" "$scratch/err"
check "lpoptions -d sets the user's default" as_user lpoptions -d "$queue" >/dev/null
check "the default lies in the test's own folder" test -s "$user/lpoptions" -o -s "$user/.cups/lpoptions"
check "lpstat sees it" grep -q "destination: $queue\$" <(as_user lpstat -d)
job_ids "$queue" >"$scratch/jobs"
run_as_user print 2-any
check "default printer: status 0" test "$status" -eq 0
mapfile -t jobs < <(jobs_since "$scratch/jobs" "$queue")
check "default printer: exactly one job" test "${#jobs[@]}" -eq 1
check "default printer: one PDF comes out" wait_for_queue_output "${jobs[@]}"

run print 2-any --printer "no-such-$queue"
check "unknown printer refused" test "$status" -eq 2
check "the refusal lists the known printers" grep -q "unknown printer.*$queue" "$scratch/err"

finish
