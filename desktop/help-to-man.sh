#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the man page of hissan from its own --help, so the two never
# disagree. The help's shape is what this reads:
#   first line            "hissan — what it is"           -> NAME
#   lines up to a command the description                 -> DESCRIPTION
#   "  hissan COMMAND ..." a command, and the lines below it: its text, its
#                          options ("--opt ARG   what it does", continued by
#                          deeper lines) and sub-headings  -> SYNOPSIS, COMMANDS
#   "Exit status: ..."    to the end                       -> EXIT STATUS
# Usage: help-to-man.sh HISSAN DATE EXTRA.roff > hissan.1
set -euo pipefail
hissan="$1" date="$2" extra="$3"
version="$("$hissan" --version)"

"$hissan" --help | LC_ALL=C.UTF-8 awk -v date="$date" -v version="$version" '
function roff(s) {
  gsub(/\\/, "\\e", s)
  gsub(/-/, "\\-", s)
  if (s ~ /^[.\x27]/) s = "\\&" s
  return s
}
function indent(s) { match(s, /^ */); return RLENGTH }
function trim(s) { sub(/^ +/, "", s); sub(/ +$/, "", s); return s }
function emit(line) { body[++n] = line }
NR == 1 {
  name = $0
  sub(/ — /, " \\- ", name)
  next
}
/^Exit status:/ { part = "exit" }
part == "exit" { exit_text = exit_text (exit_text == "" ? "" : "\n") roff($0); next }
/^  hissan / {
  command = trim($0)
  synopsis[++commands] = command
  if (in_options) { emit(".RE"); in_options = 0 }
  emit(".TP"); emit(".B " roff(command))
  part = "command"; desc_col = 0
  next
}
part == "" { if ($0 != "") description = description (description == "" ? "" : "\n") roff($0); next }
$0 == "" { next }
# An option: "--name ARG" then two or more spaces and what it does (or, when
# the two are not apart, what it does from the column the last one used).
trim($0) ~ /^-/ {
  line = $0; col = indent(line)
  rest = substr(line, col + 1)
  if (match(rest, /  +/)) {
    term = substr(rest, 1, RSTART - 1); what = substr(rest, RSTART + RLENGTH)
    desc_col = col + RSTART + RLENGTH - 1
  } else if (desc_col > col && length(line) > desc_col) {
    term = trim(substr(line, 1, desc_col)); what = substr(line, desc_col + 1)
  } else {
    term = rest; what = ""
  }
  if (!in_options) { emit(".RS"); in_options = 1 }
  emit(".TP"); emit(".B " roff(term)); if (what != "") emit(roff(what))
  option_col = col
  next
}
# Deeper than the option above: its text goes on.
in_options && indent($0) > option_col + 2 { emit(roff(trim($0))); next }
# A sub-heading among the options, or the text of the command.
in_options && trim($0) ~ /:$/ { emit(".PP"); emit(roff(trim($0))); next }
{ emit(roff(trim($0))) }
END {
  if (in_options) emit(".RE")
  print ".\\\" Made from `hissan --help` by desktop/help-to-man.sh; do not edit."
  print ".TH HISSAN 1 \"" date "\" \"" version "\" \"User Commands\""
  print ".SH NAME"; print name
  print ".SH SYNOPSIS"
  print ".nf"; print ".B hissan"
  for (i = 1; i <= commands; ++i) print ".B " roff(synopsis[i])
  print ".fi"
  print ".SH DESCRIPTION"; print description
  print ".SH COMMANDS"
  for (i = 1; i <= n; ++i) print body[i]
  print ".SH EXIT STATUS"; print exit_text
}'
cat "$extra"
