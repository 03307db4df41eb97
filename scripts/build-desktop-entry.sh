#!/usr/bin/env bash
# Keeps a desktop entry for the program as built here, so that a desktop which remembers its
# answers only for an application it knows by its entry (GNOME, for "Allow inhibiting shortcuts")
# remembers them for `./run.sh` too:
#   scripts/build-desktop-entry.sh PROGRAM
# The entry is crayon-garden.desktop in the user's applications folder: the name the program's
# application id (crayon-garden) leads to, so it is also the name the advance grant in the README
# uses. It is hidden from the menus and marked as the build's, and follows the build when it
# moves. An installed Crayon Garden's entry is never touched: one from `cmake --install` in the
# same place stays, and where the package's (or another system-wide one) exists, the build's own
# is removed, since the installed one then stands for the build as well.
set -euo pipefail
program=$(realpath "$1")
folder=${XDG_DATA_HOME:-$HOME/.local/share}/applications
entry=$folder/crayon-garden.desktop
marker=X-Crayon-Garden-Build

ours() { grep -q "^$marker=true$" "$entry" 2>/dev/null; }

IFS=: read -ra data_dirs <<<"${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
for dir in "${data_dirs[@]}"; do
    if [ -n "$dir" ] && [ -f "$dir/applications/crayon-garden.desktop" ]; then
        if ours; then rm -f "$entry"; fi
        exit 0
    fi
done
if [ -e "$entry" ] && ! ours; then exit 0; fi

# The path quoted as a desktop entry's Exec key wants it.
quoted=$(printf '%s' "$program" | sed 's/[\\"`$]/\\\\&/g')
wanted="[Desktop Entry]
Type=Application
Name=Crayon Garden (built in $(dirname "$(dirname "$(dirname "$program")")"))
Exec=\"$quoted\"
Icon=crayon-garden
Terminal=false
NoDisplay=true
$marker=true"
if [ "$(cat "$entry" 2>/dev/null)" != "$wanted" ]; then
    mkdir -p "$folder"
    printf '%s\n' "$wanted" >"$entry.new"
    mv "$entry.new" "$entry"
    # GNOME Shell takes five seconds or a little more (measured: 4.9 to 5.6) to see a new or
    # changed entry; a window that comes sooner is not known by it, and the answer given to its
    # dialog is not remembered (the next start asks again). So, once per build folder, the
    # program waits for it.
    if [[ ":${XDG_CURRENT_DESKTOP:-}:" == *:GNOME:* ]]; then
        echo "crayon-garden: a desktop entry for this build is new; giving GNOME a moment to find it..." >&2
        sleep 8
    fi
fi
