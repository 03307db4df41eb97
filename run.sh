#!/usr/bin/env bash
# Installs what is missing, builds, and starts Crayon Garden. Quit it with Ctrl+X, then "yes".
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "crayon-garden: no graphical display here (DISPLAY is not set); run it from a desktop session." >&2
    exit 1
fi
exec build/bin/crayon-garden
