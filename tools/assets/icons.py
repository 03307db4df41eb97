"""Canvas pointer icons (PICTURE/*.ICO) and the window's design data (DESIGN/*.png).

The icons are plain 32 x 32 bitmap icons (a BMP DIB with a 32-bit colour
plane and a 1-bit AND mask), the kind every ICO reader understands; PNG
compressed icons are avoided on purpose.
"""
import os
import struct

from PIL import Image

import common
from common import render_svg, svg_doc
from screens import COMMON_DEFS, INK, crayon, rainbow_word, sun_svg, cloud_svg, text


def write_ico(img, path):
    img = img.convert("RGBA")
    w, h = img.size
    px = img.load()
    xor = bytearray()
    mask = bytearray()
    row_bytes = ((w + 31) // 32) * 4
    for y in range(h - 1, -1, -1):           # bottom-up rows
        bits = bytearray(row_bytes)
        for x in range(w):
            r, g, b, a = px[x, y]
            xor += bytes([b, g, r, a])
            if a < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    dib = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    body = dib + bytes(xor) + bytes(mask)
    head = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", w, h, 0, 0, 1, 32, len(body), 22)
    common.save_bytes(path, head + body)


def art(w, h, body, scale=4):
    """Render at a larger size and shrink, for clean small pictures."""
    big = render_svg(svg_doc(w, h, body, COMMON_DEFS), w * scale, h * scale)
    return big.resize((w, h), Image.LANCZOS)


def crisp(img):
    """Make the alpha channel bilevel, as pointer images have no partial transparency."""
    r, g, b, a = img.split()
    a = a.point(lambda v: 255 if v >= 110 else 0)
    return Image.merge("RGBA", (r, g, b, a))


# paint bucket: the paint drips onto the centre point
BUCKET = ('<g transform="rotate(-30 22 12)">'
          '<path d="M13 6 L29 6 L27 20 L15 20 Z" fill="#ff5a5a" stroke="black" stroke-width="1.6" stroke-linejoin="round"/>'
          '<ellipse cx="21" cy="6" rx="8" ry="2.6" fill="#1e9bff" stroke="black" stroke-width="1.4"/>'
          '<path d="M14 7 Q21 -5 28 7" fill="none" stroke="black" stroke-width="1.4"/></g>'
          '<path d="M16 16 Q13 11 15 9 Q19 11 16 16 Z" fill="#1e9bff" stroke="black" stroke-width="1.2"/>'
          '<circle cx="16" cy="16" r="1.4" fill="black"/>')
# pencil: its point is the centre, the pencil lies towards the upper right
PENCIL = ('<g transform="rotate(45 16 16)">'
          '<path d="M16 16 L13 10 L19 10 Z" fill="#f3d2a2" stroke="black" stroke-width="1.4" stroke-linejoin="round"/>'
          '<path d="M16 16 L15 14 L17 14 Z" fill="black"/>'
          '<rect x="13" y="-8" width="6" height="18" fill="#ffd23f" stroke="black" stroke-width="1.4"/>'
          '<rect x="13" y="-12" width="6" height="4" fill="#ff8fb1" stroke="black" stroke-width="1.4"/></g>')

ARROW = ('<path d="M0.8 0.8 L0.8 22 L6 17 L10 26 L13.5 24.5 L9.5 15.8 L16.5 15.8 Z" fill="black" '
         'stroke="white" stroke-width="1.6" stroke-linejoin="round"/>')
HAND = ('<path d="M10 2 Q12 0 14.5 2 L14.5 12 Q16 10.5 18 11.5 L18 13 Q20 11.5 22 13 L22 14.5 '
        'Q24 13 25.5 15 L25.5 22 Q25.5 27 21 28 L13 28 Q9 27 6 21 L3.5 16 Q4 14 6.5 15 L10 18 Z" '
        'fill="white" stroke="black" stroke-width="1.4" stroke-linejoin="round"/>'
        '<path d="M14.5 12 L14.5 17 M18 13 L18 17 M22 14.5 L22 18" stroke="black" stroke-width="1"/>'
        '<rect x="11" y="26.5" width="13" height="5" rx="1.5" fill="#1e6fd9" stroke="black" stroke-width="1.2"/>')
BRUSH = ('<g transform="rotate(-45 32 32)">'
         '<path d="M32 32 Q27 38 28 46 L36 46 Q37 38 32 32 Z" fill="#6e6e6e" stroke="black" stroke-width="1.6"/>'
         '<rect x="27.5" y="46" width="9" height="7" fill="#c8c8c8" stroke="black" stroke-width="1.6"/>'
         '<path d="M29 53 L35 53 L34 63 L30 63 Z" fill="#9a9a9a" stroke="black" stroke-width="1.6" stroke-linejoin="round"/></g>')
DROP = ('<path d="M16 16 Q21 16 26 20 Q31 26 26 30 Q21 33 17 28 Q14 23 16 16 Z" fill="white" '
        'stroke="#7a7a7a" stroke-width="1.8" stroke-linejoin="round"/>'
        '<path d="M20 22 Q21 20 23 21" stroke="#b0b0b0" stroke-width="1.4" fill="none"/>')
ICON = ('<rect x="1" y="1" width="30" height="30" rx="7" fill="#fff4d2" stroke="#f5a623" stroke-width="1.5"/>'
        '<circle cx="10" cy="10" r="5" fill="#ff4d4d"/><circle cx="22" cy="9" r="5" fill="#ffd23f"/>'
        '<circle cx="9" cy="22" r="5" fill="#1e9bff"/><circle cx="21" cy="21" r="5" fill="#2ecc71"/>'
        '<circle cx="16" cy="16" r="3" fill="white"/>')


def title_card():
    w, h = 640, 400
    defs = COMMON_DEFS + ('<linearGradient id="t" x1="0" y1="0" x2="0" y2="1">'
                          '<stop offset="0" stop-color="#8fd3ff"/><stop offset="1" stop-color="#fff4d2"/></linearGradient>')
    body = ('<rect width="640" height="400" fill="url(#t)"/>'
            + cloud_svg(120, 90, 1.0) + cloud_svg(470, 70, 0.8)
            + sun_svg(560, 110, 42)
            + '<path d="M0 320 Q200 280 380 320 T640 300 L640 400 L0 400 Z" fill="#7fd460"/>'
            + rainbow_word(320, 190, "Crayon Garden", 78)
            + "".join(crayon(145 + 70 * i, 392, 112, c, -90, 30) for i, c in
                      enumerate([(255, 77, 77), (255, 159, 26), (255, 210, 63), (46, 204, 113),
                                 (30, 155, 255), (176, 124, 255)])))
    return render_svg(svg_doc(w, h, body, defs), w, h)


def save_png(img, path):
    img.save(path, "PNG", optimize=True)


def main():
    common.ensure_dirs()
    write_ico(crisp(art(32, 32, BUCKET)), os.path.join(common.PICTURE, "KANTICA8.ICO"))
    write_ico(crisp(art(32, 32, PENCIL)), os.path.join(common.PICTURE, "CETKA.ICO"))
    save_png(crisp(art(32, 32, ARROW)), os.path.join(common.DESIGN, "CURSOR_A.png"))
    save_png(crisp(art(32, 32, HAND)), os.path.join(common.DESIGN, "CURSOR_B.png"))
    save_png(crisp(art(64, 64, BRUSH, 2)), os.path.join(common.DESIGN, "CURSOR_C.png"))
    save_png(crisp(art(32, 32, DROP)), os.path.join(common.DESIGN, "CURSOR_D.png"))
    save_png(art(32, 32, ICON), os.path.join(common.DESIGN, "ICON.png"))
    save_png(title_card().convert("RGB"), os.path.join(common.DESIGN, "TITLE.png"))
    print("icons, cursors, window icon and title card written")


if __name__ == "__main__":
    main()
