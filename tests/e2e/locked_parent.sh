#!/usr/bin/env bash
# ctest: COST 10
# The program starts from a folder whose parent may be passed through but not listed (mode 711, as
# a shared temporary folder often is), run by an ordinary user: it uses its own folder exactly as
# the system names it, never looking for it again by listing the folders above, and page 1 shows.
# (As root the program runs as the test user crayon-e2e; as anyone else the parent is 311, which
# its owner may not list either.)
source "$(dirname "$0")/lib.sh"
e2e_unprivileged
parent=$E2E_TMP/Locked
mkdir "$parent"
cp -rL "$E2E_BIN" "$parent/Crayon Garden"
chmod -R a+rX "$parent/Crayon Garden"
chmod 711 "$E2E_TMP"
if [ ${#E2E_AS[@]} = 0 ]; then chmod 311 "$parent"; else chmod 711 "$parent"; fi
if "${E2E_AS[@]}" ls "$parent" >/dev/null 2>&1; then e2e_fail "the user can list $parent: the test tests nothing"; fi
"${E2E_AS[@]}" test -r "$parent/Crayon Garden/PICTURE/01.GIF" || e2e_fail "the user cannot read the program's folder"

# A home the user may write in (the graphics driver keeps its shader cache there, and says so on
# the error output when it cannot), and an X server of the test's own, which any local user may use.
home=$E2E_TMP/home
mkdir -m 1777 "$home"
e2e_display 1024x768
e2e_launch "${E2E_AS[@]}" env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR HOME="$home" XDG_STATE_HOME="$home/state" XDG_PICTURES_DIR="$home/Pictures" \
    "$parent/Crayon Garden/crayon-garden"
e2e_wait_started
e2e_expect_sound_start "$parent/Crayon Garden"
echo "locked_parent: started from a folder under an unlistable parent, page 1 on screen"
