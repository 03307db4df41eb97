#!/usr/bin/env bash
# ctest: LABELS desktop COST 10
# Installs into a temporary prefix and starts the installed program through its launcher: the
# program, its companion and its data arrive together, with a desktop entry, its icons, the
# software-centre description, a manual page and the kiosk session; its words in other languages
# where gettext looks for them, where the installed program finds them too, and the desktop entry
# translated.
source "$(dirname "$0")/lib.sh"
build=$(dirname "$E2E_BIN")
prefix="$E2E_TMP/prefix with space"
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/crayon-garden lib/crayon-garden/crayon-garden lib/crayon-garden/DOVUVU.EXE lib/crayon-garden/PICTURE/01.GIF \
         lib/crayon-garden/MUSIC/001.MID share/applications/crayon-garden.desktop share/icons/hicolor/32x32/apps/crayon-garden.png \
         share/icons/hicolor/256x256/apps/crayon-garden.png share/icons/hicolor/scalable/apps/crayon-garden.svg \
         share/metainfo/org.crayongarden.CrayonGarden.metainfo.xml share/man/man6/crayon-garden.6 \
         share/wayland-sessions/crayon-garden-kiosk.desktop share/locale/fr/LC_MESSAGES/crayon-garden.mo \
         share/locale/ar/LC_MESSAGES/crayon-garden.mo share/locale/zh_CN/LC_MESSAGES/crayon-garden.mo \
         share/gnome-shell/extensions/crayon-garden@crayon-garden/extension.js \
         share/gnome-shell/extensions/crayon-garden@crayon-garden/metadata.json \
         share/kwin/scripts/crayon-garden-touch-guard/contents/code/main.js; do
    [ -e "$prefix/$f" ] || e2e_fail "$f was not installed"
done
[ -d "$prefix/lib/crayon-garden/MY_PICTURE" ] && [ -w "$prefix/lib/crayon-garden/MY_PICTURE" ] || e2e_fail "MY_PICTURE is not writable"
grep -qF "Exec=\"$prefix/bin/crayon-garden\"" "$prefix/share/applications/crayon-garden.desktop" || e2e_fail "the desktop entry does not start the launcher"
grep -qx "GenericName\[fr\]=Cahier de coloriage" "$prefix/share/applications/crayon-garden.desktop" || e2e_fail "the desktop entry is not translated"
[ ! -e "$prefix/lib/crayon-garden/locale" ] || e2e_fail "the catalogues were installed beside the program too"
e2e_display
export LANGUAGE=fr CRAYON_GARDEN_SHOWN_WORDS=$E2E_TMP/shown-words.txt
e2e_launch "$prefix/bin/crayon-garden"
e2e_wait_started
e2e_expect_page_one "$prefix/lib/crayon-garden"
grep -qx "galleryButton: Plus de dessins" "$E2E_TMP/shown-words.txt" ||
    e2e_fail "the installed program did not find its French words: $(cat "$E2E_TMP/shown-words.txt" 2>&1)"
echo "install: the installed program runs, in French from the installed catalogues"
