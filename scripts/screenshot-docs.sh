#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the screenshots of docs/ (shown by the README and the metainfo):
# the window, the preview of a set, and the print dialog, all under LANG=C
# to show that Qt's dialogs speak Japanese whatever the locale. The print
# dialog lists the test scheduler's printer (scripts/services.sh).
# Usage: scripts/screenshot-docs.sh [path/to/hissan]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${1:-}"
if [[ -z "$bin" ]]; then
  "$here/scripts/build.sh" release hissan
  bin="$here/build/release/hissan"
fi
export LANG=C LC_ALL=C
trap '"$here/scripts/services.sh" stop' EXIT
"$here/scripts/services.sh" start
# shellcheck disable=SC1091
source "$here/build/services.env"
export PRINTER="$HISSAN_TEST_PRINTER"  # the dialog shows the test queue, as a user's default

shoot() { "$here/scripts/screenshot-window.sh" "$@"; }
shoot "$bin" "$here/docs/window.png"
shoot --window "プレビュー" --press "SpinEdit3=3;CheckBox1=1;BitBtn21>プレビュー" "$bin" "$here/docs/preview.png"
shoot --window "印刷" --press "BitBtn1" "$bin" "$here/docs/print-dialog.png"
