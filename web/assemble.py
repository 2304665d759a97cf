#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes hissan.html: the page (web/page/), the WebAssembly module, the
compressor of its PDFs (Debian's pako), the pictures, the button glyphs and
the fonts, subset to the characters the engine and the page can show, all in
one file that loads nothing else.

Usage: assemble.py --source TREE --module hissan_module.js --out hissan.html
       assemble.py --source TREE --characters FACE   (prints a face's subset)
"""
import argparse
import base64
import hashlib
import io
import json
import pathlib
import re

import sys

from fontTools import subset
from fontTools.ttLib import TTFont

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "pdf"))
from sheet_text import SHEET_FONT, SHEET_SOURCES, characters  # noqa: E402

# The faces the page uses: the sheet's (the desktop's stand-in for its
# textbook face), and the window's three; each with the sources whose
# characters it must carry. Licences: LICENSES/OFL-1.1.txt (Klee One,
# RocknRoll One), LICENSES/LicenseRef-IPA.txt (IPA fonts).
FACES = {
    "hissan-sheet": (SHEET_FONT, SHEET_SOURCES),
    "hissan-pgothic": ("/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
                       ["web", "problems", "printing/grid.h"]),
    "hissan-gothic": ("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                      ["web", "printing/grid.h"]),
    "hissan-pop": ("/usr/share/fonts/truetype/rocknroll/RocknRollOne-Regular.ttf",
                   ["problems/categories.cpp"]),
}


def subset_font(path, text):
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = []  # glyphs placed by their advances, no kerning
    options.name_IDs = ["*"]      # keeps the copyright and licence names
    font = TTFont(path)
    sub = subset.Subsetter(options)
    sub.populate(text=text)
    sub.subset(font)
    out = io.BytesIO()
    font.flavor = "woff2"
    font.save(out)
    return out.getvalue()


def font_licences(tree):
    """The licences of the embedded faces, to travel with the file: the SIL
    Open Font License and the IPA Font License Agreement (from Debian's
    fonts-ipafont-gothic)."""
    ipa = pathlib.Path("/usr/share/doc/fonts-ipafont-gothic/copyright").read_text(encoding="utf-8")
    start = ipa.index("IPA Font License Agreement v1.0")
    end = ipa.find("\nLicense:", start)
    ipa_text = "\n".join(line[1:] if line.startswith(" ") else line for line in ipa[start:end].splitlines())
    ipa_text = ipa_text.replace("\n.\n", "\n\n")
    ofl = (tree / "LICENSES" / "OFL-1.1.txt").read_text(encoding="utf-8")
    return ("Klee One: Copyright 2020 The Klee Project Authors (https://github.com/fontworks-fonts/Klee)\n"
            "RocknRoll One: Copyright 2020 The RocknRoll Project Authors (https://github.com/fontworks-fonts/RocknRoll)\n"
            "Both under the SIL Open Font License 1.1:\n\n" + ofl +
            "\n\nIPAGothic, IPAPGothic: Copyright (c) Information-technology Promotion Agency, Japan (IPA), 2003-2011,\n"
            "under the IPA Font License Agreement v1.0:\n\n" + ipa_text)


# The compressor of the PDFs' streams: pako, zlib ported to JavaScript,
# whose deflate gives the same bytes as the zlib the desktop compresses
# with (Debian's node-pako; its licences, MIT and zlib's, travel in the page).
PAKO = pathlib.Path("/usr/share/nodejs/pako/dist/pako_deflate.min.js")
PAKO_COPYRIGHT = pathlib.Path("/usr/share/doc/node-pako/copyright")


def pako_licence():
    """pako's licences as Debian records them: MIT (Expat) for pako, the
    zlib licence for the parts ported from zlib."""
    text = PAKO_COPYRIGHT.read_text(encoding="utf-8")

    def licence(name):
        start = text.index(f"\n\nLicense: {name}\n") + len(f"\n\nLicense: {name}\n")
        end = text.find("\n\n", start)
        lines = text[start:end if end >= 0 else None].splitlines()
        return "\n".join("" if line == " ." else line[1:] for line in lines)

    return ("pako 2.1.0 (https://github.com/nodeca/pako): Copyright (C) 2014-2017 Vitaly Puzrin and Andrei Tuputcyn,\n"
            "under the MIT License:\n\n" + licence("Expat") +
            "\n\nIts port of zlib (lib/zlib): Copyright (C) 1995-2013 Jean-loup Gailly and Mark Adler,\n"
            "2014-2017 Vitaly Puzrin and Andrei Tupitsin, under the zlib License:\n\n" +
            licence("Zlib"))


def data_uri(path):
    kind = {".png": "image/png", ".svg": "image/svg+xml"}[path.suffix]
    return f"data:{kind};base64," + base64.b64encode(path.read_bytes()).decode()


def script_hash(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True, type=pathlib.Path)
    parser.add_argument("--module")
    parser.add_argument("--out")
    parser.add_argument("--characters")
    args = parser.parse_args()
    tree = args.source
    if args.characters:
        print(characters(tree, FACES[args.characters][1]))
        return

    font_css = []
    for family, (path, places) in FACES.items():
        woff2 = base64.b64encode(subset_font(path, characters(tree, places))).decode()
        font_css.append(f"@font-face{{font-family:'{family}';src:url(data:font/woff2;base64,{woff2}) format('woff2');}}")

    assets = {str(p.relative_to(tree / "assets")): data_uri(p)
              for p in sorted((tree / "assets").rglob("*"))
              if p.parent.name in {"digits", "signs", "namebox", "illustrations"}}
    glyphs = {p.stem: data_uri(p) for p in sorted((tree / "web" / "glyphs").glob("*.png"))}
    data_script = "window.hissanAssets=" + json.dumps({"pictures": assets, "glyphs": glyphs}) + ";"

    page = tree / "web" / "page"
    module = pathlib.Path(args.module).read_text(encoding="utf-8")
    page_script = (page / "page.js").read_text(encoding="utf-8")
    scripts = [data_script, PAKO.read_text(encoding="utf-8"), module, page_script]
    # The PDF the page prints stands in a frame of its own (a blob: address).
    csp = ("default-src 'none'; script-src " + " ".join(script_hash(s) for s in scripts) +
           " 'wasm-unsafe-eval'; style-src 'unsafe-inline'; img-src data: blob:; font-src data:; "
           "connect-src data:; frame-src blob:; base-uri 'none'; form-action 'none'")
    html = (page / "index.html").read_text(encoding="utf-8")
    fill = {
        "CSP": csp,
        "STYLE": "\n".join(font_css) + "\n" + (page / "page.css").read_text(encoding="utf-8"),
        "SCRIPTS": "\n".join(f"<script id=\"{name}\">{s}</script>" for name, s in zip(["assets", "pako", "engine", "page"], scripts)),
    }
    fill["FONT_LICENCES"] = font_licences(tree).replace("--", "- -")
    fill["PAKO_LICENCE"] = pako_licence().replace("--", "- -")
    html = re.sub(r"@@(\w+)@@", lambda m: fill[m.group(1)], html)
    pathlib.Path(args.out).write_text(html, encoding="utf-8")


if __name__ == "__main__":
    main()
