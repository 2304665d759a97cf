# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The characters a face must carry: printable ASCII, the ideographic space,
and every other character written anywhere in the given sources. The sheets'
face is subset to what printing/ and problems/ can draw, for the page's font
and for the face every PDF embeds."""
import pathlib

SHEET_FONT = "/usr/share/fonts/truetype/klee/KleeOne-Regular.ttf"
SHEET_SOURCES = ["printing", "problems"]
SOURCE_SUFFIXES = {".cpp", ".h", ".html", ".js", ".css"}


def characters(tree, places):
    chars = {chr(c) for c in range(0x20, 0x7f)} | {"\u3000"}
    for place in places:
        path = pathlib.Path(tree) / place
        files = [path] if path.is_file() else sorted(p for p in path.rglob("*") if p.suffix in SOURCE_SUFFIXES)
        for f in files:
            chars |= {c for c in f.read_text(encoding="utf-8") if ord(c) > 0x7f}
    return "".join(sorted(chars))
