#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The fonts inside hissan.html carry every character their texts can show:
each embedded subset has a glyph for every character of its sources that
the full face has, and the sheet's face lacks none.
Usage: font_subset_test.py SOURCE_TREE HISSAN_HTML"""
import base64
import io
import pathlib
import re
import sys

from fontTools.ttLib import TTFont

tree, html = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
sys.path.insert(0, str(tree / "web"))
import assemble  # noqa: E402  the page's own list of faces and sources

embedded = dict(re.findall(r"font-family:'([\w-]+)';src:url\(data:font/woff2;base64,([A-Za-z0-9+/=]+)\)",
                           html.read_text(encoding="utf-8")))
failed = passed = 0
for family, (path, places) in assemble.FACES.items():
    wanted = assemble.characters(tree, places)
    full = TTFont(path).getBestCmap()
    if family not in embedded:
        print(f"FAIL: {family} is not in {html.name}")
        failed += 1
        continue
    subset = TTFont(io.BytesIO(base64.b64decode(embedded[family]))).getBestCmap()
    lost = [c for c in wanted if ord(c) in full and ord(c) not in subset]
    lacking = [c for c in wanted if ord(c) not in full]
    problems = []
    if lost:
        problems.append("the subset lost " + "".join(lost))
    if family == "hissan-sheet" and lacking:
        problems.append("the sheet's face lacks " + "".join(lacking))
    if problems:
        print(f"FAIL: {family}: " + "; ".join(problems))
        failed += 1
    else:
        passed += 1
print(f"fonts: {passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
