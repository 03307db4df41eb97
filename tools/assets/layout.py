"""The screen layout, read from the program's own layout file.

The program builds its window from src/ui/layout.txt: every control's name,
kind and rectangle, and the swatches' colours left to right. The gallery's
thumbnails stand there on their grid, from which the grid's column lefts and
row tops follow.

The generator cuts its buttons from the backgrounds at these rectangles, so a
picture can never drift from where the program puts it. A line that does not
read stops the run with a message naming the file and the line; nothing falls
back to a guess.
"""
import os
from collections import namedtuple

import common

LAYOUT = os.path.join("src", "ui", "layout.txt")
THUMBNAILS = 25
GRID_COLUMNS = 5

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


def _number(where, word, what, low, high):
    try:
        value = int(word)
    except ValueError:
        value = None
    if value is None or not low <= value <= high:
        raise LayoutError("%s: %s must be a whole number from %d to %d, not %s" % (where, what, low, high, word))
    return value


def _parse():
    controls, swatch_colours = {}, []
    for number, line in enumerate(_read(LAYOUT).splitlines(), start=1):
        words = line.split("#", 1)[0].split()
        if not words:
            continue
        where = "%s:%d" % (LAYOUT, number)
        record, words = words[0], words[1:]
        if record in ("box", "canvas"):
            if len(words) != 10:
                raise LayoutError("%s: a %s line has 10 words after it, not %d" % (where, record, len(words)))
            name, left, top, width, height, shown, picture, cursor, tab, flat = words
            rect = Rect(_number(where, left, "left", 0, 1023), _number(where, top, "top", 0, 767),
                        _number(where, width, "width", 1, 1024), _number(where, height, "height", 1, 768))
            control = Control(name, record, rect, shown == "shown", picture, cursor,
                              -1 if tab == "-" else _number(where, tab, "tab", 0, 999), flat == "flat")
        elif record == "timer":
            if len(words) != 1:
                raise LayoutError("%s: a timer line names one timer" % where)
            control = Control(words[0], record, None, False, "-", "-", -1, False)
        elif record == "swatch":
            if len(words) != 4:
                raise LayoutError("%s: a swatch line has a name and three colour values" % where)
            swatch_colours.append((where, words[0], tuple(_number(where, v, "colour", 0, 255) for v in words[1:])))
            continue
        else:
            raise LayoutError("%s: a line starts with box, canvas, timer or swatch, not %s" % (where, record))
        if control.name in controls:
            raise LayoutError("%s: control %s appears twice" % (where, control.name))
        controls[control.name] = control
    swatches = []
    for where, name, rgb in swatch_colours:
        if name not in controls:
            raise LayoutError("%s: swatch %s has no box" % (where, name))
        swatches.append(Swatch(name, rgb, controls[name].rect))
    return controls, swatches


def _grid(controls):
    """The grid the thumbnails stand on; the pictures are numbered 2 per column and 18 per row."""
    places = []
    for k in range(1, THUMBNAILS + 1):
        name = "thumbnail%d" % k
        if name not in controls:
            raise LayoutError("%s: no %s" % (LAYOUT, name))
        places.append(controls[name].rect)
    lefts = [r.left for r in places[:GRID_COLUMNS]]
    tops = [places[row * GRID_COLUMNS].top for row in range(THUMBNAILS // GRID_COLUMNS)]
    for k, r in enumerate(places):
        if (r.left, r.top) != (lefts[k % GRID_COLUMNS], tops[k // GRID_COLUMNS]):
            raise LayoutError("%s: thumbnail%d is off the grid of thumbnails 1 to 5 and every fifth" % (LAYOUT, k + 1))
    return Grid(lefts, tops, [18 * (k // GRID_COLUMNS) + 2 * (k % GRID_COLUMNS) + 1 for k in range(THUMBNAILS)])


_controls = None
_swatches = None
_grid_cache = None


def _load():
    global _controls, _swatches, _grid_cache
    if _controls is None:
        try:
            _controls, _swatches = _parse()
            _grid_cache = _grid(_controls)
        except LayoutError as e:
            common.fail("layout: %s" % e)


def control(name):
    """The rectangle (left, top, width, height) of the control called name."""
    _load()
    if name not in _controls or _controls[name].rect is None:
        common.fail("layout: no control named %s in %s" % (name, LAYOUT))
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
    return _grid_cache


def thumbnail_size():
    """Width and height shared by all thumbnail controls."""
    _load()
    sizes = {(control("thumbnail%d" % k).width, control("thumbnail%d" % k).height) for k in range(1, THUMBNAILS + 1)}
    if len(sizes) != 1:
        common.fail("layout: the thumbnail controls in %s must all have one size, found %s" % (LAYOUT, sorted(sizes)))
    return sizes.pop()


def relative(name, parent):
    """The rectangle of a control inside the panel called parent, relative to that panel."""
    r, p = control(name), control(parent)
    if not (p.left <= r.left and r.left + r.width <= p.left + p.width
            and p.top <= r.top and r.top + r.height <= p.top + p.height):
        common.fail("layout: %s %s does not lie inside %s %s" % (name, tuple(r), parent, tuple(p)))
    return Rect(r.left - p.left, r.top - p.top, r.width, r.height)


if __name__ == "__main__":
    _load()
    for c in sorted(_controls.values(), key=lambda c: c.name):
        print("%-22s %s" % (c.name, tuple(c.rect) if c.rect else c.kind))
    for s in swatches():
        print("%-22s %s" % (s.control, s.rgb))
    print(grid())
