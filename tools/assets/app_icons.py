"""The application icon in the sizes a desktop asks for, laid out as the hicolor icon theme
(packaging/icons/<size>/apps/).

Menus, docks and software centres pick from the hicolor theme the size they
need. Every PNG is drawn from the window icon's own 32-unit drawing, rendered
four times larger and shrunk as the window icon is; the SVG serves any other
size.
"""
import os

from PIL import Image

import common
from common import render_svg, svg_doc
from icons import ICON

SIZES = (16, 24, 32, 48, 64, 128, 256)
OUT = os.path.join(common.ROOT, "packaging", "icons")


def main():
    drawing = svg_doc(32, 32, ICON)
    for size in SIZES:
        folder = os.path.join(OUT, "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        img = render_svg(drawing, size * 4, size * 4).resize((size, size), Image.LANCZOS)
        img.save(os.path.join(folder, "crayon-garden.png"), "PNG", optimize=True)
    os.makedirs(os.path.join(OUT, "scalable", "apps"), exist_ok=True)
    with open(os.path.join(OUT, "scalable", "apps", "crayon-garden.svg"), "w") as f:
        f.write(drawing + "\n")
    print("application icons written")


if __name__ == "__main__":
    main()
