# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the test scripts (tests/*/*.sh): the program under test, a scratch
# folder and a failure counter. Sourced, never run on its own.
set -uo pipefail
hissan="${1:?usage: bash $(basename "$0") /path/to/hissan}"
[[ -x "$hissan" ]] || { echo "not executable: $hissan" >&2; exit 1; }
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# check DESCRIPTION COMMAND...: the command must succeed.
check() {
  local what="$1"
  shift
  "$@" || fail "$what"
}

# check_not DESCRIPTION COMMAND...: the command must fail.
check_not() {
  local what="$1"
  shift
  if "$@"; then fail "$what"; fi
}

finish() {
  if ((failures > 0)); then
    echo "$failures failure(s)" >&2
    exit 1
  fi
  echo "all passed"
}

# Runs hissan, keeping stdout, stderr and the exit status.
run() {
  "$hissan" "$@" >"$scratch/out" 2>"$scratch/err"
  status=$?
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
