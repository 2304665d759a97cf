#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the build makes for the desktop, checked where it was built: the
# desktop entry and the metainfo pass their validators and name each other,
# the metainfo's releases and the changelog say the same, the icon is there
# at every size, the man page covers the help.
# Usage: desktop_files.sh HISSAN BUILD_DIR APP_ID
source "$(dirname "$0")/../support/helpers.bash"
build="${2:?}" id="${3:?}"
dir="$build/desktop"
for tool in desktop-file-validate appstreamcli identify convert dpkg-parsechangelog; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is missing (scripts/deps.sh test installs it)"; exit 77; }
done

# quiet COMMAND...: its output only when it fails.
quiet() {
  local out
  out="$("$@" 2>&1)" || { echo "$out" >&2; return 1; }
}

entry="$dir/$id.desktop" metainfo="$dir/$id.metainfo.xml"
check "the desktop entry is valid" quiet desktop-file-validate "$entry"
check "the metainfo is valid" quiet appstreamcli validate --no-net --pedantic "$metainfo"
check "the entry starts the program" grep -qx 'Exec=hissan' "$entry"
check "the entry names the icon" grep -qx "Icon=$id" "$entry"
check "the entry is in Education and Math" grep -qx 'Categories=Education;Math;' "$entry"
for key in Name Comment; do
  check "the entry has an English $key" grep -q "^$key=[A-Za-z]" "$entry"
  check "the entry has a Japanese $key" grep -q "^$key\[ja\]=" "$entry"
done
check "the metainfo launches the entry" grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"
version="$("$hissan" --version | cut -d' ' -f2)"
check "the metainfo has this release" grep -q "<release version=\"$version\"" "$metainfo"
check "the metainfo has the project licence" grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo"
for shot in $(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "$metainfo"); do
  check "the screenshot $shot is in docs/" test -f "$(dirname "$0")/../../docs/$shot"
done

# The release notes, as the metainfo and as the changelog, read back each
# by its own reader (AppStream's and dpkg's): one line a release,
# "VERSION DATE: the words of its text", items marked "*".
metainfo_releases() {
  appstreamcli metainfo-to-news --format text "$1" "$scratch/news.txt" >/dev/null || return 1
  awk '/^Version / { if (v) print v " " d ":" t; v = $2; t = ""; next }
       /^~+$/ { next }
       /^Released: / { d = $2; next }
       { for (i = 1; i <= NF; i++) t = t " " $i }
       END { if (v) print v " " d ":" t }' "$scratch/news.txt"
}
changelog_releases() {
  local release timestamp text
  dpkg-parsechangelog -l "$1" --all --format rfc822 2>"$scratch/parse-warnings" |
    awk -v RS= '{
      version = ""; stamp = ""; text = ""
      n = split($0, lines, "\n")
      for (i = 1; i <= n; i++) {
        if (lines[i] ~ /^Version: /) version = substr(lines[i], 10)
        else if (lines[i] ~ /^Timestamp: /) stamp = substr(lines[i], 12)
        else if (lines[i] ~ /^ / && lines[i] !~ /^ \.$/ && lines[i] !~ /^ [^ ]+ \(/) {
          m = split(lines[i], words, " ")
          for (j = 1; j <= m; j++) text = text " " words[j]
        }
      }
      print version "\t" stamp "\t" text
    }' |
    while IFS=$'\t' read -r release timestamp text; do
      echo "$release $(date -u -d "@$timestamp" +%F):$text"
    done || return 1
  [[ ! -s "$scratch/parse-warnings" ]] || { cat "$scratch/parse-warnings" >&2; return 1; }
}
# agree METAINFO CHANGELOG.gz: the same releases with the same text.
agree() {
  metainfo_releases "$1" >"$scratch/from-metainfo" || return 1
  zcat "$2" >"$scratch/changelog" && changelog_releases "$scratch/changelog" >"$scratch/from-changelog" || return 1
  [[ -s "$scratch/from-metainfo" ]] && diff "$scratch/from-metainfo" "$scratch/from-changelog"
}
check "the metainfo's releases and the changelog agree" agree "$metainfo" "$dir/changelog.gz"
check "the changelog's newest entry is this release" \
  test "$(zcat "$dir/changelog.gz" | dpkg-parsechangelog -l - -S Version)" = "$version"
# Notes that the project's own do not show yet: several releases,
# paragraphs, items going on over lines, characters XML escapes.
cat >"$scratch/NEWS" <<'EOT'
2.0.0 2027-02-01
Sheets & keys <new>,
in one paragraph.

A second paragraph.
- An item
  going on.
- Another.

1.0.0 2026-12-17
- The only item.
EOT
notes="$(dirname "$0")/../../desktop/release-notes.sh"
{ echo '<component type="desktop-application"><id>x</id>'; bash "$notes" appstream "$scratch/NEWS"; echo '</component>'; } \
  >"$scratch/fixture.xml"
bash "$notes" debian "$scratch/NEWS" hissan "A B <a@b.invalid>" | gzip -n >"$scratch/fixture.gz"
check "release notes of several releases agree as metainfo and changelog" agree "$scratch/fixture.xml" "$scratch/fixture.gz"
check "the metainfo's form keeps the notes' paragraphs and items" \
  test "$(grep -c '<p>' "$scratch/fixture.xml") $(grep -c '<li>' "$scratch/fixture.xml")" = "2 3"

for size in 16 22 24 32 48 64 128 256; do
  png="$dir/icons/${size}x$size/$id.png"
  check "the ${size} px icon is ${size} x $size" test "$(identify -format '%wx%h' "$png" 2>/dev/null)" = "${size}x$size"
  # Drawn, not empty: most of its pixels are opaque.
  check "the ${size} px icon is drawn" test "$(convert "$png" -alpha extract -format '%[fx:mean > 0.5]' info: 2>/dev/null)" = 1
done

# The man page: every command of the help and every option of each command.
man_page="$(zcat "$dir/hissan.1.gz")"
grep -q '^\.TH HISSAN 1' <<<"$man_page" || fail "the man page has a title line"
for command in categories pictures generate print; do
  grep -q "^\.B hissan $command" <<<"$man_page" || fail "the man page has the command $command"
  for option in $("$hissan" "$command" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
    grep -q -- "${option//-/\\\\-}" <<<"$man_page" || fail "the man page has $command $option"
  done
done
# Installed into a scratch root as a package would be: the files where the
# desktop looks for them, and the tree valid as a whole (entry, metainfo
# and icon found together).
DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >/dev/null || fail "cmake --install"
(cd "$scratch/root" && find . -type f | sort) >"$scratch/installed"
cat >"$scratch/expected" <<EOT
./usr/bin/hissan
./usr/libexec/hissan/hissan-system.so
./usr/libexec/hissan/hissan-window
./usr/share/applications/$id.desktop
./usr/share/bash-completion/completions/hissan
./usr/share/doc/hissan/OFL-1.1.txt
./usr/share/doc/hissan/changelog.gz
./usr/share/doc/hissan/copyright
$(for size in 128 16 22 24 256 32 48 64; do echo "./usr/share/icons/hicolor/${size}x$size/apps/$id.png"; done)
./usr/share/icons/hicolor/scalable/apps/$id.svg
./usr/share/man/man1/hissan.1.gz
./usr/share/metainfo/$id.metainfo.xml
EOT
check "the files a package installs" diff "$scratch/expected" "$scratch/installed"
check "the installed tree is valid" quiet appstreamcli validate-tree --no-net "$scratch/root"

if command -v groff >/dev/null; then
  warnings="$(preconv -e UTF-8 <<<"$man_page" | groff -man -Tutf8 -ww -z 2>&1)"
  check "groff reads the man page without a warning" test -z "$warnings"
fi
finish
