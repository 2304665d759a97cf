# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# print to a printer while the printing system fails for real: the private
# scheduler of scripts/services.sh rejects, is paused, loses its queue or
# dies or hangs part-way through a run, or is not there at all. Each case
# must end with its own message, status 1 (2 for a printer name that does
# not exist), and exactly the jobs it reports sent in the scheduler's log.
# Whatever a case breaks is mended after it, and always on exit.
source "$(dirname "$0")/../support/helpers.bash"

require_test_printer
export PATH="$PATH:/usr/sbin:/sbin"
services="$(cd "$(dirname "$0")/../.." && pwd)/scripts/services.sh"
cups_dir="$(dirname "$CUPS_SERVER")"
access_log="$cups_dir/log/access_log"
cupsd_pid() { cat "$cups_dir/cupsd.pid"; }
mend() {
  kill -CONT "$(cupsd_pid)" 2>/dev/null
  "$services" revive >/dev/null
}
trap 'mend; rm -rf "$scratch"' EXIT

sent_jobs() { grep -c 'Send-Document successful-ok' "$access_log" 2>/dev/null; }

# before | after sheet 3 of 20 | status | stderr (extended regex) | jobs
# ("-" where nothing is done; every run prints "Ⅲ÷Ⅱ" to the test queue
# unless the command names another output).
cases=(
  "cupsreject -r 'out of paper' $queue|-|1|is not accepting jobs.*out of paper|0"
  "cupsdisable -r jammed $queue|-|1|printer '$queue' is stopped.*jammed|0"
  "-|lpadmin -x $queue|1|printer '$queue' does not exist.*3 / 20 sheets reached the printer|3"
  "-|cupsreject $queue|1|is not accepting jobs.*3 / 20 sheets reached the printer|3"
  "-|kill \$(cupsd_pid); sleep 0.5|1|printing system \\(CUPS\\) went away during the run.*3 / 20 sheets|3"
  "kill -STOP \$(cupsd_pid)|-|1|printing system \\(CUPS\\) does not answer.*no answer within ${HISSAN_TEST_CUPS_ANSWER_SECONDS:-10} seconds|0"
  "-|kill -STOP \$(cupsd_pid)|1|does not answer.*3 / 20 sheets reached the printer|3"
  "-|kill -TERM \$hissan_pid|143|interrupted by SIGTERM; 3 / 20 sheets reached the printer|3"
  "lpadmin -x $queue|-|1|no printer is installed|0"
  "export CUPS_SERVER=$scratch/no-socket|-|1|printing system \\(CUPS\\) is not running|0"
  "export CUPS_SERVER=$scratch/no-socket; default=1|-|1|printing system \\(CUPS\\) is not running|0"
  "printer=no-such-$queue|-|2|unknown printer 'no-such-$queue'; printers: .*$queue|0"
)

for case in "${cases[@]}"; do
  IFS='|' read -r before after want_status want_err want_jobs <<<"$case"
  label="before: $before; after sheet 3: $after"
  (
    printer="$queue" default=0
    [[ "$before" == - ]] || eval "$before"
    target=(--printer "$printer")
    ((default)) && target=()
    sheets=3
    [[ "$after" == - ]] || sheets=20
    jobs_before=$(sent_jobs)
    started=$SECONDS
    HISSAN_TEST_STOP_AFTER_SHEET=$([[ "$after" == - ]] && echo 0 || echo 3) \
      "$hissan" print "Ⅲ÷Ⅱ" --sheets "$sheets" "${target[@]}" >"$scratch/out" 2>"$scratch/err" &
    hissan_pid=$!
    # Away from ctest's output, which it would otherwise hold open for its minute.
    ( sleep 60; kill -KILL "$hissan_pid" ) >/dev/null 2>&1 &
    watchdog=$!
    if [[ "$after" != - ]]; then
      if wait_stopped "$hissan_pid"; then eval "$after"; else echo "never stopped after sheet 3" >>"$scratch/err"; fi
      kill -CONT "$hissan_pid" 2>/dev/null
    fi
    wait "$hissan_pid"
    status=$?
    took=$((SECONDS - started))
    kill "$watchdog" 2>/dev/null
    kill -CONT "$(cupsd_pid)" 2>/dev/null
    sleep 0.3  # the scheduler writes its log when it runs again
    [[ $status -eq $want_status ]] || fail "$label: status $status, expected $want_status"
    [[ $(wc -l <"$scratch/err") -eq 1 ]] || fail "$label: stderr is not one line: $(cat "$scratch/err")"
    grep -qE -- "$want_err" "$scratch/err" || fail "$label: stderr lacks /$want_err/: $(cat "$scratch/err")"
    ((took < 30)) || fail "$label: took $took s"
    jobs=$(($(sent_jobs) - jobs_before))
    [[ $jobs -eq $want_jobs ]] || fail "$label: $jobs jobs reached the queue, expected $want_jobs"
    exit "$failures"
  ) || failures=$((failures + 1))
  mend
done

# Mended: the queue prints again.
run print 2-any --printer "$queue"
check "after all that, printing works again" test "$status" -eq 0 -a ! -s "$scratch/err"
finish
