#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition in headless chromium (web_test.mjs), and its first
# press printed by chromium with a window under Xvfb (print_test.mjs),
# against the desktop program given: builds build/web/hissan.html
# (incrementally) and puppeteer-core from the lock file into
# tests/web/node_modules, which downloads no browser. Exit 77 (skipped) only
# when chromium cannot start.
# Usage: tests/web/run.sh HISSAN_BINARY
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
hissan="${1:?usage: run.sh HISSAN_BINARY}"

"$root/scripts/build.sh" web
if [[ ! -f "$here/node_modules/.package-lock.json" || "$here/package-lock.json" -nt "$here/node_modules/.package-lock.json" ]]; then
  (cd "$here" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts --loglevel=error >/dev/null)
fi
/usr/bin/python3 "$here/font_subset_test.py" "$root" "$root/build/web/hissan.html"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
node "$here/web_test.mjs" "$root/build/web/hissan.html" "$hissan" "$work"
mkdir "$work/print"
xvfb-run -a -s "-screen 0 1280x1024x24" node "$here/print_test.mjs" "$root/build/web/hissan.html" "$hissan" "$work/print"
