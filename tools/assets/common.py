"""Shared helpers of the asset generator: SVG rendering, file padding, paths."""
import io
import os
import subprocess
import sys

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
DATA = os.path.join(ROOT, "data")
PICTURE = os.path.join(DATA, "PICTURE")
SOUND = os.path.join(DATA, "SOUND")
MUSIC = os.path.join(DATA, "MUSIC")
DESIGN = os.path.join(DATA, "DESIGN")
WORK = os.environ.get("CG_ASSET_WORK", "/tmp/cg-assets-work")

FONT = "Comic Neue"

# Sizes that other parts of the program rely on: these files are padded to
# exactly this many bytes, and the generator stops if one comes out larger.
FIXED_SIZES = {
    "01.GIF": 22423,
    "00.GIF": 1212,
    "GLAVNA-1.JPG": 191865,
    "GALERIJA-1.JPG": 170169,
    "CTRL-R-1.JPG": 76643,
    "CTRLX.JPG": 40511,
    "PAPIR1.JPG": 2162,
    "ZVUCNIK2.JPG": 5425,
}


class AssetError(Exception):
    pass


def fail(msg):
    print("asset generator: " + msg, file=sys.stderr)
    sys.exit(1)


def ensure_dirs():
    for d in (PICTURE, SOUND, MUSIC, DESIGN, WORK):
        os.makedirs(d, exist_ok=True)


def render_svg(svg_text, width, height, background=None):
    """Render SVG text with rsvg-convert and return an RGBA PIL image."""
    cmd = ["rsvg-convert", "-w", str(width), "-h", str(height), "-f", "png"]
    if background:
        cmd += ["-b", background]
    res = subprocess.run(cmd, input=svg_text.encode("utf-8"),
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if res.returncode != 0:
        raise AssetError("rsvg-convert failed: " + res.stderr.decode())
    img = Image.open(io.BytesIO(res.stdout))
    img.load()
    img = img.convert("RGBA")
    if img.size != (width, height):
        raise AssetError("rendered size %s, wanted %dx%d" % (img.size, width, height))
    return img


def svg_doc(width, height, body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" '
            'xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%d" height="%d" viewBox="0 0 %d %d">'
            '<defs>%s</defs>%s</svg>' % (width, height, width, height, defs, body))


# --- format-legal padding -------------------------------------------------

def pad_jpeg(data, target):
    """Insert COM segments right after SOI so the file is exactly target bytes."""
    if data[:2] != b"\xff\xd8":
        raise AssetError("not a JPEG")
    need = target - len(data)
    if need < 0:
        raise AssetError("JPEG is %d bytes, larger than %d" % (len(data), target))
    if need == 0:
        return data
    if need < 4:
        raise AssetError("cannot pad a JPEG by %d bytes" % need)
    segs = []
    while need > 0:
        # Each segment costs 4 bytes of marker and length plus its payload.
        payload = min(need - 4, 65533)
        rest = need - (payload + 4)
        if 0 < rest < 4:           # keep the remainder paddable
            payload -= 4 - rest
        segs.append(b"\xff\xfe" + (payload + 2).to_bytes(2, "big") + b" " * payload)
        need -= payload + 4
    return data[:2] + b"".join(segs) + data[2:]


def pad_gif(data, target):
    """Add a comment extension before the trailer so the file is exactly target bytes."""
    if data[-1:] != b"\x3b" or data[:3] != b"GIF":
        raise AssetError("not a GIF")
    need = target - len(data)
    if need < 0:
        raise AssetError("GIF is %d bytes, larger than %d" % (len(data), target))
    if need == 0:
        return data
    if need in (1, 2, 4):
        raise AssetError("cannot pad a GIF by %d bytes" % need)
    if need == 3:
        ext = b"\x21\xfe\x00"
    else:
        body = need - 3          # sub-blocks: each 1 length byte + up to 255 data bytes
        blocks = []
        while body > 0:
            n = min(body - 1, 255)
            rest = body - (n + 1)
            if rest == 1:        # a lone length byte cannot hold data
                n -= 1
            blocks.append(bytes([n]) + b" " * n)
            body -= n + 1
        ext = b"\x21\xfe" + b"".join(blocks) + b"\x00"
    out = data[:-1] + ext + data[-1:]
    assert len(out) == target
    return out


def save_bytes(path, data):
    with open(path, "wb") as f:
        f.write(data)


def encode_jpeg(img, quality):
    buf = io.BytesIO()
    img.convert("RGB").save(buf, "JPEG", quality=quality, optimize=True,
                            subsampling=0 if quality >= 90 else 2)
    return buf.getvalue()


def save_jpeg(img, name, quality=90, min_size=None):
    """Encode a picture for PICTURE/; honours the fixed sizes and a lower bound."""
    data = encode_jpeg(img, quality)
    target = FIXED_SIZES.get(name)
    if target is not None:
        q = quality
        while True:
            if len(data) <= target and target - len(data) not in (1, 2, 3):
                break
            q -= 1
            if q < 70:
                raise AssetError("%s: %d bytes even at low quality, limit %d"
                                 % (name, len(data), target))
            data = encode_jpeg(img, q)
        data = pad_jpeg(data, target)
    elif min_size is not None and len(data) < min_size:
        need = min_size - len(data)
        data = pad_jpeg(data, min_size if need >= 4 else min_size + 4 - need)
    save_bytes(os.path.join(PICTURE, name), data)
    return len(data)
