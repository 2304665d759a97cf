#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes hissan.html: the page (web/page/), the WebAssembly module, the
compressor of its PDFs (Debian's pako), the pictures, the button glyphs and
the fonts, subset to the characters the engine and the page can show, all in
one file that loads nothing else.
With --site, also a folder for a web server: the same page as index.html,
which keeps itself for use offline through a service worker (sw.js) and can
be installed as an app (manifest.webmanifest, icons drawn from the SVG icon).

Usage: assemble.py --source TREE --module hissan_module.js --out hissan.html [--site FOLDER]
       assemble.py --source TREE --characters FACE   (prints a face's subset)
"""
import argparse
import base64
import hashlib
import io
import json
import pathlib
import re
import subprocess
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
# The served folder's icons, in px: iPadOS's home screen, and the two an
# installable app's manifest needs.
APPLE_ICON = 180
MANIFEST_ICONS = (192, 512)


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


def japanese_name(tree):
    """The program's Japanese name, as the desktop menu shows it."""
    entry = (tree / "desktop" / "hissan.desktop.in").read_text(encoding="utf-8")
    return re.search(r"^Name\[ja\]=(.+)$", entry, re.MULTILINE).group(1)


def icon_png(tree, size, background=None):
    """The SVG icon drawn at size x size px (rsvg-convert, librsvg2-bin)."""
    command = ["rsvg-convert", "-w", str(size), "-h", str(size)]
    if background:  # iPadOS fills what is transparent with black
        command += ["--background-color", background]
    return subprocess.run(command + [str(tree / "assets" / "icon" / "hissan.svg")],
                          check=True, capture_output=True).stdout


def write_site(folder, tree, fill, csp):
    """The folder a web server serves: index.html, its service worker, its
    manifest and icons. Its page's policy adds only these, all from the
    folder itself: the worker, the manifest, and the icons as images (a
    browser loads a manifest's icons and the home-screen icon under the
    page's img-src)."""
    page = tree / "web" / "page"
    name = japanese_name(tree)
    files = {f"icon-{APPLE_ICON}.png": icon_png(tree, APPLE_ICON, "white")}
    for size in MANIFEST_ICONS:
        files[f"icon-{size}.png"] = icon_png(tree, size)
    manifest = {
        "name": name, "short_name": name, "lang": "ja", "start_url": "./", "scope": "./", "display": "standalone",
        "background_color": "#e8e8e8",
        "icons": [{"src": f"icon-{size}.png", "sizes": f"{size}x{size}", "type": "image/png"} for size in MANIFEST_ICONS],
    }
    files["manifest.webmanifest"] = json.dumps(manifest, ensure_ascii=False, indent=1).encode()
    offline = (page / "offline.js").read_text(encoding="utf-8")
    site_fill = dict(fill)
    # The tab's icon named, so that no browser asks the server for /favicon.ico.
    site_fill["SITE_HEAD"] = ('<link rel="manifest" href="manifest.webmanifest">\n'
                              f'<link rel="icon" href="icon-{MANIFEST_ICONS[0]}.png">\n'
                              f'<link rel="apple-touch-icon" href="icon-{APPLE_ICON}.png">\n'
                              f'<meta name="apple-mobile-web-app-title" content="{name}">\n')
    site_fill["SCRIPTS"] = fill["SCRIPTS"] + f'\n<script id="offline">{offline}</script>'
    site_csp = csp.replace(" 'wasm-unsafe-eval'", " " + script_hash(offline) + " 'wasm-unsafe-eval'")
    site_fill["CSP"] = site_csp.replace("img-src data: blob:", "img-src data: blob: 'self'") + "; worker-src 'self'; manifest-src 'self'"
    files["index.html"] = fill_page(page, site_fill).encode()
    digest = hashlib.sha256(b"".join(files[f] for f in sorted(files))).hexdigest()[:16]
    sw = (page / "sw.js").read_text(encoding="utf-8")
    sw = sw.replace("@@DIGEST@@", digest).replace("@@FILES@@", json.dumps(["./"] + sorted(files)))
    files["sw.js"] = sw.encode()
    folder.mkdir(parents=True, exist_ok=True)
    for file, data in files.items():
        (folder / file).write_bytes(data)


def fill_page(page, fill):
    html = (page / "index.html").read_text(encoding="utf-8")
    return re.sub(r"@@(\w+)@@", lambda m: fill[m.group(1)], html)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True, type=pathlib.Path)
    parser.add_argument("--module")
    parser.add_argument("--out")
    parser.add_argument("--site", type=pathlib.Path)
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
    fill = {
        "SITE_HEAD": "",
        "CSP": csp,
        "STYLE": "\n".join(font_css) + "\n" + (page / "page.css").read_text(encoding="utf-8"),
        "SCRIPTS": "\n".join(f"<script id=\"{name}\">{s}</script>" for name, s in zip(["assets", "pako", "engine", "page"], scripts)),
    }
    fill["FONT_LICENCES"] = font_licences(tree).replace("--", "- -")
    fill["PAKO_LICENCE"] = pako_licence().replace("--", "- -")
    pathlib.Path(args.out).write_text(fill_page(page, fill), encoding="utf-8")
    if args.site:
        write_site(args.site, tree, fill, csp)


if __name__ == "__main__":
    main()
