# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What reached a queue of the test scheduler (scripts/services.sh): the jobs
# in the order they came, the documents they were submitted with (kept in
# the spool, PreserveJobFiles) and what cups-pdf made of them, and the page
# pictures to compare them by. Sourced after helpers.bash, with queue and
# out_dir set (require_test_printer).

# The private scheduler keeps its spool beside its socket.
spool=/var/spool/cups
[[ "${CUPS_SERVER:-}" == /* ]] && spool="$(dirname "$CUPS_SERVER")/spool"

# job_ids QUEUE: the ids of every job the queue has had, oldest first.
job_ids() { lpstat -W all -o "$1" 2>/dev/null | awk '{ n = split($1, p, "-"); print p[n] }' | sort -n; }

# jobs_since FILE QUEUE: the ids of the jobs the queue got since job_ids
# was written to FILE, in order. (Not comm: the ids are in numeric order,
# which is not comm's once they gain a digit.)
jobs_since() { awk 'FILENAME == ARGV[1] { seen[$1]; next } !($1 in seen)' "$1" <(job_ids "$2"); }

# release_jobs ID...: lets held jobs print.
release_jobs() {
  local id
  for id in "$@"; do lp -i "$id" -H resume >/dev/null || return 1; done
}

# spooled_document ID: the document the job was submitted with.
spooled_document() { printf '%s/d%05d-001' "$spool" "$1"; }

# cups_pdf_of ID: the PDF cups-pdf wrote for the job (its name ends in the id).
cups_pdf_of() { find "$out_dir" -maxdepth 1 -name "*-job_$1.pdf" | head -1; }

# wait_for_queue_output ID...: waits (bounded, a minute) until cups-pdf has
# written a complete PDF for each job; false when one is missing then.
wait_for_queue_output() {
  local id file missing
  for _ in $(seq 240); do
    missing=0
    for id in "$@"; do
      file="$(cups_pdf_of "$id")"
      [[ -n "$file" ]] && pdfinfo "$file" >/dev/null 2>&1 || missing=1
    done
    ((missing == 0)) && return 0
    sleep 0.25
  done
  return 1
}

# render_pages PDF... -- PREFIX DPI: renders the pages of the PDFs in turn
# as PREFIX-001.png, PREFIX-002.png, ... (grey, DPI dots per inch), each
# PDF checked as pdf_sound checks it.
render_pages() {
  local pdfs=() prefix dpi n=0 page
  while [[ "$1" != -- ]]; do pdfs+=("$1"); shift; done
  prefix="$2" dpi="$3"
  rm -f "$prefix"-*.png "$prefix".part-*.png
  for pdf in "${pdfs[@]}"; do
    pdf_sound "$pdf"
    # cups-pdf's fonts make poppler warn about their glyphs' boxes.
    pdftoppm -r "$dpi" -gray -png "$pdf" "$prefix.part" 2>/dev/null
    for page in $(ls "$prefix".part-*.png 2>/dev/null | sort -V); do
      n=$((n + 1))
      mv "$page" "$(printf '%s-%03d.png' "$prefix" "$n")"
    done
  done
}

# page_count PREFIX: how many pages render_pages made.
page_count() { find "$(dirname "$1")" -maxdepth 1 -name "$(basename "$1")-*.png" | wc -l; }

# pixels_apart A B: how many pixels of two pictures differ (ImageMagick's
# AE); the pictures must have one size.
pixels_apart() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

# coarsely_apart A B: how many pixels differ by more than a fifth of black
# once both are shrunk to half and blurred a little: a renderer that draws
# everything again and moves a thin line by a pixel stays near 0, a digit
# out of place does not (at 100 dpi: cups-pdf's pages 0, one digit moved by
# one step about 90).
coarsely_apart() {
  convert "$1" -resize 50% -blur 0x1 "$scratch/coarse-a.png"
  convert "$2" -resize 50% -blur 0x1 "$scratch/coarse-b.png"
  compare -metric AE -fuzz 20% "$scratch/coarse-a.png" "$scratch/coarse-b.png" null: 2>&1 || true
}

# add_margin_queue NAME: a queue like the test queue (the same cups-pdf
# instance) whose driver declares on every paper the margins of the
# program's PDFs (1/6 inch, 12 points), so that its jobs are laid out on
# the printable area of a --pdf page. (The test queue's driver declares
# none; Qt then keeps its own default of 10 points.) Its jobs are held:
# their documents are in the spool at once, and cups-pdf, which takes
# seconds a page, gets only those released (release_jobs). Removed on exit.
add_margin_queue() {
  local name="$1" device
  device="$(lpstat -v "$queue" | sed 's/^device for [^:]*: //')"
  sed -E 's|^(\*ImageableArea [^:]+: )"0 0 ([0-9]+) ([0-9]+)"$|printf "%s\\"12 12 %d %d\\"\\n" "\1" $((\2 - 12)) $((\3 - 12))|e' \
    /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd >"$scratch/margins.ppd"
  grep -q '^\*ImageableArea A4/A4: "12 12 583 830"$' "$scratch/margins.ppd" || return 1
  PATH="$PATH:/usr/sbin" lpadmin -p "$name" -E -v "$device" -P "$scratch/margins.ppd" 2>/dev/null || return 1
  PATH="$PATH:/usr/sbin" lpadmin -p "$name" -o job-hold-until-default=indefinite || return 1
  PATH="$PATH:/usr/sbin" cupsenable "$name" && PATH="$PATH:/usr/sbin" cupsaccept "$name"
  trap 'PATH="$PATH:/usr/sbin" lpadmin -x "'"$name"'" 2>/dev/null; rm -rf "$scratch"' EXIT
}
