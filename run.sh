#!/usr/bin/env bash
# Installs what is missing, builds, and starts Crayon Garden. Quit it with Ctrl+X, then "yes".
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "crayon-garden: no graphical display here (DISPLAY is not set); run it from a desktop session." >&2
    exit 1
fi
# GNOME remembers whether the program may hold its shortcuts back only for a program it knows by a
# desktop entry: the build gets one of its own unless Crayon Garden is installed.
scripts/build-desktop-entry.sh build/bin/crayon-garden || echo "crayon-garden: no desktop entry for the build; GNOME will ask each time" >&2
# GNOME's touch gestures are held back by a GNOME Shell extension of the book's own, which a
# grown-up switches on once: kept for this build unless installed, and a line says how.
scripts/gnome-gesture-guard.sh build || true
exec build/bin/crayon-garden
