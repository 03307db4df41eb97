#!/usr/bin/env bash
# On GNOME, keeps the book's gesture guard (a GNOME Shell extension) where GNOME finds it for the
# user, for the build in this folder, and says how to switch it on while it is off:
#   scripts/gnome-gesture-guard.sh BUILD_DIR
# An installed guard (the package's, or one from `cmake --install`) is left as it is. GNOME finds a
# new extension only at the next log-in, and a grown-up switches it on once (see the README).
set -euo pipefail
[[ ":${XDG_CURRENT_DESKTOP:-}:" == *:GNOME:* ]] || exit 0
command -v gnome-shell >/dev/null || exit 0
uuid=crayon-garden@crayon-garden
shape=module
[ "$(gnome-shell --version | grep -o '[0-9]\+' | head -n 1)" -ge 45 ] || shape=script
built=$1/gnome-shell-extension/$shape/$uuid
[ -f "$built/extension.js" ] || exit 0

IFS=: read -ra data_dirs <<<"${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
installed=""
for dir in "${data_dirs[@]}"; do
    [ -n "$dir" ] && [ -f "$dir/gnome-shell/extensions/$uuid/extension.js" ] && installed=$dir
done
mine=${XDG_DATA_HOME:-$HOME/.local/share}/gnome-shell/extensions/$uuid
if [ -z "$installed" ] && ! cmp -s "$built/extension.js" "$mine/extension.js" 2>/dev/null; then
    mkdir -p "$mine"
    cp "$built/extension.js" "$built/metadata.json" "$mine/"
fi
if ! gsettings get org.gnome.shell enabled-extensions 2>/dev/null | grep -q "'$uuid'"; then
    echo "crayon-garden: GNOME's touch gestures (three-finger swipes, swipes from the edges) can take a child out of the book;" \
         "to hold them back, run once: gnome-extensions enable $uuid (log out and in first if GNOME does not know it yet)" >&2
fi
