#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes what the release notes (NEWS, its format described there) say in
# the form each reader wants:
#   newest    "VERSION DATE" of the newest release
#   appstream the metainfo's <releases>, each release with its text
#   debian    a Debian changelog, each entry dated with its release day
#             (midnight UTC), never with the day it was built
# Usage: release-notes.sh newest|appstream NEWS
#        release-notes.sh debian NEWS PACKAGE "NAME <ADDRESS>"
set -euo pipefail
usage() { echo "usage: release-notes.sh newest|appstream NEWS | debian NEWS PACKAGE MAINTAINER" >&2; exit 2; }
(($# >= 2)) || usage
mode="$1" notes="$2" package="${3:-}" maintainer="${4:-}"
case "$mode" in
  newest | appstream) ;;
  debian) [[ -n "$package" && -n "$maintainer" ]] || usage ;;
  *) usage ;;
esac
[[ -r "$notes" ]] || { echo "release-notes.sh: cannot read $notes" >&2; exit 1; }

# The notes become a stream of records, one a line, that the writers below
# share: "release VERSION DATE", "para TEXT", "item TEXT", "more TEXT" (a
# line that goes on with the paragraph or item above), "blank".
records() {
  LC_ALL=C.UTF-8 awk -v file="$notes" '
    function bad(why) { printf "%s:%d: %s\n", file, NR, why > "/dev/stderr"; failed = 1; exit 1 }
    /^#/ { next }
    /^[0-9][0-9A-Za-z.+~]* [0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]$/ {
      if (seen && !said) bad("the release above has no text")
      print "release " $1 " " $2; open = ""; seen = 1; said = 0; next
    }
    /^[ \t]*$/ { if (seen) print "blank"; open = ""; next }
    !seen { bad("text before the first \"VERSION YYYY-MM-DD\" line") }
    { said = 1 }
    /^- / { print "item " substr($0, 3); open = "item"; next }
    /^  [^ ]/ { if (open != "item") bad("an indented line that follows no item"); print "more " substr($0, 3); next }
    /^[ \t]/ { bad("an indented line: items go on with two spaces") }
    { print (open == "para" ? "more " : "para ") $0; open = "para" }
    END { if (!failed && !said) { printf "%s: no release, or the last has no text\n", file > "/dev/stderr"; exit 1 } }
  ' "$notes"
}

newest() { records | awk '$1 == "release" && !found++ { print $2, $3 }'; }

# Paragraphs and items of each release as <p> and <ul><li>, their lines
# joined, indented to sit in the metainfo's <component>.
appstream() {
  records | awk '
    function xml(s) { gsub(/&/, "\\&amp;", s); gsub(/</, "\\&lt;", s); gsub(/>/, "\\&gt;", s); return s }
    function close_block() {
      if (block == "para") print "        <p>" xml(text) "</p>"
      if (block == "item") print "          <li>" xml(text) "</li>"
      block = ""
    }
    function close_list() { if (in_list) print "        </ul>"; in_list = 0 }
    function close_release() {
      if (!in_release) return
      close_block(); close_list()
      print "      </description>"
      print "    </release>"
    }
    BEGIN { print "  <releases>" }
    { kind = $1; rest = substr($0, length(kind) + 2) }
    kind == "release" {
      close_release(); in_release = 1
      printf "    <release version=\"%s\" date=\"%s\">\n", $2, $3
      print "      <description>"
      next
    }
    kind == "more" { text = text " " rest; next }
    { close_block() }
    kind == "para" { close_list(); block = "para"; text = rest }
    kind == "item" { if (!in_list) print "        <ul>"; in_list = 1; block = "item"; text = rest }
    END { close_release(); print "  </releases>" }
  '
}

# Each release an entry as dch writes one: its lines indented by two, an
# item's "- " as "* " and its further lines by four, blank lines inside
# kept, the trailer dated with the release day.
debian() {
  records | LC_ALL=C awk -v package="$package" -v maintainer="$maintainer" '
    function trailer() {
      if (!version) return
      command = "date -u -R -d " date
      command | getline stamp
      close(command)
      if (stamp == "") { print "release-notes.sh: not a date: " date > "/dev/stderr"; failed = 1; exit 1 }
      printf "\n -- %s  %s\n", maintainer, stamp
      stamp = ""
    }
    { kind = $1; rest = substr($0, length(kind) + 2) }
    kind == "release" {
      trailer(); if (version) print ""
      version = $2; date = $3; blanks = 0; started = 0
      printf "%s (%s) unstable; urgency=medium\n\n", package, version
      next
    }
    kind == "blank" { blanks++; next }
    {
      if (started && blanks) print ""
      blanks = 0; started = 1
      if (kind == "para") print "  " rest
      if (kind == "item") print "  * " rest
      if (kind == "more") print (block == "item" ? "    " : "  ") rest
      else block = kind
    }
    END { if (!failed) trailer() }
  '
}

"$mode"
