#!/bin/sh
# Regenerates every delivered asset into data/, the application icons in packaging/icons/ and
# the size table in src/assets/AssetManifest.cpp. Run tools/assets/setup.sh once first.
# The result is the same on every run: fixed seeds, no timestamps, no metadata.
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
PY=/usr/bin/python3
export CG_ASSET_WORK="${CG_ASSET_WORK:-$(mktemp -d /tmp/cg-assets.XXXXXX)}"
trap 'rm -rf "$CG_ASSET_WORK"' EXIT
export SOURCE_DATE_EPOCH=0

for tool in rsvg-convert sox /usr/bin/convert; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing $tool: run tools/assets/setup.sh" >&2; exit 1; }
done
$PY -c 'import PIL, numpy, scipy' 2>/dev/null || { echo "missing python3-pil/numpy/scipy: run tools/assets/setup.sh" >&2; exit 1; }

cd "$here"
rm -rf "$root/data/PICTURE" "$root/data/SOUND" "$root/data/MUSIC" "$root/data/DESIGN"
echo "== colouring pages"
$PY pages.py
echo "== screens, buttons, swatches, thumbnails, overlays"
$PY screens.py > "$CG_ASSET_WORK/screens.log"
echo "== icons and design data"
$PY icons.py
$PY app_icons.py
echo "== sounds"
"$here/sounds.sh" "$root/data"
echo "== music"
$PY music.py
echo "== manifest"
$PY manifest.py
echo "done: $(du -sb "$root/data" | cut -f1) bytes in data/"
