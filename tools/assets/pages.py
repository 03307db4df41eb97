"""Colouring pages 00.GIF .. 25.GIF: render, make bilevel, check, encode."""
import os
import subprocess
import sys

import numpy as np
from PIL import Image
from scipy import ndimage

import common
from drawings import PAGES, W, H, page_svg

MIN_REGION = 40        # smaller white specks are turned into outline
BIG_REGION = 400       # an area a small child can hit comfortably
MIN_BIG, MAX_BIG = 6, 60
FOUR = np.array([[0, 1, 0], [1, 1, 1], [0, 1, 0]])


def bilevel(svg):
    """Render and threshold: True = white paper, False = black outline."""
    img = common.render_svg(svg, W, H, background="white").convert("L")
    return np.asarray(img) >= 128


def clean(white):
    """Merge white specks below MIN_REGION pixels into the outline."""
    labels, n = ndimage.label(white, structure=FOUR)
    sizes = np.bincount(labels.ravel())
    small = np.zeros(n + 1, dtype=bool)
    small[1:] = sizes[1:] < MIN_REGION
    out = white.copy()
    out[small[labels]] = False
    return out


def region_stats(white):
    labels, n = ndimage.label(white, structure=FOUR)
    sizes = np.bincount(labels.ravel())[1:]
    return int(sizes.min()) if n else 0, int((sizes >= BIG_REGION).sum()), n


def encode_gif(white, path):
    """A two-colour GIF: palette entry 0 black, 1 white."""
    png = os.path.join(common.WORK, "page.png")
    Image.fromarray(np.where(white, 255, 0).astype(np.uint8)).save(png)
    subprocess.run(["/usr/bin/convert", png, "-strip", "-type", "Bilevel",
                    "-colors", "2", "+set", "date:create", "+set", "date:modify",
                    "GIF:" + path], check=True)
    with open(path, "rb") as f:
        return f.read()


def write_page(name, white):
    path = os.path.join(common.PICTURE, name)
    data = encode_gif(white, path)
    target = common.FIXED_SIZES.get(name)
    if target is not None:
        if len(data) > target:
            common.fail("%s is %d bytes, more than the %d it must be; simplify the drawing"
                        % (name, len(data), target))
        data = common.pad_gif(data, target)
    elif len(data) > 32767:
        common.fail("%s is %d bytes; pages must stay under 32768" % (name, len(data)))
    common.save_bytes(path, data)
    return len(data)


def page_mask(k):
    """The finished bilevel page k (1..25), checked."""
    white = clean(bilevel(page_svg(k)))
    smallest, big, n = region_stats(white)
    subject = PAGES[k - 1][0]
    if smallest < MIN_REGION or not (MIN_BIG <= big <= MAX_BIG):
        common.fail("page %02d (%s): smallest area %d px, %d areas of %d px or more "
                    "(need %d..%d)" % (k, subject, smallest, big, BIG_REGION, MIN_BIG, MAX_BIG))
    return white, big, n


def main(argv):
    common.ensure_dirs()
    only = [int(a) for a in argv] or list(range(1, 26))
    masks = {}
    for k in only:
        white, big, n = page_mask(k)
        size = write_page("%02d.GIF" % k, white)
        np.save(os.path.join(common.WORK, "page%02d.npy" % k), white)
        print("page %02d %-16s %2d big areas, %3d areas, %6d bytes"
              % (k, PAGES[k - 1][0], big, n, size))
        masks[k] = white
    if not argv:
        size = write_page("00.GIF", np.ones((H, W), dtype=bool))
        print("page 00 blank sheet %d bytes" % size)


if __name__ == "__main__":
    main(sys.argv[1:])
