# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# SIGINT, SIGTERM and SIGHUP in the middle of a long run to a file: the run
# stops after its sheet, says so in one line, ends with 128 + the signal's
# number, leaves the file that was there before as it was and nothing else
# in the folder. (A printer run is interrupted in cli_cups_faults.sh.)
source "$(dirname "$0")/../support/helpers.bash"

# signal | status | output
cases=("INT|130|pdf" "TERM|143|pdf" "HUP|129|pdf" "TERM|143|trace" "INT|130|trace")

for case in "${cases[@]}"; do
  IFS='|' read -r signal want output <<<"$case"
  label="SIG$signal during a $output run"
  dir="$scratch/case"
  rm -rf "$dir" && mkdir "$dir"
  target="$dir/sheets.$output"
  echo "old sheets" >"$target"
  args=(--pdf "$target")
  [[ $output == trace ]] && args=(--trace "$target" --page 4800x6800)
  # The program stops itself after sheet 3 of 200; the signal comes then,
  # and is acted on when it goes on.
  HISSAN_TEST_STOP_AFTER_SHEET=3 "$hissan" print "＊÷＊" --preset ８０題 --sheets 200 "${args[@]}" \
    >"$scratch/out" 2>"$scratch/err" &
  pid=$!
  # Away from ctest's output, which it would otherwise hold open for its minute.
  ( sleep 60; kill -KILL "$pid" ) >/dev/null 2>&1 &
  watchdog=$!
  wait_stopped "$pid" || fail "$label: never stopped after sheet 3"
  kill -"$signal" "$pid"
  kill -CONT "$pid"
  wait "$pid"
  status=$?
  kill "$watchdog" 2>/dev/null
  [[ $status -eq $want ]] || fail "$label: status $status, expected $want"
  [[ $(wc -l <"$scratch/err") -eq 1 ]] || fail "$label: stderr is not one line: $(cat "$scratch/err")"
  grep -q "interrupted by SIG$signal ('$target' was left as it was)" "$scratch/err" ||
    fail "$label: stderr: $(cat "$scratch/err")"
  [[ "$(cat "$target")" == "old sheets" ]] || fail "$label: the old file was changed"
  [[ "$(ls -A "$dir")" == "sheets.$output" ]] || fail "$label: left behind: $(ls -A "$dir")"
done

finish
