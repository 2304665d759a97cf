#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Each command's --help and -h, and the progress line of a print run: on a
# terminal (a pseudo-terminal made by script), never into a file or pipe.
source "$(dirname "$0")/../support/helpers.bash"

# Every command the full help lists answers --help and -h with its own usage.
run --help
commands=$(awk '/^  hissan [a-z]/ { print $2 }' "$scratch/out")
check "the help lists the five commands" test "${commands//$'\n'/ }" = "categories pictures generate print history"
for command in $commands; do
  for flag in --help -h; do
    run "$command" "$flag"
    check "$command $flag: status 0" test "$status" -eq 0
    check "$command $flag: nothing on stderr" test ! -s "$scratch/err"
    check "$command $flag: its usage line" grep -q "^Usage: hissan $command" "$scratch/out"
    check "$command $flag: no other command" test "$(grep -c '^Usage:' "$scratch/out")" -eq 1
    check "$command $flag: the exit statuses" grep -q '^Exit status:' "$scratch/out"
  done
  cp "$scratch/out" "$scratch/usage"
  run help "$command"
  check "help $command is $command --help" cmp -s "$scratch/out" "$scratch/usage"
done
run print 3/2 --sheets 2 --help
check "--help after other words still shows the usage" grep -q -- '--sheets N' "$scratch/out"
check "... and prints nothing" test "$status" -eq 0
run frobnicate --help
check "an unknown command with --help is still unknown" test "$status" -eq 2

# The progress line, with no delay so that even a short run shows it.
export HISSAN_PROGRESS_DELAY=0
print=("$hissan" print 3/2 --sheets 5 --trace "$scratch/t.jsonl" --page 4800x6800)
script -qec "${print[*]}" /dev/null >"$scratch/tty" 2>&1
status=$?
check "on a terminal: the run succeeds" test "$status" -eq 0
check "on a terminal: the progress line counts the sheets" grep -q 'sheet 5 / 5' "$scratch/tty"
check "on a terminal: the line is erased at the end" test "$(tail -c 4 "$scratch/tty" | od -An -c | tr -d ' ')" = '\r033[K'
"${print[@]}" 2>"$scratch/err"
check "into a file: no progress at all" test ! -s "$scratch/err"
"${print[@]}" 2>&1 | cat >"$scratch/piped"
check "into a pipe: no progress at all" test ! -s "$scratch/piped"
finish
