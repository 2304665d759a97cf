# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's press and its preview's printing put on the printer what
# `hissan print --pdf` puts in a file, page for page: the window runs with a
# seeded problem source (window_to_queue, given as $2) against a queue whose
# driver declares the PDF's margins, and the documents its jobs were
# submitted with are rendered and compared pixel for pixel with the --pdf
# pages of the press's seed. The press sends a job per sheet and one for the
# key; printing from the preview sends the sheets it shows the same way.
source "$(dirname "$0")/../support/helpers.bash"
source "$(dirname "$0")/../support/queue_output.bash"
window="${2:?usage: window_printer_pages.sh HISSAN WINDOW_TO_QUEUE}"
require_test_printer
pages_queue=hissan-window-pages
add_margin_queue "$pages_queue" || { echo "cannot add the queue $pages_queue" >&2; exit 1; }
dpi=100

# window_case NAME MODE JOBS SCRIPT PRINT-ARGS...: the window's run (JOBS
# documents) against the same run of the command line.
window_case() {
  local name="$1" mode="$2" jobs="$3" script="$4" ids id docs=() pages ae fine=()
  shift 4
  job_ids "$pages_queue" >"$scratch/before"
  timeout 120 "$window" "$pages_queue" 5 "$mode" "$script" >"$scratch/out" 2>"$scratch/err"
  status=$?
  check "$name: the window ran its script, status 0 ($(grep -v XDG_RUNTIME "$scratch/err" | head -1))" \
    test "$status" -eq 0
  mapfile -t ids < <(jobs_since "$scratch/before" "$pages_queue")
  for id in "${ids[@]}"; do docs+=("$(spooled_document "$id")"); done
  # The window's source, seeded with 5, drew the press's seed.
  run print "$@" --seed "$(head -1 "$scratch/out")" --pdf "$scratch/$name.pdf"
  check "$name: --pdf, status 0" test "$status" -eq 0
  render_pages "$scratch/$name.pdf" -- "$scratch/$name-pdf" "$dpi"
  pages=$(page_count "$scratch/$name-pdf")
  check "$name: a job per document (${#ids[@]})" test "${#ids[@]}" -eq "$jobs"
  ((${#docs[@]} > 0)) && render_pages "${docs[@]}" -- "$scratch/$name-job" "$dpi"
  check "$name: the printer got the PDF's $pages pages" test "$(page_count "$scratch/$name-job")" -eq "$pages"
  for ((page = 1; page <= pages; ++page)); do
    printf -v n '%03d' "$page"
    [[ -f "$scratch/$name-job-$n.png" ]] || continue
    ae=$(pixels_apart "$scratch/$name-job-$n.png" "$scratch/$name-pdf-$n.png")
    fine+=("$ae")
    check "$name page $page: renders as the PDF's page ($ae pixels apart)" test "$ae" = 0
  done
  echo "$name: ${#ids[@]} jobs, $pages pages; pixels apart ${fine[*]}"
}

# SpinEdit3 sheets, SpinEdit1 rows, SpinEdit2 columns, CheckBox1 the answer
# strip, CheckBox3 the picture; BitBtn21 is Ⅲ÷Ⅱ.
window_case press-key press-key 3 "SpinEdit3=2;BitBtn21;close" "Ⅲ÷Ⅱ" --sheets 2 --key
window_case press-strip press 1 "SpinEdit3=1;SpinEdit1=3;SpinEdit2=2;CheckBox1=1;BitBtn21;close" \
  "Ⅲ÷Ⅱ" --sheets 1 --rows 3 --columns 2 --answers
# The preview's pictures follow from the press's seed too.
window_case preview preview 3 "SpinEdit3=3;BitBtn21>プレビュー;close" "Ⅲ÷Ⅱ" --sheets 3

finish
