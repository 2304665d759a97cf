#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition's figures (bench/web_bench.mjs): the page ready in
# chromium, firefox-esr and WebKitGTK, the rest in headless chromium or
# firefox: builds build/web/hissan.html and puppeteer-core (tests/web) when
# missing.
#   bench/web_bench.sh [rounds] [chromium|firefox]   (default 7, chromium)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/build.sh" web
if [[ ! -f "$here/tests/web/node_modules/.package-lock.json" ]]; then
  (cd "$here/tests/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts --loglevel=error >/dev/null)
fi
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
node "$here/bench/web_bench.mjs" "$here/build/web/hissan.html" "${1:-7}" "${2:-chromium}"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
