#!/usr/bin/env bash
# Starts the CUPS scheduler if it is not running and makes a PDF printer the default, so the
# printing tests print for real. Pages land in ~/PDF.
set -euo pipefail
command -v cupsd >/dev/null || exit 0
sudo=()
[ "$(id -u)" = 0 ] || sudo=(sudo)
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
    "${sudo[@]}" /usr/sbin/cupsd >/dev/null 2>&1 || true
    for _ in $(seq 50); do lpstat -r 2>/dev/null | grep -q "is running" && break; sleep 0.1; done
fi
if ! lpstat -p PDF >/dev/null 2>&1; then
    "${sudo[@]}" lpadmin -p PDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null ||
        "${sudo[@]}" lpadmin -p PDF -E -v cups-pdf:/ -m raw 2>/dev/null || true
fi
"${sudo[@]}" lpadmin -d PDF 2>/dev/null || true
