#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion, asked as bash asks it: the commands, each command's
# options, the category ids, the values of --paper and --preset, file names.
# Usage: completion.sh HISSAN COMPLETION_FILE
source "$(dirname "$0")/../support/helpers.bash"
export LC_ALL=C
# shellcheck disable=SC1090
source "${2:?}"

# complete WORD...: what the completion offers for the last word.
complete_words() {
  COMP_WORDS=("$hissan" "$@")
  COMP_CWORD=$#
  _hissan
  ((${#COMPREPLY[@]} == 0)) || printf '%s\n' "${COMPREPLY[@]}" | sort
}
expect() {
  local what="$1" expected="$2"
  shift 2
  local got
  got="$(complete_words "$@" | tr '\n' ' ')"
  [[ "$got" == "$expected" ]] || fail "$what: got '$got', expected '$expected'"
}

expect "the commands" "--help --version categories generate help history pictures print " ""
expect "a command by its start" "pictures print " p
expect "help names the commands" "categories generate history pictures print " help ""
expect "print's options by their start" "--page --paper " print 3/2 --pa
expect "generate's options" "--help --seed " generate 3/2 --
expect "the papers" "A3 A4 B4 B5 Letter " print 3/2 --pdf x.pdf --paper ""
expect "the presets by number" "20 24 " print 3/2 --preset 2
expect "a count is not guessed" "" print 3/2 --sheets ""
expect "nor a code" "" print --again ""
ids="$("$hissan" categories | cut -f1 | sort | tr '\n' ' ')"
expect "the category ids" "$ids" print ""
expect "ids by their start" "4/1 4/2 4/3 " generate 4/
touch "$scratch/sheets-a.pdf" "$scratch/sheets-b.pdf"
expect "file names after --pdf" "$scratch/sheets-a.pdf $scratch/sheets-b.pdf " print 3/2 --pdf "$scratch/sheets-"
# Options that others add to the help are offered without touching this file.
print_options="$({ echo --help; "$hissan" print --help | grep -oE -- '--[a-z][a-z-]*'; } | sort -u | tr '\n' ' ')"
expect "every option of print's help" "$print_options" print 3/2 --
finish
