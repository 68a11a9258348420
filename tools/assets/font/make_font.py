#!/usr/bin/python3
"""Builds the game's TrueType font from the 8 x 8 glyph table.

usage: make_font.py glyphs.txt out.ttf

Every character advances by exactly one em and lives inside the em box above
the baseline (ascent = em, descent = 0), so a text drawn at (x, y) with
character size s fills the band [y, y + s) and n characters are n * s wide.
Each ink cell becomes a square of EM / 8 units; touching cells are merged into
whole outlines so that no seams show when the font is scaled.
"""
import os
import sys

os.environ.setdefault("SOURCE_DATE_EPOCH", "0")

from fontTools.fontBuilder import FontBuilder  # noqa: E402
from fontTools.pens.ttGlyphPen import TTGlyphPen  # noqa: E402

EM = 1024
CELLS = 8
CELL = EM // CELLS
FAMILY = "Zorbelline Retro"


def read_table(path):
    """Returns {code: [8 rows of 8 booleans]} from the glyph table."""
    glyphs = {}
    with open(path, encoding="ascii") as f:
        lines = [line.rstrip("\n") for line in f]
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.startswith("char "):
            code = int(line.split()[1], 16)
            rows = lines[i + 1:i + 1 + CELLS]
            for row in rows:
                if len(row) != CELLS or set(row) - {"#", "."}:
                    raise SystemExit("bad row %r in char %02X" % (row, code))
            if code in glyphs:
                raise SystemExit("char %02X given twice" % code)
            glyphs[code] = [[c == "#" for c in row] for row in rows]
            i += 1 + CELLS
        else:
            i += 1
    missing = [c for c in range(32, 127) if c not in glyphs]
    if missing:
        raise SystemExit("missing chars: " + " ".join("%02X" % c for c in missing))
    return glyphs


def outlines(bitmap):
    """Closed contours (clockwise around ink, y up) tracing the ink cells."""
    edges = {}  # start point -> list of end points

    def ink(col, row):
        return 0 <= row < CELLS and 0 <= col < CELLS and bitmap[row][col]

    for row in range(CELLS):
        for col in range(CELLS):
            if not ink(col, row):
                continue
            # Corners in font units; row 0 is the top of the em box.
            x0, x1 = col * CELL, (col + 1) * CELL
            y1, y0 = EM - row * CELL, EM - (row + 1) * CELL
            # Clockwise (ink on the right): left side up, top right, right
            # side down, bottom left; only sides facing paper are kept.
            if not ink(col - 1, row):
                edges.setdefault((x0, y0), []).append((x0, y1))
            if not ink(col, row - 1):
                edges.setdefault((x0, y1), []).append((x1, y1))
            if not ink(col + 1, row):
                edges.setdefault((x1, y1), []).append((x1, y0))
            if not ink(col, row + 1):
                edges.setdefault((x1, y0), []).append((x0, y0))

    contours = []
    while edges:
        start = min(edges)
        contour = [start]
        point = start
        while True:
            ends = edges[point]
            end = ends.pop(0)
            if not ends:
                del edges[point]
            if end == start:
                break
            contour.append(end)
            point = end
        contours.append(simplify(contour))
    return contours


def simplify(contour):
    """Drops the points that lie on a straight run."""
    kept = []
    n = len(contour)
    for i, (x, y) in enumerate(contour):
        px, py = contour[i - 1]
        nx, ny = contour[(i + 1) % n]
        if (px == x == nx) or (py == y == ny):
            continue
        kept.append((x, y))
    return kept


def glyph_name(code):
    return "space" if code == 32 else "uni%04X" % code


def draw(bitmap):
    pen = TTGlyphPen(None)
    for contour in outlines(bitmap):
        pen.moveTo(contour[0])
        for point in contour[1:]:
            pen.lineTo(point)
        pen.closePath()
    return pen.glyph()


def notdef():
    box = [[row in (0, 7) or col in (0, 7) for col in range(CELLS)] for row in range(CELLS)]
    return draw(box)


def build(table_path, out_path):
    glyphs = read_table(table_path)
    codes = sorted(glyphs)
    order = [".notdef"] + [glyph_name(c) for c in codes]

    fb = FontBuilder(EM, isTTF=True)
    fb.font.recalcTimestamp = False
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap({c: glyph_name(c) for c in codes})
    outlines_by_name = {".notdef": notdef()}
    for c in codes:
        outlines_by_name[glyph_name(c)] = draw(glyphs[c])
    fb.setupGlyf(outlines_by_name)
    glyf = fb.font["glyf"]
    metrics = {}
    for name in order:
        g = glyf[name]
        g.recalcBounds(glyf)
        metrics[name] = (EM, getattr(g, "xMin", 0))
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=EM, descent=0, lineGap=0)
    fb.setupNameTable({
        "familyName": FAMILY,
        "styleName": "Regular",
        "uniqueFontIdentifier": FAMILY + " Regular 1.0",
        "fullName": FAMILY + " Regular",
        "version": "Version 1.000",
        "psName": "ZorbellineRetro-Regular",
    })
    fb.setupOS2(version=4, sTypoAscender=EM, sTypoDescender=0, sTypoLineGap=0,
                usWinAscent=EM, usWinDescent=0, xAvgCharWidth=EM,
                sxHeight=5 * CELL, sCapHeight=6 * CELL, fsType=0,
                fsSelection=0x40 | 0x80)  # regular, use typo metrics
    fb.setupPost(isFixedPitch=1, underlinePosition=-CELL, underlineThickness=CELL)
    head = fb.font["head"]
    head.created = head.modified = 0
    os.makedirs(os.path.dirname(os.path.abspath(out_path)), exist_ok=True)
    fb.save(out_path)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    build(sys.argv[1], sys.argv[2])
