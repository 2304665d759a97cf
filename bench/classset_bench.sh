#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Class-set benchmark: 30 sheets of 20 three-digit ÷ one-digit problems with
# answers, one PDF, made by hissan and by three LaTeX long-division packages
# (xlop, longdivision, musikui) typesetting the same 600 problems, 20 to a
# page. Whole processes, timed from outside, taken in turns within each
# round so that every round gives paired ratios under the same load.
# Prints per tool the median and min–max, and per round hissan ÷ the fastest
# LaTeX package of that round (median and min–max of those ratios); then the
# same for one sheet (its first 20 problems, one page), where starting the
# program weighs most.
#   bench/classset_bench.sh [path/to/hissan] [rounds]   (default build/release/hissan, 11)
# Goals: hissan <= 0.10 x the fastest LaTeX package for the class set,
# <= 0.20 x for one sheet.
# Installs texlive-latex-base, -science, -plain-generic, -games when missing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
hissan="$(realpath "${1:-$here/build/release/hissan}")"
rounds="${2:-11}"
[[ -x "$hissan" ]] || { echo "classset_bench: no program at $hissan (build it first)" >&2; exit 1; }
source "$here/bench/timing.sh"

tex_packages=(texlive-latex-base texlive-science texlive-plain-generic texlive-games)
missing=()
for p in "${tex_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=()
  [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  echo "classset_bench: installing ${missing[*]} (once)" >&2
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq >/dev/null
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

class_set_problems "$hissan" problems.csv || exit 1

# One LaTeX document per package and set: a page of 4 x 5 problems per sheet.
# $1: package, $2: awk body printing one problem from $1 (divisor), $2
# (dividend); the set's problems come from problems$SET.csv into
# sheets$SET-<package>.tex.
write_tex() {
  local package="$1" body="$2"
  awk -F, -v package="$package" '
    function cells(n,   s, i) { s = ""; for (i = 1; i <= length(n); i++) s = s (i > 1 ? "&" : "") substr(n, i, 1); return s }
    BEGIN {
      print "\\documentclass{article}\\usepackage{" package "}"
      print "\\pagestyle{empty}\\setlength{\\tabcolsep}{4pt}\\begin{document}\\footnotesize"
    }
    NR == 1 { next }
    {
      k = NR - 2
      if (k % 20 == 0) { if (k > 0) print "\\end{tabular}\\newpage"; print "\\begin{tabular}{lllll}" }
      else if (k % 5 == 0) print "\\\\[2ex]"
      else print "&"
      '"$body"'
    }
    END { print "\\end{tabular}\\end{document}" }' "problems$set.csv" >"sheets$set-$package.tex"
}
# write_all: the three packages' documents of the set $set.
write_all() {
write_tex xlop 'print "\\opidiv{" $2 "}{" $1 "}"'
write_tex longdivision 'print "\\intlongdivision{" $2 "}{" $1 "}"'
# musikui lays out only what it is given: the working is worked out here,
# a product and a difference line for every non-zero quotient digit.
write_tex musikui '
      v = $1; n = $2; len = length(n); cur = 0; q = ""; steps = ""; first = 1
      for (i = 1; i <= len; i++) {
        cur = cur * 10 + substr(n, i, 1); d = int(cur / v)
        if (q == "" && d == 0) continue
        q = q d
        if (d == 0) continue
        if (!first) steps = steps "\\musi{" cells(cur) "}{" len - i "}"
        steps = steps "\\musi{" cells(d * v) "}{" len - i "}\\sen"
        cur -= d * v; first = 0
      }
      print "\\begin{musikui}\\wari{" cells(n) "}{" cells(v) "}{" cells(q) "}" steps "\\musi{" cells(cur) "}{0}\\end{musikui}"'
}
set=""
write_all
# One sheet: the header and the first 20 problems.
head -21 problems.csv >problems-one.csv
set=-one
write_all

run_hissan() {
  local sheets=30
  [[ -z "$set" ]] || sheets=1
  "$hissan" print --problems "problems$set.csv" --sheets "$sheets" --rows 4 --columns 5 --answers --seed 1 \
    --pdf "hissan$set.pdf"
}
# The documents are not named after the packages: xlop.sty reads a file xlop.tex.
run_latex() { pdflatex -interaction=batchmode -halt-on-error "sheets$set-$1.tex" >/dev/null; }

# measure TITLE GOAL: the set $set timed in $rounds rounds, hissan and the
# three packages in turns; a first, untimed pass checks that every tool works
# and warms the caches.
measure() {
  local title="$1" goal="$2" r p t best tool fastest
  run_hissan
  for p in xlop longdivision musikui; do
    run_latex "$p" || { echo "classset_bench: $p failed, see its log:" >&2; tail -20 "sheets$set-$p.log" >&2; exit 1; }
  done
  echo "$title; $rounds rounds"
  printf 'pages: hissan %s, xlop %s, longdivision %s, musikui %s\n' "$(pages "hissan$set.pdf")" \
    "$(pages "sheets$set-xlop.pdf")" "$(pages "sheets$set-longdivision.pdf")" "$(pages "sheets$set-musikui.pdf")"
  load_note
  local -A ms=()
  local ratios=()
  for ((r = 0; r < rounds; r++)); do
    ms[hissan]+=" $(time_ms run_hissan)"
    best=""
    for p in xlop longdivision musikui; do
      t="$(time_ms run_latex "$p")"
      ms[$p]+=" $t"
      best="$(awk -v a="$best" -v b="$t" 'BEGIN { print (a == "" || b < a) ? b : a }')"
    done
    ratios+=("$(awk -v h="${ms[hissan]##* }" -v b="$best" 'BEGIN { printf "%.4f", h / b }')")
  done
  printf '%-14s %9s %9s %9s  (ms, whole process)\n' tool median min max
  for tool in hissan xlop longdivision musikui; do
    # shellcheck disable=SC2086
    printf '%-14s %s\n' "$tool" "$(summary ${ms[$tool]})"
  done
  fastest="$(for p in xlop longdivision musikui; do echo "$(median ${ms[$p]}) $p"; done | sort -n | head -1 | cut -d' ' -f2)"
  echo "fastest LaTeX package (median): $fastest"
  printf 'hissan / fastest LaTeX of the same round: %s  (goal <= %s)\n' "$(summary_ratio "${ratios[@]}")" "$goal"
  load_note
}
pages() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ { print $2 }'; }

set=""
measure "class set: 30 sheets x 20 problems (3-3q-any, seeds 1 and 2), answers on, one PDF" 0.10
echo
set=-one
measure "one sheet: its first 20 problems, answers on, one page" 0.20
