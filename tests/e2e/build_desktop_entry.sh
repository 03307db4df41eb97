#!/usr/bin/env bash
# ctest: LABELS desktop COST 11
# `./run.sh` keeps a desktop entry for the build (scripts/build-desktop-entry.sh), the name GNOME
# looks the program up by to remember its answer about shortcuts: the entry it writes starts the
# build's program (page 1 on screen), follows the build when it moves, and never replaces or
# shadows an installed Crayon Garden's entry.
source "$(dirname "$0")/lib.sh"
command -v desktop-file-validate >/dev/null || e2e_fail "needs desktop-file-validate (scripts/setup.sh --test installs it)"
HELPER=$(dirname "$0")/../../scripts/build-desktop-entry.sh
export HOME=$E2E_TMP/home XDG_DATA_DIRS=$E2E_TMP/system
unset XDG_DATA_HOME
ENTRY=$HOME/.local/share/applications/crayon-garden.desktop
mkdir -p "$HOME" "$XDG_DATA_DIRS/applications"

exec_of() { sed -n 's/^Exec=//p' "$ENTRY"; }

# No entry anywhere: one for the build, hidden from the menus, and it starts the program.
"$HELPER" "$E2E_BIN/crayon-garden"
[ -f "$ENTRY" ] || e2e_fail "no entry was written"
grep -qx "NoDisplay=true" "$ENTRY" || e2e_fail "the build's entry shows in the menus: $(cat "$ENTRY")"
desktop-file-validate "$ENTRY" || e2e_fail "the entry is not valid"
program=$(exec_of)
program=${program#\"}
program=${program%\"}
[ "$program" = "$(realpath "$E2E_BIN/crayon-garden")" ] || e2e_fail "the entry starts $program"
e2e_display
e2e_launch "$program"
e2e_wait_started
e2e_expect_page_one "$E2E_BIN"
! grep -qi failed "$E2E_TMP/program.log" || e2e_fail "the program reported a failure: $(cat "$E2E_TMP/program.log")"
kill "$E2E_PROGRAM"

# The build moves to a folder whose name needs quoting: the entry follows it, quoted.
moved="$E2E_TMP/my \$book \"2\""
mkdir -p "$moved/build/bin"
cp "$E2E_BIN/crayon-garden" "$moved/build/bin/"
"$HELPER" "$moved/build/bin/crayon-garden"
[ "$(exec_of)" = "\"$E2E_TMP/my \\\\\$book \\\\\"2\\\\\"/build/bin/crayon-garden\"" ] || e2e_fail "the moved build's entry reads $(exec_of)"

# An entry from `cmake --install` in the same place is the installed program's: left as it is.
printf '[Desktop Entry]\nType=Application\nName=Crayon Garden\nExec="/home/x/.local/bin/crayon-garden"\n' >"$ENTRY"
installed=$(cat "$ENTRY")
"$HELPER" "$E2E_BIN/crayon-garden"
[ "$(cat "$ENTRY")" = "$installed" ] || e2e_fail "the installed entry was replaced"

# The package's entry elsewhere stands for the build too: the build's own goes, and none comes back.
rm "$ENTRY"
"$HELPER" "$E2E_BIN/crayon-garden"
[ -f "$ENTRY" ] || e2e_fail "no entry for the build"
cp "$ENTRY" "$XDG_DATA_DIRS/applications/crayon-garden.desktop"
"$HELPER" "$E2E_BIN/crayon-garden"
[ ! -e "$ENTRY" ] || e2e_fail "the build's entry shadows the installed one"
"$HELPER" "$E2E_BIN/crayon-garden"
[ ! -e "$ENTRY" ] || e2e_fail "the build's entry came back beside the installed one"
echo "build_desktop_entry: the build's entry starts it, follows it and yields to an installed one"
