"""The screen layout, read from the program's own tables.

The program places its controls from three tables in the C++ sources:

  src/main/Catalogue.cpp    kControlCatalogue: every control's name and rectangle
  src/palette/Swatches.h    kSwatches: each swatch's control, colour and picture number
  src/gallery/GalleryGrid.h the gallery's column lefts, first row top, row step and
                            the thumbnail pictures' numbering

The generator cuts its buttons from the backgrounds at these rectangles, so a
picture can never drift from where the program puts it. Anything that cannot
be found or does not read as expected stops the run with a message naming the
file and the table; nothing falls back to a guess.
"""
import os
import re
from collections import namedtuple

import common

CATALOGUE = os.path.join("src", "main", "Catalogue.cpp")
SWATCHES = os.path.join("src", "palette", "Swatches.h")
GALLERY_GRID = os.path.join("src", "gallery", "GalleryGrid.h")

Rect = namedtuple("Rect", "left top width height")
Control = namedtuple("Control", "name kind rect visible picture cursor tab_index flat")
Swatch = namedtuple("Swatch", "control rgb rect")
Grid = namedtuple("Grid", "column_lefts row_tops picture_numbers")


class LayoutError(common.AssetError):
    pass


def _read(rel):
    path = os.path.join(common.ROOT, rel)
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except OSError as e:
        raise LayoutError("cannot read %s: %s" % (rel, e.strerror))


def _table_rows(rel, source, table):
    """The row lines of a brace-initialised table `table{{ ... }};`, comments removed."""
    m = re.search(r"\b%s\s*\{\{(.*?)\}\};" % re.escape(table), source, re.S)
    if not m:
        raise LayoutError("%s: table %s not found" % (rel, table))
    rows = []
    for line in m.group(1).splitlines():
        line = re.sub(r"//.*$", "", line).strip()
        if line:
            rows.append(line)
    if not rows:
        raise LayoutError("%s: table %s is empty" % (rel, table))
    return rows


_STRING = r'"((?:[^"\\]|\\.)*)"'
_INT = r"(-?\d+)"
_CATALOGUE_ROW = re.compile(
    r"^\{\s*" + _STRING + r"\s*,\s*([\w:]+)\s*,"
    + r"\s*,".join([r"\s*" + _INT] * 4) + r"\s*,"
    r"\s*(true|false)\s*,\s*" + _STRING + r"\s*,\s*(\w+)\s*,\s*" + _INT + r"\s*,\s*(true|false)\s*\},?$")
_SWATCH_ROW = re.compile(
    r"^\{\s*" + _STRING + r"\s*,\s*Colour\{\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*\}\s*\},?$")


def _unescape(s):
    return s.replace("\\\\", "\\")


def _parse_catalogue():
    rows = _table_rows(CATALOGUE, _read(CATALOGUE), "kControlCatalogue")
    controls = {}
    for row in rows:
        m = _CATALOGUE_ROW.match(row)
        if not m:
            raise LayoutError("%s: kControlCatalogue row does not parse: %s" % (CATALOGUE, row))
        name, kind, left, top, width, height, visible, picture, cursor, tab, flat = m.groups()
        if name in controls:
            raise LayoutError("%s: control %s appears twice" % (CATALOGUE, name))
        controls[name] = Control(name, kind, Rect(int(left), int(top), int(width), int(height)),
                                 visible == "true", _unescape(picture), cursor, int(tab), flat == "true")
    return controls


def _parse_swatches(controls):
    swatches = []
    for row in _table_rows(SWATCHES, _read(SWATCHES), "kSwatches"):
        m = _SWATCH_ROW.match(row)
        if not m:
            raise LayoutError("%s: kSwatches row does not parse: %s" % (SWATCHES, row))
        name, r, g, b = m.groups()
        rgb = (int(r), int(g), int(b))
        if max(rgb) > 255:
            raise LayoutError("%s: %s has colour %s out of range" % (SWATCHES, name, rgb))
        if name not in controls:
            raise LayoutError("%s: swatch %s has no row in %s" % (SWATCHES, name, CATALOGUE))
        swatches.append(Swatch(name, rgb, controls[name].rect))
    return swatches


def _constant(rel, source, name):
    m = re.search(r"\b%s\s*=\s*(-?\d+(?:\.0*)?)f?\s*;" % re.escape(name), source)
    if not m:
        raise LayoutError("%s: constant %s not found" % (rel, name))
    return int(float(m.group(1)))


def _parse_grid():
    src = _read(GALLERY_GRID)
    columns = _constant(GALLERY_GRID, src, "kGridColumns")
    count = _constant(GALLERY_GRID, src, "kThumbnailCount")
    m = re.search(r"\bkGridColumnLeft\s*\{([^}]*)\}", src)
    if not m:
        raise LayoutError("%s: kGridColumnLeft not found" % GALLERY_GRID)
    try:
        lefts = [int(float(v.strip().rstrip("f"))) for v in m.group(1).split(",")]
    except ValueError:
        raise LayoutError("%s: kGridColumnLeft does not parse: {%s}" % (GALLERY_GRID, m.group(1)))
    if len(lefts) != columns:
        raise LayoutError("%s: kGridColumnLeft has %d entries, kGridColumns is %d"
                          % (GALLERY_GRID, len(lefts), columns))
    first_top = _constant(GALLERY_GRID, src, "kGridFirstRowTop")
    step = _constant(GALLERY_GRID, src, "kGridRowStep")
    m = re.search(r"\bThumbnailPictureNumber\s*\(\s*int\s+k\s*\)\s*\{\s*return\s+(\d+)\s*\*\s*GridRowOf\(k\)"
                  r"\s*\+\s*(\d+)\s*\*\s*GridColumnOf\(k\)\s*\+\s*(\d+)\s*;", src)
    if not m:
        raise LayoutError("%s: ThumbnailPictureNumber does not read as a * row + b * column + c" % GALLERY_GRID)
    per_row, per_column, first = (int(v) for v in m.groups())
    if count % columns:
        raise LayoutError("%s: %d thumbnails do not fill %d columns" % (GALLERY_GRID, count, columns))
    rows = count // columns
    return Grid(lefts, [first_top + r * step for r in range(rows)],
                [per_row * (k // columns) + per_column * (k % columns) + first for k in range(count)])


_controls = None
_swatches = None
_grid = None


def _load():
    global _controls, _swatches, _grid
    if _controls is None:
        try:
            _controls = _parse_catalogue()
            _swatches = _parse_swatches(_controls)
            _grid = _parse_grid()
        except LayoutError as e:
            common.fail("layout: %s" % e)


def control(name):
    """The rectangle (left, top, width, height) of the control called name."""
    _load()
    if name not in _controls:
        common.fail("layout: no control named %s in %s" % (name, CATALOGUE))
    return _controls[name].rect


def has_control(name):
    _load()
    return name in _controls


def swatches():
    """The swatches left to right: control name, colour, rectangle."""
    _load()
    return list(_swatches)


def grid():
    """The gallery grid: column lefts, row tops, and each thumbnail's picture number (k = 0..24)."""
    _load()
    return _grid


def thumbnail_size():
    """Width and height shared by all thumbnail controls."""
    _load()
    sizes = {(c.rect.width, c.rect.height) for n, c in _controls.items() if re.fullmatch(r"thumbnail\d+", n)}
    if len(sizes) != 1:
        common.fail("layout: the thumbnail controls in %s must all have one size, found %s"
                    % (CATALOGUE, sorted(sizes) or "none"))
    return sizes.pop()


def relative(name, parent):
    """The rectangle of a control inside the panel called parent, relative to that panel."""
    r, p = control(name), control(parent)
    if not (p.left <= r.left and r.left + r.width <= p.left + p.width
            and p.top <= r.top and r.top + r.height <= p.top + p.height):
        common.fail("layout: %s %s does not lie inside %s %s" % (name, tuple(r), parent, tuple(p)))
    return Rect(r.left - p.left, r.top - p.top, r.width, r.height)


if __name__ == "__main__":
    for c in sorted(_parse_catalogue().values(), key=lambda c: c.name):
        print("%-20s %s" % (c.name, tuple(c.rect)))
    for s in swatches():
        print("%-20s %s" % (s.control, s.rgb))
    print(grid())
