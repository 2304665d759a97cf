#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages hissan needs, once. Quiet when all are there.
# Usage: scripts/deps.sh run|test
set -euo pipefail

run_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev qt6-base-dev-tools libqt6svg6 qt6-qpa-plugins qt6-tools-dev qt6-l10n-tools
  libgtest-dev libgmock-dev
  fonts-klee fonts-ipafont-gothic fonts-ipafont-mincho fonts-ipaexfont-gothic fonts-rocknroll
  cups-client libcups2-dev libqpdf-dev
  qt6-translations-l10n
  # The PDF writer: the face subset with fonttools and the illustrations
  # turned into PDF forms by librsvg and libqpdf (pikepdf), at build time;
  # HarfBuzz subsets an installed face for a character the sheets' lack.
  python3-fonttools python3-pikepdf librsvg2-bin libharfbuzz-dev zlib1g-dev libfontconfig-dev
)
test_packages=(
  cups cups-bsd printer-driver-cups-pdf xvfb xauth x11-apps poppler-utils imagemagick time
  desktop-file-utils appstream reuse dpkg-dev file lintian
  clang libc++-dev libc++abi-dev googletest
  # The browser edition (scripts/build.sh web) and its tests: emscripten
  # needs node-acorn, found through NODE_PATH=/usr/share/nodejs (build.sh
  # sets it); the page's fonts are subset with fonttools; puppeteer-core
  # (npm, tests/web/package-lock.json) drives Debian's chromium and, over
  # WebDriver BiDi, firefox-esr; WebKitWebDriver drives WebKitGTK's
  # MiniBrowser under Xvfb. The served folder's icons are drawn by
  # rsvg-convert (librsvg2-bin, above).
  emscripten node-acorn python3-brotli chromium firefox-esr webkit2gtk-driver
  # Every PDF a test writes is checked by qpdf; the page compresses its
  # PDFs with Debian's port of zlib to JavaScript.
  qpdf node-pako
)

wanted=("${run_packages[@]}")
if [[ "${1:-run}" == test ]]; then
  wanted+=("${test_packages[@]}")
  # A node from elsewhere brings its own npm, and Debian's npm cannot be
  # installed beside it: ask for Debian's only where there is none.
  command -v npm >/dev/null || wanted+=(npm)
fi

missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "hissan: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq >/dev/null
"${sudo[@]}" apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}" >/dev/null
