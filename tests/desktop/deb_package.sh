#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, for real: builds it from the build tree (CPack),
# has lintian check it, installs it with apt, runs and checks what it
# installed, removes it again and checks that nothing of it is left. Needs
# root (skipped otherwise).
# However it ends, the package does not stay installed.
# Usage: deb_package.sh BUILD_DIR APP_ID
set -uo pipefail
build="${1:?usage: deb_package.sh BUILD_DIR APP_ID}" id="${2:?}"
if [[ $(id -u) -ne 0 ]]; then
  echo "SKIPPED: installing a package needs root"
  exit 77
fi
installed() { dpkg-query -W -f='${Status}' hissan 2>/dev/null | grep -q "install ok installed"; }
if installed; then
  echo "FAIL: a package hissan is installed on this machine already; this test does not touch it" >&2
  exit 1
fi
apt=(apt-get -y -qq -o DPkg::Lock::Timeout=600)
export DEBIAN_FRONTEND=noninteractive
scratch="$(mktemp -d)"
ours=0  # set once apt may have installed the package
cleanup() {
  if ((ours)) && dpkg-query -W hissan >/dev/null 2>&1; then "${apt[@]}" purge hissan >/dev/null 2>&1; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
# shellcheck source=../support/checks.bash
source "$(dirname "$0")/../support/checks.bash"
quiet() {
  local out
  out="$("$@" 2>&1)" || { echo "$out" >&2; return 1; }
}

# Build.
quiet cpack -G DEB -B "$scratch/package" --config "$build/CPackConfig.cmake" || { fail "cpack"; exit 1; }
debs=("$scratch"/package/hissan_*.deb)
deb="${debs[0]}"
[[ -f "$deb" ]] || { fail "cpack made no .deb"; exit 1; }
depends="$(dpkg-deb -f "$deb" Depends)"
for package in fonts-klee fonts-ipafont-gothic fonts-ipafont-mincho fonts-rocknroll qt6-translations-l10n \
  libqt6widgets6 libqt6printsupport6 libqt6svg6 libc6; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "the package depends on $package (Depends: $depends)"
done
# Debian's own checker: the package as Debian expects one. Only its status
# counts; as root it also warns on stderr that it runs as root.
if command -v lintian >/dev/null; then
  check "lintian finds no error or warning" quiet lintian --fail-on error,warning "$deb"
else
  fail "lintian is missing (scripts/deps.sh test installs it)"
fi

# Install, as a user would.
ours=1
quiet "${apt[@]}" install "$deb" || { fail "apt-get install"; exit 1; }
dpkg -L hissan | sort >"$scratch/files"

check "hissan is on the PATH at /usr/bin" test "$(command -v hissan)" = /usr/bin/hissan
check "the installed --version" test "$(/usr/bin/hissan --version)" = "hissan $(dpkg-deb -f "$deb" Version)"
(cd "$scratch" && XDG_STATE_HOME="$scratch/state" quiet /usr/bin/hissan print 3/2 --sheets 2 --answers --pdf sheets.pdf) || fail "the installed program prints to PDF"
check "the PDF has a page per sheet" test "$(pdfinfo "$scratch/sheets.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')" = 2
check "the installed window opens and closes" quiet env QT_QPA_PLATFORM=offscreen HISSAN_AUTOPRESS=close /usr/bin/hissan
check "the installed desktop entry is valid" quiet desktop-file-validate "/usr/share/applications/$id.desktop"
check "the installed metainfo is valid" quiet appstreamcli validate --no-net "/usr/share/metainfo/$id.metainfo.xml"
for icon in "scalable/apps/$id.svg" "48x48/apps/$id.png" "256x256/apps/$id.png"; do
  check "the icon $icon is in the theme" grep -qx "/usr/share/icons/hicolor/$icon" "$scratch/files"
done
for file in /usr/share/man/man1/hissan.1.gz /usr/share/bash-completion/completions/hissan /usr/share/doc/hissan/copyright \
  /usr/share/doc/hissan/changelog.gz; do
  check "the package has $file" grep -qx "$file" "$scratch/files"
done

# Remove, and find nothing of it left: no file, and no folder but those
# that other packages own or that hold other things.
quiet "${apt[@]}" purge hissan || fail "apt-get purge"
check "the package is gone" test -z "$(dpkg-query -W -f='${Status}' hissan 2>/dev/null | grep ' installed')"
while read -r path; do
  [[ -e "$path" || -L "$path" ]] || continue
  if [[ -d "$path" && ! -L "$path" ]]; then
    [[ -n "$(ls -A "$path")" ]] || dpkg-query -S "$path" >/dev/null 2>&1 || fail "an empty folder is left: $path"
  else
    fail "a file is left: $path"
  fi
done <"$scratch/files"
ours=0

finish
