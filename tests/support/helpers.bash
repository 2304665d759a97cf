# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the test scripts (tests/*/*.sh): the program under test, a scratch
# folder and the checks of checks.bash. Sourced, never run on its own.
set -uo pipefail
hissan="${1:?usage: bash $(basename "$0") /path/to/hissan}"
[[ -x "$hissan" ]] || { echo "not executable: $hissan" >&2; exit 1; }
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# Every print to a printer or a PDF is recorded: the history of a test is
# its own, not the user's.
export XDG_STATE_HOME="$scratch/state"
# shellcheck source=checks.bash
source "$(dirname "${BASH_SOURCE[0]}")/checks.bash"

# Runs hissan, keeping stdout, stderr and the exit status. A PDF file that
# a run wrote (--pdf FILE) must hold together as qpdf reads it and carry
# every font it uses.
run() {
  "$hissan" "$@" >"$scratch/out" 2>"$scratch/err"
  status=$?
  local pdf="" i args=("$@")
  for ((i = 0; i < ${#args[@]}; ++i)); do
    case "${args[i]}" in
      --pdf) pdf="${args[i + 1]:-}" ;;
      --pdf=*) pdf="${args[i]#--pdf=}" ;;
    esac
  done
  [[ "$status" -eq 0 && -n "$pdf" && -f "$pdf" ]] && pdf_sound "$pdf"
  return 0
}

# pdf_sound FILE: qpdf finds no fault in it and every font is embedded.
pdf_sound() {
  check "$1: qpdf --check finds no fault" qpdf --check "$1" >/dev/null
  check "$1: every font embedded" test -z "$(pdffonts "$1" 2>/dev/null | awk 'NR > 2 && $(NF - 4) != "yes"')"
}

# wait_stopped PID: waits (bounded) until the process has stopped itself,
# as HISSAN_TEST_STOP_AFTER_SHEET makes it do after that sheet.
wait_stopped() {
  for _ in $(seq 200); do
    [[ "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" == T ]] && return 0
    sleep 0.1
  done
  return 1
}

pdf_pages() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ {print $2}'; }

# Sets queue and out_dir to the CUPS test queue and the folder its PDFs come
# out in, or skips the test when there is none. ./test always provides them
# (scripts/services.sh); only a run outside it, without build/services.env
# sourced, is skipped.
require_test_printer() {
  if [[ -z "${HISSAN_TEST_PRINTER:-}" || -z "${HISSAN_CUPS_PDF_DIR:-}" ]]; then
    echo "SKIPPED: no test printer; run ./test, or scripts/services.sh start and source build/services.env"
    exit 77  # ctest's SKIP_RETURN_CODE: reported as not run, not as passed
  fi
  queue="$HISSAN_TEST_PRINTER"
  out_dir="$HISSAN_CUPS_PDF_DIR"
}

# A small tmpfs of SIZE at DIR (made), unmounted when the test ends; skips
# the test (77) where mounting is not possible (it needs root).
# Usage: mount_small_disk DIR SIZE
mount_small_disk() {
  if [[ $(id -u) -ne 0 ]]; then
    echo "SKIPPED: mounting a small file system needs root"
    exit 77
  fi
  mkdir "$1"
  mount -t tmpfs -o "size=$2,mode=0755" hissan-test "$1" || { echo "SKIPPED: cannot mount a tmpfs"; exit 77; }
  small_disk="$1"
  trap 'umount "$small_disk"; rm -rf "$scratch"' EXIT
}
