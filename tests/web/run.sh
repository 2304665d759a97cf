#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition's tests, each engine a test of its own so that they run
# side by side on one build of the page:
#   run.sh page             builds build/web (incrementally) and puppeteer-core
#                           from the lock file into tests/web/node_modules
#                           (no browser downloaded); checks the page's fonts
#   run.sh ENGINE HISSAN    web_test.mjs in chromium, firefox or webkit,
#                           against the desktop program given
#   run.sh print HISSAN     print_test.mjs: the first press and the preview's
#                           印刷 printed to a file by chromium (with a window,
#                           under Xvfb) and firefox
#   run.sh served           served_test.mjs: build/web/hissan/ from a
#                           loopback web server, then offline, in chromium
# Exit 77 (skipped) only when the engine cannot start.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
html="$root/build/web/hissan.html"
what="${1:?usage: run.sh page | served | chromium|firefox|webkit|print HISSAN}"

if [[ "$what" == page ]]; then
  "$root/scripts/build.sh" web
  if [[ ! -f "$here/node_modules/.package-lock.json" || "$here/package-lock.json" -nt "$here/node_modules/.package-lock.json" ]]; then
    (cd "$here" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts --loglevel=error >/dev/null)
  fi
  exec /usr/bin/python3 "$here/font_subset_test.py" "$root" "$html"
fi
if [[ "$what" == served ]]; then
  exec node "$here/served_test.mjs" "$root/build/web/hissan"
fi

hissan="${2:?usage: run.sh $what HISSAN}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
case "$what" in
  print) xvfb-run -a -s "-screen 0 1280x1024x24" node "$here/print_test.mjs" "$html" "$hissan" "$work" ;;
  *)     node "$here/web_test.mjs" "$what" "$html" "$hissan" "$work" ;;
esac
