#!/usr/bin/env bash
# ctest: LABELS desktop COST 17
# GNOME on X11 (a GNOME Shell of its own on an X server): Super pressed just before the book's
# window comes leaves the overview open over it, holding the keyboard, so the book's grab is
# refused. The book has GNOME bring its window in front, which closes the overview (here 1.3 to 1.6
# s after the window shows, the overview's closing included; three seconds allowed on a busy
# machine, where without it the overview stays for good), and the book has the keyboard and keeps
# it (Super and Alt+F2 do nothing; Ctrl+X asks whether to leave, "yes" ends it).
source "$(dirname "$0")/lib.sh"
e2e_display 1024x768
e2e_gnome x11
overview() { e2e_gnome_eval 'String(Main.overview.visible)'; }

xdotool key super
for _ in $(seq 30); do [ "$(overview)" = true ] && break; sleep 0.1; done
[ "$(overview)" = true ] || e2e_fail "Super did not open GNOME's overview"
e2e_start
for _ in $(seq 400); do [ -n "$(e2e_window)" ] && break; sleep 0.05; done
came=$(date +%s%N)
[ -n "$(e2e_window)" ] || e2e_fail "the program's window never came: $(cat "$E2E_TMP/program.log")"
[ "$(overview)" = true ] || e2e_fail "the overview had closed before the book's window came, so nothing is tested"
closed_ms=""
for _ in $(seq 60); do
    [ "$(overview)" = false ] && { closed_ms=$((($(date +%s%N) - came) / 1000000)); break; }
    sleep 0.05
done
[ -n "$closed_ms" ] || e2e_fail "the overview stayed over the book"
[ "$closed_ms" -le 3000 ] || e2e_fail "the overview closed only $closed_ms ms after the book's window came"
echo "gnome_x11_early_super: the overview closed $closed_ms ms after the book's window came"

e2e_wait_started
E2E_WINDOW=$(e2e_window)
e2e_in_front || e2e_fail "the book is not in front"
# And it keeps it: GNOME's Super and Alt+F2 do nothing over the book.
xdotool key super
sleep 0.5
[ "$(overview)" = false ] || e2e_fail "Super opened the overview over the book"
xdotool key alt+F2
sleep 0.5
[ "$(e2e_gnome_eval 'String(Boolean(Main.runDialog && Main.runDialog.visible))')" = false ] || e2e_fail "Alt+F2 opened GNOME's run dialog over the book"
e2e_say_yes
echo "gnome_x11_early_super: the book has the keyboard: Super and Alt+F2 do nothing, Ctrl+X and yes end it"
