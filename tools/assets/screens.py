"""Backgrounds, buttons, swatches, tool pictures, thumbnails and overlays.

Every button picture is cut from the bare background at its control's
rectangle and drawn on, so it sits on the screen without a seam. The finished
backgrounds then get the normal pictures pasted in, so the screen looks the
same whether or not a button picture has been loaded yet.
"""
import os
import random

import numpy as np
from PIL import Image, ImageChops, ImageEnhance, ImageFilter

import common
import layout
from common import render_svg, save_jpeg, svg_doc

FONT = 'font-family="Comic Neue" font-weight="bold"'
INK = "#4a2c6b"          # the dark purple used for text and icon outlines

# Every rectangle below comes from the program's tables (see layout.py), looked up
# by control name. Where a picture is cut larger than its control, the comment says
# why; the program shows a picture from its top-left corner, clipped to the control.


def swatch_rect(swatch):
    """Where a swatch's pictures are cut: its control's rectangle, except that the
    pink one's pictures are 86 wide against its 84-wide control. They have been cut
    that wide since the first asset set; the extra two columns only show where the
    normal picture is pasted into the main background, at the tray's right end."""
    r = swatch.rect
    if swatch.control == "pinkSwatch":
        return layout.Rect(r.left, r.top, r.width + 2, r.height)
    return r


GRID = layout.grid()
THUMB_W, THUMB_H = layout.thumbnail_size()


def hexc(rgb):
    return "#%02x%02x%02x" % rgb


def shade(rgb, f):
    """f < 1 darkens, f > 1 lightens towards white."""
    if f <= 1:
        return tuple(int(c * f) for c in rgb)
    t = f - 1
    return tuple(int(c + (255 - c) * t) for c in rgb)


def text(x, y, s, size, fill=INK, anchor="middle", stroke="white", sw=0, extra=""):
    st = ' stroke="%s" stroke-width="%s" paint-order="stroke" stroke-linejoin="round"' % (stroke, sw) if sw else ""
    return ('<text x="%s" y="%s" font-size="%s" %s text-anchor="%s" fill="%s"%s %s>%s</text>'
            % (x, y, size, FONT, anchor, fill, st, extra, s))


def crayon(x, y, length, rgb, angle=0, width=26):
    """A crayon lying along +x from (x, y), rotated by angle degrees."""
    c, d = hexc(rgb), hexc(shade(rgb, 0.7))
    body = length - 30
    return ('<g transform="translate(%s %s) rotate(%s)">'
            '<rect x="0" y="%s" width="%s" height="%s" rx="5" fill="%s" stroke="%s" stroke-width="2"/>'
            '<rect x="%s" y="%s" width="%s" height="%s" fill="%s" opacity="0.9"/>'
            '<rect x="%s" y="%s" width="%s" height="%s" fill="white" opacity="0.35"/>'
            '<path d="M%s %s L%s 0 L%s %s Z" fill="#f3d2a2" stroke="%s" stroke-width="2"/>'
            '<path d="M%s %s L%s 0 L%s %s Z" fill="%s"/>'
            '</g>' % (x, y, angle,
                      -width / 2, body, width, c, d,
                      body * 0.15, -width / 2, body * 0.2, width, d,
                      4, -width / 2 + 4, body - 8, 5,
                      body, -width / 2, length, body, width / 2, d,
                      length - 10, -width / 6, length, length - 10, width / 6, c))


def cloud_svg(x, y, s, opacity=0.95):
    return ('<g transform="translate(%s %s) scale(%s)" opacity="%s" fill="white">'
            '<ellipse cx="0" cy="0" rx="60" ry="30"/><circle cx="-25" cy="-15" r="28"/>'
            '<circle cx="15" cy="-25" r="35"/><circle cx="45" cy="-5" r="25"/></g>'
            % (x, y, s, opacity))


def sun_svg(cx, cy, r):
    rays = "".join('<path d="M%s %s L%s %s L%s %s Z" fill="#ffd23f"/>' % (
        cx + (r + 8) * np.cos(a - 0.12), cy + (r + 8) * np.sin(a - 0.12),
        cx + (r + 34) * np.cos(a), cy + (r + 34) * np.sin(a),
        cx + (r + 8) * np.cos(a + 0.12), cy + (r + 8) * np.sin(a + 0.12))
        for a in np.linspace(0, 2 * np.pi, 12, endpoint=False))
    return (rays + '<circle cx="%s" cy="%s" r="%s" fill="url(#sunface)" stroke="#f5a623" stroke-width="3"/>'
            '<circle cx="%s" cy="%s" r="4" fill="%s"/><circle cx="%s" cy="%s" r="4" fill="%s"/>'
            '<path d="M%s %s Q%s %s %s %s" stroke="%s" stroke-width="3" fill="none" stroke-linecap="round"/>'
            % (cx, cy, r, cx - r * 0.3, cy - r * 0.15, INK, cx + r * 0.3, cy - r * 0.15, INK,
               cx - r * 0.35, cy + r * 0.25, cx, cy + r * 0.55, cx + r * 0.35, cy + r * 0.25, INK))


COMMON_DEFS = ('<radialGradient id="sunface" cx="0.4" cy="0.35" r="0.7">'
               '<stop offset="0" stop-color="#fff6a8"/><stop offset="1" stop-color="#ffc93c"/></radialGradient>')


def rainbow_word(x, y, word, size, anchor="middle"):
    cols = ["#ff4d4d", "#ff9f1a", "#f7c600", "#2ecc71", "#1e9bff", "#9b59ff", "#ff4fb8"]
    spans, i = "", 0
    for ch in word:
        if ch == " ":
            spans += " "
            continue
        spans += '<tspan fill="%s">%s</tspan>' % (cols[i % len(cols)], ch)
        i += 1
    return ('<text xml:space="preserve" x="%s" y="%s" font-size="%s" %s text-anchor="%s" stroke="white" '
            'stroke-width="%s" paint-order="stroke" stroke-linejoin="round">%s</text>'
            % (x, y, size, FONT, anchor, size / 6, spans))


# --- backgrounds -------------------------------------------------------------

def main_background():
    rnd = random.Random(7)
    defs = COMMON_DEFS + (
        '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#8fd3ff"/><stop offset="0.55" stop-color="#d8f1ff"/>'
        '<stop offset="1" stop-color="#fff4d2"/></linearGradient>'
        '<linearGradient id="hill" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#9be27a"/><stop offset="1" stop-color="#5cbf4a"/></linearGradient>'
        '<linearGradient id="frame" x1="0" y1="0" x2="1" y2="1">'
        '<stop offset="0" stop-color="#ffb347"/><stop offset="1" stop-color="#ff7e5f"/></linearGradient>'
        '<linearGradient id="tray" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#fff0c9"/><stop offset="1" stop-color="#ffd98a"/></linearGradient>'
        '<linearGradient id="panel" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#ffffff" stop-opacity="0.75"/>'
        '<stop offset="1" stop-color="#ffffff" stop-opacity="0.45"/></linearGradient>'
        '<filter id="soft"><feGaussianBlur stdDeviation="6"/></filter>')
    b = ['<rect width="1024" height="768" fill="url(#sky)"/>']
    b.append(cloud_svg(880, 300, 0.8, 0.8))
    b.append(cloud_svg(60, 700, 1.0, 0.6))
    b.append('<path d="M0 640 Q250 600 520 650 T1024 630 L1024 768 L0 768 Z" fill="url(#hill)"/>')
    for _ in range(40):   # little flowers in the grass
        x, y = rnd.uniform(0, 1024), rnd.uniform(655, 768)
        c = rnd.choice(["#ff6b9a", "#ffd23f", "#ffffff", "#b07cff"])
        b.append('<circle cx="%.1f" cy="%.1f" r="4" fill="%s"/><circle cx="%.1f" cy="%.1f" r="1.6" fill="#ffb400"/>'
                 % (x, y, c, x, y))
    b.append(sun_svg(968, 58, 36))
    b.append(rainbow_word(905, 160, "Crayon", 46))
    b.append(rainbow_word(905, 212, "Garden", 46))
    # the canvas frame
    b.append('<rect x="18" y="19" width="786" height="636" rx="22" fill="black" opacity="0.25" filter="url(#soft)"/>')
    b.append('<rect x="12" y="11" width="786" height="636" rx="20" fill="url(#frame)" stroke="#e0603e" stroke-width="3"/>')
    dots = ["#ff4d4d", "#ffd23f", "#2ecc71", "#1e9bff", "#b07cff", "#ffffff"]
    i = 0
    for x in range(30, 790, 24):
        for y in (20, 638):
            b.append('<circle cx="%d" cy="%d" r="4" fill="%s"/>' % (x, y, dots[i % 6])); i += 1
    for y in range(44, 630, 24):
        for x in (21, 789):
            b.append('<circle cx="%d" cy="%d" r="4" fill="%s"/>' % (x, y, dots[i % 6])); i += 1
    b.append('<rect x="27" y="26" width="756" height="606" fill="#ffffff" stroke="#c0503a" stroke-width="2"/>')
    # the tool panel on the right
    b.append('<rect x="802" y="234" width="214" height="424" rx="22" fill="url(#panel)" stroke="white" stroke-width="3"/>')
    # the crayon tray under the swatches
    b.append('<rect x="3" y="664" width="1018" height="100" rx="24" fill="black" opacity="0.2" filter="url(#soft)"/>')
    b.append('<rect x="2" y="662" width="1020" height="102" rx="24" fill="url(#tray)" stroke="#e0a552" stroke-width="3"/>')
    for swatch in layout.swatches():   # a saucer under each swatch's paint blob
        b.append('<circle cx="%d" cy="%d" r="37" fill="#fff8e6" stroke="#ecc77f" stroke-width="2"/>'
                 % (swatch.rect.left + 42, swatch.rect.top + 43))
    return render_svg(svg_doc(1024, 768, "".join(b), defs), 1024, 768)


def gallery_background():
    rnd = random.Random(11)
    defs = COMMON_DEFS + (
        '<linearGradient id="bg" x1="0" y1="0" x2="1" y2="1">'
        '<stop offset="0" stop-color="#d9ccff"/><stop offset="0.5" stop-color="#f3dcff"/>'
        '<stop offset="1" stop-color="#ffd9e6"/></linearGradient>'
        '<filter id="soft"><feGaussianBlur stdDeviation="5"/></filter>')
    b = ['<rect width="1024" height="768" fill="url(#bg)"/>']
    for _ in range(70):
        x, y, r = rnd.uniform(0, 1024), rnd.uniform(0, 768), rnd.uniform(6, 22)
        c = rnd.choice(["#ffffff", "#ffe98a", "#bde8ff", "#ffc2dc"])
        b.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="0.5"/>' % (x, y, r, c))
    # bunting along the top
    cols = ["#ff4d4d", "#ffd23f", "#2ecc71", "#1e9bff", "#b07cff", "#ff8c1a"]
    b.append('<path d="M236 6 Q510 30 1024 8" stroke="%s" stroke-width="2" fill="none"/>' % INK)
    for i, x in enumerate(range(250, 1010, 38)):
        t = (x - 236) / (1024 - 236)
        y = (1 - t) ** 2 * 6 + 2 * t * (1 - t) * 30 + t * t * 8
        b.append('<path d="M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" fill="%s"/>'
                 % (x, y, x + 28, y, x + 14, y + 28, cols[i % 6]))
    b.append('<rect x="44" y="40" width="726" height="690" rx="26" fill="white" opacity="0.35"/>')
    for top in GRID.row_tops:
        for left in GRID.column_lefts:
            b.append('<rect x="%d" y="%d" width="%d" height="%d" rx="14" fill="#6a4a9a" opacity="0.3" filter="url(#soft)"/>'
                     '<rect x="%d" y="%d" width="%d" height="%d" rx="13" fill="white" opacity="0.8"/>'
                     % (left + 1, top + 4, THUMB_W, THUMB_H, left + 4, top + 4, THUMB_W - 8, THUMB_H - 8))
    # The space above the sun is left for the program's words (src/ui/words.txt).
    b.append(sun_svg(900, 280, 46))
    for i, rgb in enumerate([(255, 77, 77), (255, 210, 63), (46, 204, 113), (30, 155, 255), (176, 124, 255)]):
        b.append(crayon(820 + i * 34, 740, 230 - (i % 2) * 30, rgb, angle=-90, width=28))
    return render_svg(svg_doc(1024, 768, "".join(b), defs), 1024, 768)


# --- drawing on a cut-out ----------------------------------------------------

def layer(w, h, body, defs=""):
    return render_svg(svg_doc(w, h, body, COMMON_DEFS + defs), w, h)


def with_effect(base, art, state):
    """Composite art (RGBA) onto base (RGBA): 'normal' gets a soft shadow,
    'hover' a warm glow and a brighter face, 'flat' nothing."""
    out = base.copy()
    alpha = art.split()[3]
    if state in ("normal", "raised"):
        off = 2 if state == "normal" else 4
        sh = Image.new("L", art.size, 0)
        sh.paste(alpha, (off, off + 1))
        sh = sh.filter(ImageFilter.GaussianBlur(2 if state == "normal" else 3))
        sh = sh.point(lambda v: int(v * 0.35))
        out = Image.composite(Image.new("RGBA", art.size, (40, 20, 60, 255)), out, sh)
    if state == "hover":
        g = alpha.filter(ImageFilter.MaxFilter(7)).filter(ImageFilter.GaussianBlur(4))
        g = g.point(lambda v: min(255, int(v * 2.0)))
        out = Image.composite(Image.new("RGBA", art.size, (255, 232, 60, 255)), out, g)
        rgb = ImageEnhance.Brightness(art.convert("RGB")).enhance(1.12)
        rgb = ImageEnhance.Color(rgb).enhance(1.15)
        art = Image.merge("RGBA", (*rgb.split(), alpha))
    out.alpha_composite(art)
    return out


def cut(bg, x, y, w, h):
    return bg.crop((x, y, x + w, y + h))


def plate(w, h, fill="#ffffff", stroke="#8a6bbf", r=14, inset=4, fill2=None):
    fill2 = fill2 or fill
    gid = "pl%d%d" % (w, h)
    return ('<defs><linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient></defs>'
            '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="url(#%s)" stroke="%s" stroke-width="3"/>'
            % (gid, fill, fill2, inset, inset, w - 2 * inset, h - 2 * inset, r, gid, stroke))


# --- icons for the buttons ---------------------------------------------------

def icon_gallery(w, h):
    b = [plate(w, h, "#fffbe8", "#f5a623", 18, 6, "#ffe6a8")]
    frames = [(22, 26, -8, "#8fd3ff"), (46, 20, 6, "#ffc2dc"), (36, 34, 0, "#c9f2b0")]
    for x, y, a, col in frames:
        b.append('<g transform="rotate(%s %s %s)"><rect x="%s" y="%s" width="84" height="68" rx="6" '
                 'fill="white" stroke="%s" stroke-width="3"/><rect x="%s" y="%s" width="72" height="56" rx="3" fill="%s"/></g>'
                 % (a, x + 42, y + 34, x, y, INK, x + 6, y + 6, col))
    # a little picture on the front frame: a hill, a sun and a flower
    b.append('<circle cx="100" cy="54" r="9" fill="#ffd23f"/>'
             '<path d="M42 96 Q70 70 112 96 Z" fill="#5cbf4a"/>'
             '<circle cx="62" cy="66" r="7" fill="#ff6b9a"/><circle cx="62" cy="66" r="3" fill="#ffd23f"/>')
    # The words under the frames are the program's (src/ui/words.txt).
    return "".join(b)


def icon_eraser(w, h):
    return ('<g transform="rotate(-14 56 31)">'
            '<rect x="16" y="16" width="80" height="32" rx="8" fill="#ff8fb1" stroke="%s" stroke-width="3"/>'
            '<rect x="16" y="16" width="34" height="32" rx="8" fill="#6ec6ff" stroke="%s" stroke-width="3"/>'
            '<rect x="22" y="20" width="68" height="6" rx="3" fill="white" opacity="0.5"/></g>'
            '<path d="M70 52 q8 -6 16 0 t16 0" stroke="#b07cff" stroke-width="3" fill="none" stroke-linecap="round"/>'
            % (INK, INK))


def icon_paper(w, h):
    return ('<path d="M14 8 L40 8 L50 18 L50 53 L14 53 Z" fill="white" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M40 8 L40 18 L50 18" fill="#e8e0ff" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M50 30 l3 -7 l3 7 l7 3 l-7 3 l-3 7 l-3 -7 l-7 -3 Z" fill="#ffd23f" stroke="#f5a623" stroke-width="1.5"/>'
            % (INK, INK))


def speaker(on):
    b = ['<path d="M14 32 L26 32 L42 18 L42 62 L26 48 L14 48 Z" fill="#6ec6ff" stroke="%s" stroke-width="3" '
         'stroke-linejoin="round"/>' % INK]
    if on:
        b.append('<path d="M50 30 Q57 40 50 50 M56 23 Q68 40 56 57 M62 16 Q79 40 62 64" stroke="%s" '
                 'stroke-width="4" fill="none" stroke-linecap="round"/>' % INK)
    else:
        b.append('<path d="M52 28 L68 50 M68 28 L52 50" stroke="#e8302e" stroke-width="6" stroke-linecap="round"/>')
    return "".join(b)


def notes(on):
    b = ['<path d="M30 54 L30 20 L60 12 L60 46" stroke="%s" stroke-width="4" fill="none" stroke-linejoin="round"/>'
         '<path d="M30 20 L60 12 L60 22 L30 30 Z" fill="%s"/>'
         '<ellipse cx="24" cy="55" rx="9" ry="7" fill="#ff6b9a" stroke="%s" stroke-width="3"/>'
         '<ellipse cx="54" cy="47" rx="9" ry="7" fill="#ff6b9a" stroke="%s" stroke-width="3"/>'
         % (INK, INK, INK, INK)]
    if not on:
        b.append('<path d="M14 14 L66 66" stroke="#e8302e" stroke-width="6" stroke-linecap="round"/>')
    return "".join(b)


def round_plate(w, h, col="#ffffff", col2="#e8f6ff"):
    return ('<defs><radialGradient id="rp" cx="0.4" cy="0.3" r="0.8"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></radialGradient></defs>'
            '<circle cx="%s" cy="%s" r="%s" fill="url(#rp)" stroke="#8a6bbf" stroke-width="3"/>'
            % (col, col2, w / 2 - 1, 39.5, 34))


def icon_bucket():
    return ('<path d="M10 34 L48 34 L43 72 L15 72 Z" fill="#ff6b6b" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
            '<ellipse cx="29" cy="34" rx="19" ry="6" fill="#1e9bff" stroke="%s" stroke-width="3"/>'
            '<path d="M12 36 Q29 6 46 36" stroke="%s" stroke-width="3" fill="none"/>'
            '<path d="M29 10 Q21 22 29 26 Q37 22 29 10 Z" fill="#1e9bff" stroke="%s" stroke-width="2"/>'
            '<rect x="17" y="44" width="5" height="22" rx="2" fill="white" opacity="0.5"/>'
            % (INK, INK, INK, INK))


def icon_pencil():
    return ('<g transform="rotate(25 31 40)">'
            '<rect x="22" y="6" width="18" height="52" rx="3" fill="#ffd23f" stroke="%s" stroke-width="3"/>'
            '<rect x="22" y="6" width="18" height="10" rx="3" fill="#ff8fb1" stroke="%s" stroke-width="3"/>'
            '<path d="M22 58 L31 76 L40 58 Z" fill="#f3d2a2" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M28 70 L31 76 L34 70 Z" fill="#e8302e"/>'
            '<rect x="27" y="18" width="4" height="38" fill="white" opacity="0.5"/></g>'
            % (INK, INK, INK))


def icon_undo():
    """A fat orange arrow that runs right along the bottom, curls up and back
    (counter-clockwise) and ends in a big head pointing left: "go back"."""
    shaft = "M24 30 L36 30 A16 16 0 0 1 36 62 L21 62"
    return ('<g transform="translate(32 41) scale(0.84) translate(-32 -41)">'
            '<path d="%s" stroke="%s" stroke-width="17" fill="none" stroke-linejoin="round" stroke-linecap="round"/>'
            '<path d="M6 30 L25 13 L25 47 Z" fill="#ffa62b" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="%s" stroke="#ffa62b" stroke-width="11" fill="none" stroke-linejoin="round" stroke-linecap="round"/>'
            '<path d="M27 27 L36 27 A19 19 0 0 1 53 41" stroke="white" stroke-width="3" fill="none" '
            'stroke-linecap="round" opacity="0.55"/>'
            '<path d="M10 30 L22 19" stroke="white" stroke-width="3" stroke-linecap="round" opacity="0.55"/></g>'
            % (shaft, INK, INK, shaft))


def undo_rect():
    """The undo button's rectangle. Until the catalogue has its row, the button's
    place in the tool panel's bottom row, right of the bucket, is written here."""
    if layout.has_control("undoButton"):
        return layout.control("undoButton")
    return layout.Rect(937, 571, 64, 81)


def feather_into(base, img, margin=6):
    """img with its outer margin pixels blended back into base, so that a glow or
    shadow reaching the edge fades out instead of stopping at a hard line."""
    w, h = img.size
    xs = np.minimum(np.arange(w), np.arange(w)[::-1])
    ys = np.minimum(np.arange(h), np.arange(h)[::-1])
    d = np.minimum.outer(ys, xs).astype(float)
    mask = Image.fromarray((np.clip(d / margin, 0, 1) * 255).astype(np.uint8), "L")
    return Image.composite(img, base, mask)


def undo_pictures(bg):
    """UNDO1 (normal), UNDO2 (under the pointer) and UNDO0 (nothing to undo: the
    arrow faded to a pale grey). Unlike the other buttons these have no plate
    filling the rectangle, so their edges are feathered into the bare panel."""
    x, y, w, h = undo_rect()
    base = cut(bg, x, y, w, h)
    art = layer(w, h, icon_undo())
    faded = layer(w, h, '<g opacity="0.45">%s</g>' % icon_undo())
    gray = ImageEnhance.Color(faded.convert("RGB")).enhance(0.1)
    faded = Image.merge("RGBA", (*gray.split(), faded.split()[3]))
    return {"UNDO1.JPG": feather_into(base, with_effect(base, art, "normal")),
            "UNDO2.JPG": feather_into(base, with_effect(base, art, "hover")),
            "UNDO0.JPG": feather_into(base, with_effect(base, faded, "flat"))}


def tool_picture(bg, rect, icon_svg, chosen):
    x, y, w, h = rect
    base = cut(bg, x, y, w, h)
    if chosen:
        ring = layer(w, h, '<rect x="3" y="3" width="%d" height="%d" rx="14" fill="#fff3a0" stroke="#f5a623" '
                           'stroke-width="4"/>' % (w - 6, h - 6))
        base = with_effect(base, ring, "raised")
        return with_effect(base, layer(w, h, icon_svg), "normal")
    art = layer(w, h, '<g opacity="0.75">%s</g>' % icon_svg)
    gray = ImageEnhance.Color(art.convert("RGB")).enhance(0.45)
    art = Image.merge("RGBA", (*gray.split(), art.split()[3]))
    return with_effect(base, art, "flat")


def tick(cx, cy, s):
    d = "M%s %s L%s %s L%s %s" % (cx - 14 * s, cy, cx - 4 * s, cy + 11 * s, cx + 16 * s, cy - 12 * s)
    return ('<path d="%s" stroke="%s" stroke-width="%s" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="%s" stroke="white" stroke-width="%s" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
            % (d, INK, 13 * s, d, 7 * s))


def swatch_art(rgb, w, state):
    cx, cy = 42, 43
    hi, lo = hexc(shade(rgb, 1.45)), hexc(shade(rgb, 0.78))
    edge = hexc(shade(rgb, 0.6)) if rgb != (255, 255, 255) else "#9a9a9a"
    r = {"normal": 30, "hover": 33, "selected": 34}[state]
    b = ['<defs><radialGradient id="sw" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="%s"/>'
         '<stop offset="0.55" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient></defs>'
         % (hi, hexc(rgb), lo)]
    if state == "selected":
        b.append(('<circle cx="%d" cy="%d" r="%d" fill="#ffd23f" stroke="%s" stroke-width="2"/>'
                  % (cx, cy, r + 6, "#f5a623")))
    if state == "hover":
        b.append('<circle cx="%d" cy="%d" r="%d" fill="white"/>' % (cx, cy, r + 4))
    # a paint blob: a circle with a wavy rim
    pts = []
    for i in range(144):
        a = 2 * np.pi * i / 144
        rr = r * (1 + 0.04 * np.sin(5 * a + 1))
        pts.append("%.1f,%.1f" % (cx + rr * np.cos(a), cy + rr * np.sin(a)))
    b.append('<polygon points="%s" fill="url(#sw)" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
             % (" ".join(pts), edge))
    b.append('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="white" opacity="0.55" transform="rotate(-30 %d %d)"/>'
             % (cx - r * 0.35, cy - r * 0.42, r * 0.32, r * 0.16, cx - r * 0.35, cy - r * 0.42))
    if state == "selected":
        b.append(tick(cx + 1, cy + 2, 1.15))
    return "".join(b)


# --- overlays ------------------------------------------------------------------

def panel(w, h, c1, c2, border, extra=""):
    defs = ('<linearGradient id="pbg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (c1, c2))
    body = ('<rect width="%d" height="%d" fill="%s"/>'
            '<rect x="7" y="7" width="%d" height="%d" rx="18" fill="url(#pbg)" stroke="white" stroke-width="3"/>%s'
            % (w, h, border, w - 14, h - 14, extra))
    return render_svg(svg_doc(w, h, body, COMMON_DEFS + defs), w, h)


def pill(w, h, c1, c2, icon=""):
    """A rounded button; its word is the program's (src/ui/words.txt)."""
    return plate(w, h, c1, hexc(shade(tuple(int(c2[i:i + 2], 16) for i in (1, 3, 5)), 1.0)), h / 2 - 4, 4, c2) + icon


# --- everything ------------------------------------------------------------------

def main():
    common.ensure_dirs()
    work = common.WORK
    min_jpeg = common.FIXED_SIZES["PAPIR1.JPG"] + 1   # PAPIR1 stays the smallest JPEG
    sizes = {}

    def save(img, name, q=92, min_size=min_jpeg):
        sizes[name] = save_jpeg(img, name, q, min_size)

    # main screen ------------------------------------------------------------
    bg = main_background()
    main_final = bg.copy()

    def button(name1, name2, rect, art_svg, normal_first=True, paste=True):
        x, y, w, h = rect
        art = layer(w, h, art_svg)
        normal = with_effect(cut(bg, x, y, w, h), art, "normal")
        hover = with_effect(cut(bg, x, y, w, h), art, "hover")
        save(normal, name1)
        save(hover, name2)
        if paste:
            main_final.paste(normal, (x, y))

    gallery = layout.control("galleryButton")
    button("MOREIMAGES1.JPG", "MOREIMAGES2.JPG", gallery, icon_gallery(gallery.width, gallery.height))
    eraser = layout.control("eraserButton")
    button("GUMICA1.JPG", "GUMICA2.JPG", eraser,
           plate(eraser.width, eraser.height, "#ffffff", "#8a6bbf", 14, 4, "#f1e8ff") + icon_eraser(eraser.width, eraser.height))
    fresh = layout.control("freshPageButton")
    button("PAPIR1.JPG", "PAPIR2.JPG", fresh,
           plate(fresh.width, fresh.height, "#ffffff", "#8a6bbf", 14, 3, "#f1e8ff") + icon_paper(fresh.width, fresh.height))
    sound = layout.control("soundButton")
    button("ZVUCNIK1.JPG", "ZVUCNIK2.JPG", sound, round_plate(sound.width, sound.height) + speaker(True))
    # muted pair: number 2 is the normal picture, number 1 the hover one
    button("SOUNDOFF2.JPG", "SOUNDOFF1.JPG", sound,
           round_plate(sound.width, sound.height, "#ffffff", "#ffe3e3") + speaker(False), paste=False)
    # The music button's pictures are one row taller than its 78-high control: they are
    # cut 78 x 79 like the sound button's beside it, so the two sit as a pair in the main
    # background; the program shows the top 78 rows.
    m = layout.control("musicButton")
    music = layout.Rect(m.left, m.top, m.width, m.height + 1)
    button("MUZIKA1.JPG", "MUZIKA2.JPG", music, round_plate(music.width, music.height) + notes(True), paste=False)
    button("MUSICOFF2.JPG", "MUSICOFF1.JPG", music,
           round_plate(music.width, music.height, "#ffffff", "#ffe3e3") + notes(False))

    bucket = layout.control("bucketButton")
    pencil = layout.control("pencilButton")
    for chosen, name in ((True, "KAPLJICA1.JPG"), (False, "KAPLJICA2.JPG")):
        img = tool_picture(bg, bucket, icon_bucket(), chosen)
        save(img, name)
        if chosen:
            main_final.paste(img, bucket[:2])
    for chosen, name in ((True, "OLOVKA1.JPG"), (False, "OLOVKA2.JPG")):
        img = tool_picture(bg, pencil, icon_pencil(), chosen)
        save(img, name)
        if not chosen:
            main_final.paste(img, pencil[:2])
    # The undo button's pictures are not pasted into the main background, whose
    # picture stays as it was; the program shows them over it.
    for name, img in undo_pictures(bg).items():
        save(img, name)

    for number, swatch in enumerate(layout.swatches(), start=1):
        x, y, w, h = swatch_rect(swatch)
        base = cut(bg, x, y, w, h)
        for n, state, eff in ((1, "normal", "normal"), (2, "hover", "hover"), (3, "selected", "raised")):
            art = layer(w, h, swatch_art(swatch.rgb, w, state))
            img = with_effect(base, art, eff)
            save(img, "BOJE%d_%02d.JPG" % (n, number))
            if n == 1:
                main_final.paste(img, (x, y))
    main_final.save(os.path.join(work, "main-screen.png"))
    save(main_final, "GLAVNA-1.JPG", q=95)

    # gallery screen -----------------------------------------------------------
    gbg = gallery_background()
    gallery_final = gbg.copy()
    back = layout.control("backButton")
    arrow = ('<path d="M22 20 L40 8 L40 15 L58 15 L58 25 L40 25 L40 32 Z" fill="white" stroke="%s" '
             'stroke-width="2.5" stroke-linejoin="round"/>' % INK)
    bart = layer(back.width, back.height, plate(back.width, back.height, "#ffb347", "#e0603e", 16, 3, "#ff7e5f") + arrow)
    b1 = with_effect(cut(gbg, *back), bart, "normal")
    save(b1, "BACK1.JPG")
    save(with_effect(cut(gbg, *back), bart, "hover"), "BACK2.JPG")
    gallery_final.paste(b1, back[:2])

    for k, number in enumerate(GRID.picture_numbers):
        r, c = divmod(k, len(GRID.column_lefts))
        x, y = GRID.column_lefts[c], GRID.row_tops[r]
        white = np.load(os.path.join(work, "page%02d.npy" % (k + 1)))
        page = Image.fromarray(np.where(white, 255, 0).astype(np.uint8)).convert("RGB")
        small = page.resize((113, 90), Image.LANCZOS)
        for name, lit in (("GALERIJA1BELE_%02d.JPG", False), ("GALERIJA1ZUTE_%02d.JPG", True)):
            base = cut(gbg, x, y, THUMB_W, THUMB_H)
            if lit:
                card = layer(THUMB_W, THUMB_H,
                             '<rect x="3" y="3" width="%d" height="%d" rx="14" fill="#fff27a" stroke="#ffb400" stroke-width="5"/>'
                             % (THUMB_W - 6, THUMB_H - 6))
                base = with_effect(base, card, "hover")
            else:
                card = layer(THUMB_W, THUMB_H,
                             '<rect x="4" y="4" width="%d" height="%d" rx="13" fill="white" stroke="#8a6bbf" stroke-width="3"/>'
                             % (THUMB_W - 8, THUMB_H - 8))
                base = with_effect(base, card, "flat")
            base.paste(small, (9, 16))
            num = layer(THUMB_W, THUMB_H,
                        '<rect x="8" y="15" width="115" height="92" fill="none" stroke="%s" stroke-width="2"/>'
                        % ("#ffb400" if lit else "#c9b8ea"))
            base.alpha_composite(num)
            save(base, name % number)
    gallery_final.save(os.path.join(work, "gallery-screen.png"))
    save(gallery_final, "GALERIJA-1.JPG", q=95)

    # exit prompt ----------------------------------------------------------------
    prompt = layout.control("exitPrompt")
    xbg = panel(prompt.width, prompt.height, "#fff9db", "#ffe0a8", "#ff9f43",
                '<circle cx="48" cy="40" r="5" fill="#ff6b9a"/><circle cx="352" cy="40" r="5" fill="#1e9bff"/>'
                + sun_svg(200, 114, 15))
    yes_r = layout.relative("yesButton", "exitPrompt")
    no_r = layout.relative("noButton", "exitPrompt")
    yes_art = layer(yes_r.width, yes_r.height, pill(yes_r.width, yes_r.height, "#6fe08f", "#2ecc71"))
    no_art = layer(no_r.width, no_r.height, pill(no_r.width, no_r.height, "#ff8a80", "#e8302e"))
    xfinal = xbg.copy()
    for (nm1, nm2, rect, art) in (("YES1.JPG", "YES2.JPG", yes_r, yes_art), ("NO1.JPG", "NO2.JPG", no_r, no_art)):
        n = with_effect(cut(xbg, *rect), art, "normal")
        save(n, nm1)
        save(with_effect(cut(xbg, *rect), art, "hover"), nm2)
        xfinal.paste(n, rect[:2])
    save(xfinal, "CTRLX.JPG", q=95)

    # about panel ------------------------------------------------------------------
    about = layout.control("aboutPanel")
    rbg = panel(about.width, about.height, "#e3f4ff", "#fff1c7", "#1e9bff",
                rainbow_word(170, 62, "Crayon Garden", 40)
                + crayon(40, 100, 120, (255, 77, 77), 0, 16) + crayon(200, 100, 120, (46, 204, 113), 0, 16))
    close_r = layout.relative("aboutCloseButton", "aboutPanel")
    maker_r = layout.relative("makerLink", "aboutPanel")
    visit_r = layout.relative("productLink", "aboutPanel")
    close_art = layer(close_r.width, close_r.height, plate(close_r.width, close_r.height, "#ff8a80", "#c0392b", 11, 2, "#e8302e")
                      + '<path d="M12 9 L20 17 M20 9 L12 17" stroke="white" stroke-width="3" stroke-linecap="round"/>')
    maker_art = layer(maker_r.width, maker_r.height, plate(maker_r.width, maker_r.height, "#ffffff", "#8a6bbf", 16, 2, "#efe6ff")
                      + '<circle cx="20" cy="17.5" r="10" fill="#1e9bff"/><path d="M14 18 Q20 10 28 15 Q22 16 20 24 Z" fill="#ffd23f"/>')
    globe = ('<circle cx="40" cy="31" r="17" fill="#6ec6ff" stroke="white" stroke-width="3"/>'
             '<path d="M30 22 Q38 28 34 36 Q44 38 46 28" fill="#5cbf4a"/>')
    visit_art = layer(visit_r.width, visit_r.height, pill(visit_r.width, visit_r.height, "#7cc8ff", "#1e7be0", globe))
    rfinal = rbg.copy()
    for (nm1, nm2, rect, art) in (("CLOSE1.JPG", "CLOSE2.JPG", close_r, close_art),
                                  ("CTRLRZEB1.JPG", "CTRLRZEB2.JPG", maker_r, maker_art),
                                  ("VISIT1.JPG", "VISIT2.JPG", visit_r, visit_art)):
        n = with_effect(cut(rbg, *rect), art, "normal")
        save(n, nm1)
        save(with_effect(cut(rbg, *rect), art, "hover"), nm2)
        rfinal.paste(n, rect[:2])
    save(rfinal, "CTRL-R-1.JPG", q=95)

    # grown-up check ---------------------------------------------------------------------
    # No words: a small keyboard over a question, two numbers as keys with a times sign between
    # ("7 x 8"), and "=" before two places for the answer's digits, which the grown-up types.
    # The question's pictures are cut from the middle key's place (the panel's colours change
    # only from top to bottom); each answer place from its own.
    check = layout.control("grownUpCheck")
    keyboard = ('<rect x="138" y="26" width="124" height="62" rx="10" fill="white" stroke="%s" stroke-width="3"/>' % INK
                + "".join('<rect x="%d" y="%d" width="14" height="12" rx="3" fill="#dfe9f5" stroke="%s" stroke-width="1.5"/>'
                          % (148 + 18 * col, 34 + 16 * row, INK) for row in range(3) for col in range(6))
                + '<path d="M200 94 L200 104 M193 98 L200 106 L207 98" stroke="%s" stroke-width="3" fill="none" '
                  'stroke-linecap="round" stroke-linejoin="round"/>' % INK)
    answer1_r = layout.relative("grownUpAnswer1", "grownUpCheck")
    equals = ('<path d="M%d %d h22 M%d %d h22" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
              % (answer1_r.left - 34, answer1_r.top + 16, answer1_r.left - 34, answer1_r.top + 28, INK))
    cbg = panel(check.width, check.height, "#eafbe4", "#fff6d6", "#2ecc71", keyboard + equals)
    key_r = layout.relative("grownUpQuestion2", "grownUpCheck")

    def keycap(face, edge, label_svg, pressed):
        drop = 3 if pressed else 0
        return layer(key_r.width, key_r.height,
                     '<rect x="6" y="10" width="72" height="70" rx="14" fill="%s"/>' % edge
                     + '<rect x="6" y="%d" width="72" height="64" rx="14" fill="%s" stroke="%s" stroke-width="3"/>'
                     % (4 + drop, face, INK) + label_svg(drop))

    for digit in range(10):
        art = keycap("#ffffff", "#9fb3c8", lambda d, n=digit: text(42, 55 + d, str(n), 50), False)
        save(with_effect(cut(cbg, *key_r), art, "normal"), "KEY%d.JPG" % digit)
    times = layer(key_r.width, key_r.height, '<path d="M28 28 L56 56 M56 28 L28 56" stroke="%s" stroke-width="8" '
                  'stroke-linecap="round"/>' % INK)
    save(with_effect(cut(cbg, *key_r), times, "flat"), "KEYTIMES.JPG")

    def answer_place(label_svg):
        return layer(answer1_r.width, answer1_r.height,
                     '<rect x="3" y="3" width="%d" height="%d" rx="9" fill="white" stroke="%s" stroke-width="3"/>'
                     % (answer1_r.width - 6, answer1_r.height - 6, INK) + label_svg)
    save(with_effect(cut(cbg, *answer1_r), answer_place(""), "flat"), "ANSWER.JPG")
    for digit in range(10):
        save(with_effect(cut(cbg, *answer1_r), answer_place(text(22, 33, str(digit), 30)), "flat"), "ANSWER%d.JPG" % digit)
    save(with_effect(cut(cbg, *answer1_r), answer_place('<circle cx="22" cy="22" r="6" fill="%s"/>' % INK), "flat"), "ANSWERKEY.JPG")
    cclose_r = layout.relative("grownUpCloseButton", "grownUpCheck")
    cclose_art = layer(cclose_r.width, cclose_r.height, plate(cclose_r.width, cclose_r.height, "#ff8a80", "#c0392b", 11, 2, "#e8302e")
                       + '<path d="M12 9 L20 17 M20 9 L12 17" stroke="white" stroke-width="3" stroke-linecap="round"/>')
    cfinal = cbg.copy()
    close1 = with_effect(cut(cbg, *cclose_r), cclose_art, "normal")
    save(close1, "GROWNUPCLOSE1.JPG")
    save(with_effect(cut(cbg, *cclose_r), cclose_art, "hover"), "GROWNUPCLOSE2.JPG")
    cfinal.paste(close1, cclose_r[:2])
    save(cfinal, "GROWNUP.JPG", q=90)

    # printing notice ----------------------------------------------------------------
    printer = ('<rect x="140" y="40" width="120" height="60" fill="white" stroke="%s" stroke-width="3"/>'
               '<path d="M160 60 Q180 45 200 60 T240 60" stroke="#ff6b9a" stroke-width="4" fill="none"/>'
               '<rect x="110" y="88" width="180" height="70" rx="14" fill="#6ec6ff" stroke="%s" stroke-width="3"/>'
               '<rect x="135" y="128" width="130" height="10" rx="5" fill="%s"/>'
               '<circle cx="268" cy="104" r="6" fill="#2ecc71"/>'
               '<rect x="140" y="134" width="120" height="44" fill="white" stroke="%s" stroke-width="3"/>'
               '<circle cx="165" cy="156" r="8" fill="#ffd23f"/><path d="M185 170 L205 148 L225 170 Z" fill="#2ecc71"/>'
               % (INK, INK, INK, INK))
    notice = layout.control("printingNotice")
    pbg = panel(notice.width, notice.height, "#f4ecff", "#ffe3f0", "#b07cff",
                printer)
    sizes["PRINTING.JPG"] = save_jpeg(pbg, "PRINTING.JPG", 97, min_size=32768 + 1000)

    # the grown-ups' notice that the desktop's shortcuts are not blocked ------------------
    # A framed card of its own (no cut from the background), as large as its place in the layout
    # in the corner above the gallery button.
    save(shortcuts_notice(), "SHORTCUTS.JPG", q=95)
    # ... and its neighbour, that the desktop's touch gestures are not held back, in the same place.
    save(gestures_notice(), "GESTURES.JPG", q=95)
    return sizes


def shortcuts_notice():
    card = layout.control("desktopShortcutsNotice")
    w, h = card.width, card.height
    # The keys' labels and the notice's words are the program's (src/ui/words.txt); the window
    # key's sign is no word.
    key = lambda x, label, kw: ('<rect x="%d" y="10" width="%d" height="26" rx="5" fill="white" stroke="%s" stroke-width="2"/>'
                                % (x, kw, INK) + (text(x + kw / 2, 28, label, 13) if label else ""))
    open_lock = ('<path d="M168 22 v-6 a9 9 0 0 1 18 0" fill="none" stroke="%s" stroke-width="3.5"/>'
                 '<rect x="158" y="22" width="22" height="17" rx="3" fill="#ffd23f" stroke="%s" stroke-width="2"/>'
                 % (INK, INK))
    body = key(16, "", 36) + text(60, 28, "+", 14) + key(70, "", 38) + key(114, "\u229e", 30) + open_lock
    return panel(w, h, "#fffdf2", "#fff1d6", "#f0a030", body)


def gestures_notice():
    card = layout.control("touchGuardNotice")
    w, h = card.width, card.height
    # Three fingertips with the trail of a swipe up beside them, and the open lock of the other card.
    fingers = "".join('<path d="M%d 44 v-18" stroke="#c9b8ea" stroke-width="9" stroke-linecap="round"/>'
                      '<circle cx="%d" cy="44" r="7" fill="#ffe3c4" stroke="%s" stroke-width="2"/>' % (x, x, INK)
                      for x in (52, 74, 96))
    arrow = '<path d="M122 46 v-28 m-7 8 l7 -8 l7 8" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % INK
    open_lock = ('<path d="M168 22 v-6 a9 9 0 0 1 18 0" fill="none" stroke="%s" stroke-width="3.5"/>'
                 '<rect x="158" y="22" width="22" height="17" rx="3" fill="#ffd23f" stroke="%s" stroke-width="2"/>'
                 % (INK, INK))
    # The words and the line to run are the program's (src/ui/words.txt).
    body = fingers + arrow + open_lock
    return panel(w, h, "#fffdf2", "#fff1d6", "#f0a030", body)


if __name__ == "__main__":
    for k, v in sorted(main().items()):
        print("%-24s %7d" % (k, v))
