#!/usr/bin/env bash
# ctest: LABELS desktop PROCESSORS 2 COST 110
# Over a minute: five starts of the program on one GNOME Shell, each waiting for the shell's
# answer about the shortcuts and trying five of the desktop's keys, a few tenths of a second each.
# The lock on GNOME (Wayland): a headless GNOME Shell with a virtual monitor, as a new user
# would meet it, the keys typed through mutter's remote desktop interface so that they reach the
# shell's own bindings and dialogs. The program is started as `./run.sh` starts it: with the build's
# desktop entry written first, which is how GNOME knows it and remembers its answer.
#  1. First start (the new entry waited for): GNOME asks "Allow inhibiting shortcuts"; Escape
#     denies. The notice shows with one line on the error output, and the desktop's Super, Alt+F2,
#     Print, Alt+F4 (the book's question whether to leave) and Alt+Tab work over the book.
#  2. Second start: GNOME remembers the denial (no dialog), and the notice says so again.
#  3. The README's advance grant (the permission store's `gdbus` line), third start: no dialog, no
#     notice, and Super, Alt+F2, Print, Alt+F4 and Alt+Tab do nothing.
#  4. With no answer kept, the dialog's Allow (Enter) holds the shortcuts back, and the fifth start
#     finds it remembered.
#  5. Super+Escape gives the desktop its shortcuts back (the notice shows) until the book has the
#     keyboard again, or is clicked.
# The shell is asked for its state (the overview, the run dialog, the window switcher, the
# screenshot tool, the dialog) through its Eval method (see e2e_gnome).
source "$(dirname "$0")/lib.sh"
LINE="the desktop keeps its shortcuts working"

[ -x /usr/libexec/xdg-permission-store ] || e2e_fail "needs xdg-desktop-portal (scripts/setup.sh --test installs it)"
/usr/bin/python3 -c 'from gi.repository import Gio' 2>/dev/null || e2e_fail "needs python3-gi (scripts/setup.sh --test installs it)"
e2e_gnome wayland
G=$E2E_GNOME_DIR
PERMISSIONS=(--dest org.freedesktop.impl.portal.PermissionStore --object-path /org/freedesktop/impl/portal/PermissionStore)
g_answer_kept() {
    e2e_gnome_run gdbus call --session "${PERMISSIONS[@]}" --method org.freedesktop.impl.portal.PermissionStore.Lookup gnome shortcuts-inhibitor 2>&1 |
        grep -o "'crayon-garden.desktop': \['[A-Z]*'\]" || echo none
}

# What the shell shows over the book: the overview, the run dialog (Alt+F2), the window switcher
# (Alt+Tab), the screenshot tool (Print), a modal dialog, and which is the focused window.
STATE='const open = a => a && a.visible ? "yes" : "no";
const dialog = (function find(a) { return a.visible && ((a.text || "").includes("inhibit") || a.get_children().some(find)); })(Main.layoutManager.modalDialogGroup);
const w = global.display.focus_window;
`overview=${Main.overview.visible ? "yes" : "no"} run=${open(Main.runDialog)} switcher=${Main.uiGroup.get_children().some(a => a.constructor.name.endsWith("SwitcherPopup") && a.visible) ? "yes" : "no"} screenshot=${open(Main.screenshotUI)} modal=${Main.modalCount} shortcuts-dialog=${dialog ? "yes" : "no"} focus=${w ? w.get_wm_class() : "none"}`'
g_state() { e2e_gnome_eval "$STATE"; }
# Waits (up to $2 tenths of a second) until the shell's state holds the word $1.
g_wait_state() {
    for _ in $(seq "${2:-50}"); do
        [[ " $(g_state) " == *" $1 "* ]] && return 0
        sleep 0.1
    done
    return 1
}

# The keyboard, typed through mutter (see tools/gnome_keys.py).
e2e_gnome_tool keys
g_key() {
    e2e_gnome_tell keys "$*"
    sleep 0.3  # the shell's answer to the key
}

# --- The program ----------------------------------------------------------------------------
notice_shown() { [ "$(e2e_region_differs "$1" 216x140+804+100 "$E2E_BIN/PICTURE/SHORTCUTS.JPG")" = 0 ]; }
RUN=0
start() {
    RUN=$((RUN + 1))
    e2e_gnome_start
}
wait_scene() { e2e_gnome_wait_scene "$G/shots/run$RUN.png" "run $RUN: "; }
# Fails unless, after the second pause of start-up and the time the program gives the desktop to
# answer, the notice shows ($1 = yes) or not (no), with its one line on the error output or none.
expect_notice() {
    local shown=no lines
    for _ in $(seq 30); do
        e2e_gnome_shot "$G/shots/notice.png"
        notice_shown "$G/shots/notice.png" && shown=yes
        [ $shown = "$1" ] && [ "$1" = yes ] && break
        sleep 0.2
    done
    [ $shown = "$1" ] || e2e_fail "run $RUN: the notice that the desktop keeps its shortcuts: expected $1, found $shown ($(g_state))"
    lines=$(grep -c "$LINE" "$E2E_TMP/program.log" || true)
    [ "$lines" = "$([ "$1" = yes ] && echo 1 || echo 0)" ] || e2e_fail "run $RUN: $lines lines about the shortcuts: $(cat "$E2E_TMP/program.log")"
}
# The desktop's keys over the book: whether each reaches the shell ($1 = yes) or not (no).
expect_desktop_keys() {
    local state
    g_key Super_L
    state=$(g_state)
    [[ "$state" == *"overview=$1 "* ]] || e2e_fail "run $RUN: Super, expected overview=$1: $state"
    [ "$1" = no ] || { g_key Escape; g_wait_state overview=no || e2e_fail "run $RUN: the overview stayed: $(g_state)"; }
    g_key Alt_L+F2
    state=$(g_state)
    [[ "$state" == *"run=$1 "* ]] || e2e_fail "run $RUN: Alt+F2, expected run=$1: $state"
    [ "$1" = no ] || { g_key Escape; g_wait_state run=no || e2e_fail "run $RUN: the run dialog stayed: $(g_state)"; }
    g_key Print
    state=$(g_state)
    [[ "$state" == *"screenshot=$1 "* ]] || e2e_fail "run $RUN: Print, expected screenshot=$1: $state"
    [ "$1" = no ] || { g_key Escape; g_wait_state screenshot=no || e2e_fail "run $RUN: the screenshot tool stayed: $(g_state)"; }
    # Alt+F4 is GNOME's close, which the book answers with its question whether to leave ("No"
    # closes it); held back, the keys go to the book, which makes nothing of them.
    g_key Alt_L+F4
    sleep 0.5
    e2e_gnome_shot "$G/shots/close.png"
    if [ "$(e2e_region_differs "$G/shots/close.png" 400x140+312+259 "$E2E_BIN/PICTURE/CTRLX.JPG")" = 0 ]; then state=yes; else state=no; fi
    [ "$state" = "$1" ] || e2e_fail "run $RUN: Alt+F4, expected the question whether to leave: $1"
    if [ "$1" = yes ]; then
        # A loaded machine may take a few seconds to show the answer.
        local closed=no
        g_key click 610 434
        for _ in $(seq 25); do
            sleep 0.2
            e2e_gnome_shot "$G/shots/close.png"
            [ "$(e2e_region_differs "$G/shots/close.png" 400x140+312+259 "$E2E_BIN/PICTURE/CTRLX.JPG")" = 0 ] || { closed=yes; break; }
        done
        [ $closed = yes ] || e2e_fail "run $RUN: No did not close the question ($(g_state); the pointer: $(e2e_gnome_eval 'global.get_pointer().join(" ")'); $(grep error "$G/keys.log" || true))"
    fi
    # The switcher shows while Alt is held.
    g_key down Alt_L
    g_key Tab
    sleep 0.4
    state=$(g_state)
    g_key up Alt_L
    [[ "$state" == *"switcher=$1 "* ]] || e2e_fail "run $RUN: Alt+Tab, expected switcher=$1: $state"
    g_wait_state focus=crayon-garden || e2e_fail "run $RUN: the book lost the keyboard: $(g_state)"
    e2e_running || e2e_fail "run $RUN: the program ended: $(cat "$E2E_TMP/program.log")"
}
stop() {
    kill "$E2E_PROGRAM"
    for _ in $(seq 50); do e2e_running || break; sleep 0.1; done
    e2e_running && e2e_fail "run $RUN: the program did not end when asked to"
    true
}
expect_no_dialog() {
    for _ in $(seq 20); do
        [[ "$(g_state)" == *"shortcuts-dialog=no"* ]] || e2e_fail "run $RUN: GNOME asked again: $(g_state)"
        sleep 0.2
    done
}

# 1. Denied.
start
g_wait_state shortcuts-dialog=yes 200 || e2e_fail "GNOME never asked to allow inhibiting shortcuts: $(g_state) (program: $(cat "$E2E_TMP/program.log"))"
e2e_running || e2e_fail "the program ended: $(cat "$E2E_TMP/program.log")"
g_key Escape
g_wait_state shortcuts-dialog=no || e2e_fail "Escape did not close GNOME's dialog: $(g_state)"
wait_scene
expect_notice yes
[ "$(g_answer_kept)" = "'crayon-garden.desktop': ['DENIED']" ] || e2e_fail "GNOME kept no denial for the build's entry: $(g_answer_kept)"
expect_desktop_keys yes
echo "gnome_lock: denied, the notice shows with one line, and Super, Alt+F2, Print, Alt+F4 and Alt+Tab work over the book"
stop

# 2. The denial is remembered.
start
expect_no_dialog
wait_scene
expect_notice yes
stop
echo "gnome_lock: the denial is remembered: no dialog, the notice again"

# 3. The README's advance grant.
e2e_gnome_run gdbus call --session "${PERMISSIONS[@]}" --method org.freedesktop.impl.portal.PermissionStore.SetPermission \
    gnome true shortcuts-inhibitor crayon-garden.desktop "['GRANTED']" >/dev/null
start
expect_no_dialog
wait_scene
expect_notice no
expect_desktop_keys no
stop
echo "gnome_lock: granted in advance, no dialog, no notice, Super, Alt+F2, Print, Alt+F4 and Alt+Tab do nothing"

# 4. Allowed in the dialog, then remembered.
e2e_gnome_run gdbus call --session "${PERMISSIONS[@]}" --method org.freedesktop.impl.portal.PermissionStore.DeletePermission \
    gnome shortcuts-inhibitor crayon-garden.desktop >/dev/null
start
g_wait_state shortcuts-dialog=yes 200 || e2e_fail "with no answer kept, GNOME did not ask: $(g_state)"
g_key Return
g_wait_state shortcuts-dialog=no || e2e_fail "Enter did not close GNOME's dialog: $(g_state)"
wait_scene
expect_notice no
expect_desktop_keys no
stop
[ "$(g_answer_kept)" = "'crayon-garden.desktop': ['GRANTED']" ] || e2e_fail "GNOME kept no grant for the build's entry: $(g_answer_kept)"
start
expect_no_dialog
wait_scene
expect_notice no
expect_desktop_keys no
echo "gnome_lock: allowed in the dialog, the shortcuts are held back, and the next start finds it remembered"

# 5. Super+Escape, GNOME's way out for a grown-up, gives the desktop its shortcuts back: the notice
# says so. Back in the book (Alt+Tab to it), the program asks again and GNOME, remembering the
# answer, holds them back again: the notice goes.
g_key Super_L+Escape
expect_notice yes
g_key Super_L
[[ "$(g_state)" == *"overview=yes "* ]] || e2e_fail "Super+Escape did not give the desktop its shortcuts back: $(g_state)"
g_key Escape
g_key Alt_L+Tab
for _ in $(seq 30); do
    e2e_gnome_shot "$G/shots/notice.png"
    notice_shown "$G/shots/notice.png" || break
    sleep 0.2
done
! notice_shown "$G/shots/notice.png" || e2e_fail "back in the book after Super+Escape, the notice stays: $(g_state)"
expect_desktop_keys no
# The book kept the keyboard through Super+Escape, so no focus comes back to it: a click on the
# page asks anew just the same.
g_key Super_L+Escape
expect_notice yes
g_key click 35 34
for _ in $(seq 30); do
    e2e_gnome_shot "$G/shots/notice.png"
    notice_shown "$G/shots/notice.png" || break
    sleep 0.2
done
! notice_shown "$G/shots/notice.png" || e2e_fail "a click on the book after Super+Escape left the notice: $(g_state)"
expect_desktop_keys no
echo "gnome_lock: Super+Escape gives the desktop its shortcuts back, with the notice, until the book has the keyboard again or is clicked"
