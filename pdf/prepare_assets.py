#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the C++ source that carries what every PDF draws from, prepared
once at build time:
  - the sheets' face (Klee One), subset to the characters printing/ and
    problems/ can draw, without hinting or layout tables;
  - each raster picture's PNG file as it is (its compressed rows are what a
    PDF image holds);
  - each illustration as a PDF form: librsvg draws the SVG into a PDF page
    (rsvg-convert), which libqpdf (through pikepdf) lifts into a form
    XObject; its objects are kept with their references as "@k@" (k: the
    object's place in the list, 0 the form itself).

Usage: prepare_assets.py --source TREE --part face|pictures --out FILE.cpp --work DIR
(the face follows the program's sources, the pictures the assets: each part
is made again only when what it comes from changes).
"""
import argparse
import decimal
import io
import pathlib
import subprocess
import sys
import zlib

import pikepdf
from fontTools import subset
from fontTools.ttLib import TTFont

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from sheet_text import SHEET_FONT, SHEET_SOURCES, characters  # noqa: E402


def sheet_face(tree):
    options = subset.Options()
    options.layout_features = []
    options.hinting = False
    options.name_IDs = ["*"]  # the copyright and licence travel with the face
    options.notdef_outline = True
    options.drop_tables += ["GSUB", "GPOS", "GDEF", "BASE", "vhea", "vmtx", "DSIG"]
    # The face keeps its own date: a face stamped with the day it was
    # subset would make the desktop and the page, built apart, differ.
    font = TTFont(SHEET_FONT, recalcTimestamp=False)
    sub = subset.Subsetter(options)
    sub.populate(text=characters(tree, SHEET_SOURCES))
    sub.subset(font)
    out = io.BytesIO()
    font.save(out)
    return out.getvalue()


class Fragment:
    """The objects of one form, numbered from 0 in the order first met."""

    def __init__(self):
        self.index = {}
        self.parts = []

    def place(self, obj):
        key = obj.objgen if obj.is_indirect else id(obj)
        if key not in self.index:
            self.index[key] = len(self.parts)
            self.parts.append(None)
            self.parts[self.index[key]] = self.serialize_object(obj)
        return self.index[key]

    def serialize_object(self, obj):
        if isinstance(obj, pikepdf.Stream) or (isinstance(obj, pikepdf.Object) and obj._type_code == pikepdf.ObjectType.stream):
            entries = {k: v for k, v in obj.stream_dict.items() if k not in ("/Length", "/Filter", "/DecodeParms", "/Group")}
            data = zlib.compress(obj.read_bytes(), 9)
            body = "".join(f"{k}{self.value(v)}" for k, v in sorted(entries.items())) + "/Filter/FlateDecode"
            return (body, data, True)
        return (self.value(obj, top=True), b"", False)

    def value(self, v, top=False):
        if isinstance(v, pikepdf.Object) and v.is_indirect and not top:
            return f"@{self.place(v)}@ "
        if isinstance(v, bool):
            return " true" if v else " false"
        if isinstance(v, int):
            return f" {v}"
        if isinstance(v, decimal.Decimal):
            return " " + format(v.normalize(), "f")
        if isinstance(v, float):
            return " " + format(decimal.Decimal(repr(v)).normalize(), "f")
        if v is None:
            return " null"
        if isinstance(v, pikepdf.Name):
            return str(v).replace("@", "#40")
        if isinstance(v, pikepdf.String):
            return "<" + bytes(v).hex() + ">"
        if isinstance(v, pikepdf.Array):
            return "[" + "".join(self.value(x) for x in v) + "]"
        if isinstance(v, pikepdf.Dictionary):
            return "<<" + "".join(f"{k}{self.value(x)}" for k, x in sorted(v.items())) + ">>"
        raise ValueError(f"cannot write {v!r}")


def illustration_form(svg, work):
    pdf_path = work / (svg.stem + ".pdf")
    subprocess.run(["rsvg-convert", "-f", "pdf", "-o", str(pdf_path), str(svg)], check=True)
    with pikepdf.open(pdf_path) as pdf:
        form = pikepdf.Page(pdf.pages[0]).as_form_xobject()
        box = [float(v) for v in form.BBox]
        if box[0] != 0 or box[1] != 0:
            raise ValueError(f"{svg}: the form's box does not start at 0 0")
        fragment = Fragment()
        fragment.place(form)
        return box[2], box[3], fragment.parts


def literal(data):
    """A C++ string literal for any bytes, in lines of about 100 characters;
    octal escapes of three digits, so that no following digit joins one."""
    tokens = [chr(b) if 32 <= b < 127 and chr(b) not in '"\\?' else f"\\{b:03o}" for b in data]
    lines, line = [], ""
    for t in tokens:
        line += t
        if len(line) >= 100:
            lines.append(line)
            line = ""
    lines.append(line)
    return "\n".join(f'    "{text}"' for text in lines)


def picture_lines(assets, work):
    lines = []
    rasters = sorted(p for d in ("digits", "signs", "namebox") for p in (assets / d).glob("*.png"))
    for n, png in enumerate(rasters):
        lines.append(f"constexpr char kRaster{n}[] =\n{literal(png.read_bytes())};")
    lines += ["", "constexpr PreparedPicture kRasters[] = {"]
    for n, png in enumerate(rasters):
        lines.append(f'    {{"{png.relative_to(assets)}", {{kRaster{n}, sizeof kRaster{n} - 1}}}},')
    lines += ["};", ""]

    svgs = sorted((assets / "illustrations").glob("*.svg"))
    boxes = []
    for n, svg in enumerate(svgs):
        width, height, parts = illustration_form(svg, work)
        boxes.append((width, height))
        for k, (value, data, is_stream) in enumerate(parts):
            lines.append(f"constexpr char kForm{n}Value{k}[] =\n{literal(value.encode())};")
            lines.append(f"constexpr char kForm{n}Data{k}[] =\n{literal(data)};")
        lines.append(f"constexpr FormPart kForm{n}[] = {{")
        for k, (value, data, is_stream) in enumerate(parts):
            lines.append(f"    {{{{kForm{n}Value{k}, sizeof kForm{n}Value{k} - 1}}, "
                         f"{{kForm{n}Data{k}, sizeof kForm{n}Data{k} - 1}}, {'true' if is_stream else 'false'}}},")
        lines.append("};")
    lines += ["", "constexpr PreparedForm kForms[] = {"]
    for n, svg in enumerate(svgs):
        width, height = boxes[n]
        lines.append(f'    {{"{svg.relative_to(assets)}", {width!r}, {height!r}, kForm{n}, std::size(kForm{n})}},')
    lines += ["};", ""]
    return lines


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True, type=pathlib.Path)
    parser.add_argument("--part", required=True, choices=["face", "pictures"])
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("--work", required=True, type=pathlib.Path)
    args = parser.parse_args()
    tree, work = args.source, args.work
    work.mkdir(parents=True, exist_ok=True)
    assets = tree / "assets"

    lines = ["// Written by pdf/prepare_assets.py at build time: do not edit.",
             '#include "pdf/prepared.h"', "", "namespace hissan::pdf {", ""]
    if args.part == "face":
        face = sheet_face(tree)
        lines += [f"constexpr char kSheetFace[] =\n{literal(face)};", "",
                  "std::string_view sheetFace() { return {kSheetFace, sizeof kSheetFace - 1}; }", ""]
    else:
        lines += ["namespace {", ""] + picture_lines(assets, work) + [
            "}  // namespace", "",
            "std::span<const PreparedPicture> preparedRasters() { return kRasters; }",
            "std::span<const PreparedForm> preparedForms() { return kForms; }", ""]
    lines += ["}  // namespace hissan::pdf", ""]
    text = "\n".join(lines)
    if not args.out.exists() or args.out.read_text(encoding="utf-8") != text:
        args.out.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
