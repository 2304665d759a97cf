# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What reaches the printer is what the PDF shows. Each seeded run is printed
# once to a queue of the test scheduler and once with --pdf; page by page,
# the documents the jobs were submitted with must render exactly as the
# --pdf pages (every pixel), and what cups-pdf made of them, in job order,
# must look like them once both are shrunk and blurred (cups-pdf draws
# everything again and moves thin lines by a pixel). The queue's driver
# declares the PDF's margins, so that both are laid out on one printable
# area. Two negative controls show that the comparison sees a fault: the
# key page that the printer got before the mend of the PDF writer per job,
# and a page with one digit moved by one digit step.
source "$(dirname "$0")/../support/helpers.bash"
source "$(dirname "$0")/../support/queue_output.bash"
for tool in pdftoppm pdfinfo compare convert lpadmin; do
  command -v "$tool" >/dev/null || PATH="$PATH:/usr/sbin" command -v "$tool" >/dev/null ||
    { echo "$tool missing (scripts/deps.sh test)" >&2; exit 1; }
done
require_test_printer
pages_queue=hissan-pages
add_margin_queue "$pages_queue" || { echo "cannot add the queue $pages_queue" >&2; exit 1; }

dpi=100            # fine comparison: every pixel
coarse_limit=20    # pixels of a half-size page that may differ (see coarsely_apart)

# print_both NAME OUTPUT ARGS...: the run to the queue (its job documents
# rendered as NAME-job-NNN.png; with OUTPUT "cups-pdf" also what cups-pdf
# made of them, NAME-out-NNN.png) and to a PDF (NAME-pdf-NNN.png).
print_both() {
  local name="$1" output="$2" ids id docs=() outs=()
  shift 2
  job_ids "$pages_queue" >"$scratch/before"
  run "$@" --printer "$pages_queue"
  check "$name: printed, status 0" test "$status" -eq 0
  mapfile -t ids < <(jobs_since "$scratch/before" "$pages_queue")
  check "$name: its jobs reached the queue" test "${#ids[@]}" -gt 0
  for id in "${ids[@]}"; do docs+=("$(spooled_document "$id")"); done
  render_pages "${docs[@]}" -- "$scratch/$name-job" "$dpi"
  run "$@" --pdf "$scratch/$name.pdf"
  check "$name: --pdf, status 0" test "$status" -eq 0
  render_pages "$scratch/$name.pdf" -- "$scratch/$name-pdf" "$dpi"
  [[ "$output" == cups-pdf ]] || return 0
  check "$name: its jobs let go" release_jobs "${ids[@]}"
  check "$name: cups-pdf wrote every job" wait_for_queue_output "${ids[@]}"
  for id in "${ids[@]}"; do outs+=("$(cups_pdf_of "$id")"); done
  render_pages "${outs[@]}" -- "$scratch/$name-out" "$dpi"
}

# compare_pages NAME: the job documents' pages against the PDF's, then
# cups-pdf's pages against them.
compare_pages() {
  local name="$1" pages ae page
  pages=$(page_count "$scratch/$name-pdf")
  check "$name: the PDF has pages" test "$pages" -gt 0
  check "$name: the printer got the PDF's $pages pages" test "$(page_count "$scratch/$name-job")" -eq "$pages"
  [[ -f "$scratch/$name-out-001.png" ]] &&
    check "$name: cups-pdf made $pages pages" test "$(page_count "$scratch/$name-out")" -eq "$pages"
  local fine=() coarse=()
  for ((page = 1; page <= pages; ++page)); do
    printf -v n '%03d' "$page"
    [[ -f "$scratch/$name-job-$n.png" ]] || continue
    ae=$(pixels_apart "$scratch/$name-job-$n.png" "$scratch/$name-pdf-$n.png")
    fine+=("$ae")
    check "$name page $page: the job document renders as the PDF's page ($ae pixels apart)" test "$ae" = 0
    [[ -f "$scratch/$name-out-$n.png" ]] || continue
    ae=$(coarsely_apart "$scratch/$name-out-$n.png" "$scratch/$name-pdf-$n.png")
    coarse+=("$ae")
    check "$name page $page: cups-pdf's page looks like it ($ae coarse pixels apart)" test "$ae" -le "$coarse_limit"
  done
  echo "$name: $pages pages; pixels apart ${fine[*]}; cups-pdf, coarsely: ${coarse[*]:--}"
}

# cups-pdf takes seconds a page: it gets the cases of the report that
# found the fault; the job documents of every case are compared.
cases=(
  # name    cups-pdf too?  run
  "key1     cups-pdf  Ⅲ÷Ⅱ --sheets 1 --key --seed 5"
  "grid1x1  cups-pdf  mix --sheets 1 --rows 1 --columns 1 --key --no-name --seed 4"
  "preset6  cups-pdf  facts --sheets 2 --preset 6 --no-illustration --key --seed 8"
  "strip2   -         Ⅲ÷Ⅱ --sheets 2 --answers --seed 5"
  "dense    -         ＊÷＊ --sheets 1 --rows 10 --columns 8 --answers --key --seed 3"
  "drill    -         3/2-1q-k9 --sheets 1 --key --seed 2"
)
for row in "${cases[@]}"; do
  read -r name output args <<<"$row"
  read -r -a args <<<"$args"
  print_both "$name" "$output" print "${args[@]}"
  compare_pages "$name"
done

# Negative control 1: the key page the printer got before each job had a
# PDF writer of its own (the heading and first problem drawn far off): the
# key's job document of the run key1 as that build submitted it to this
# queue.
render_pages "$(dirname "$0")/fixtures/key-before-mend.pdf" -- "$scratch/broken" "$dpi"
ae=$(pixels_apart "$scratch/broken-001.png" "$scratch/key1-pdf-002.png")
check "control: the old broken key page is told apart ($ae pixels)" test "$ae" -gt 0
ae=$(coarsely_apart "$scratch/broken-001.png" "$scratch/key1-pdf-002.png")
check "control: ... coarsely too ($ae pixels)" test "$ae" -gt "$coarse_limit"

# Negative control 2: the key page with its first quotient digit moved one
# digit step to the right, where the trace puts it (600 dpi device pixels
# from the printable area's corner, 1/6 inch in).
run print "Ⅲ÷Ⅱ" --sheets 1 --key --seed 5 --trace "$scratch/key1.jsonl" --page \
  "$(awk -v d=600 'BEGIN { m = d / 6; printf "%dx%d", int(595.2756 * d / 72 + 0.5) - 2 * m, int(841.8898 * d / 72 + 0.5) - 2 * m }')"
check "control: traced" test "$status" -eq 0
# The first picture of the key is the first quotient digit, with nothing to
# its right; the next two are neighbours, a step apart.
read -r left top right bottom step < <(awk '/"title":"hissan Ⅲ÷Ⅱ 解答"/ { key = 1 }
  key && /"op":"picture"/ { match($0, /"left":[0-9]+,"top":[0-9]+,"right":[0-9]+,"bottom":[0-9]+/)
    split(substr($0, RSTART, RLENGTH), f, /[:,]/); n++; l[n] = f[2]; t[n] = f[4]; r[n] = f[6]; b[n] = f[8]
    if (n == 3) { print l[1], t[1], r[1], b[1], l[3] - l[2]; exit } }' "$scratch/key1.jsonl")
check "control: the trace gives the digit and its step" test -n "$step"
scale() { echo $((($1 + 100) * dpi / 600)); }
x=$(scale "$left") y=$(scale "$top") w=$(($(scale "$right") - x + 1)) h=$(($(scale "$bottom") - y + 1))
convert "$scratch/key1-pdf-002.png" \( +clone -crop "${w}x${h}+${x}+${y}" +repage \) \
  -geometry "+$((x + step * dpi / 600))+$y" -composite \
  -fill white -draw "rectangle $x,$y $((x + step * dpi / 600 - 1)),$((y + h - 1))" "$scratch/moved.png"
ae=$(pixels_apart "$scratch/moved.png" "$scratch/key1-job-002.png")
check "control: a digit moved by one step is told apart ($ae pixels)" test "$ae" -gt 0
ae=$(coarsely_apart "$scratch/moved.png" "$scratch/key1-out-002.png")
check "control: ... in cups-pdf's page too ($ae coarse pixels)" test "$ae" -gt "$coarse_limit"

finish
