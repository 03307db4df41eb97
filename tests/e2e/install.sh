#!/usr/bin/env bash
# ctest: LABELS desktop COST 10
# Installs into a temporary prefix and starts the installed program through its launcher: the
# program, its companion and its data arrive together, with a desktop entry, its icons, the
# software-centre description, a manual page and the kiosk session.
source "$(dirname "$0")/lib.sh"
build=$(dirname "$E2E_BIN")
prefix="$E2E_TMP/prefix with space"
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/crayon-garden lib/crayon-garden/crayon-garden lib/crayon-garden/DOVUVU.EXE lib/crayon-garden/PICTURE/01.GIF \
         lib/crayon-garden/MUSIC/001.MID share/applications/crayon-garden.desktop share/icons/hicolor/32x32/apps/crayon-garden.png \
         share/icons/hicolor/256x256/apps/crayon-garden.png share/icons/hicolor/scalable/apps/crayon-garden.svg \
         share/metainfo/org.crayongarden.CrayonGarden.metainfo.xml share/man/man6/crayon-garden.6 \
         share/wayland-sessions/crayon-garden-kiosk.desktop share/gnome-shell/extensions/crayon-garden@crayon-garden/extension.js \
         share/gnome-shell/extensions/crayon-garden@crayon-garden/metadata.json \
         share/kwin/scripts/crayon-garden-touch-guard/contents/code/main.js; do
    [ -e "$prefix/$f" ] || e2e_fail "$f was not installed"
done
[ -d "$prefix/lib/crayon-garden/MY_PICTURE" ] && [ -w "$prefix/lib/crayon-garden/MY_PICTURE" ] || e2e_fail "MY_PICTURE is not writable"
grep -qF "Exec=\"$prefix/bin/crayon-garden\"" "$prefix/share/applications/crayon-garden.desktop" || e2e_fail "the desktop entry does not start the launcher"
e2e_display
e2e_launch "$prefix/bin/crayon-garden"
e2e_wait_started
e2e_expect_page_one "$prefix/lib/crayon-garden"
echo "install: the installed program runs"
