#!/usr/bin/env bash
# Measures which of KWin's own touch-screen gestures leave the book on KDE Plasma's Wayland session:
# a headless KWin of its own (run as an ordinary user), fingers put on its screen through KWin's
# fake input protocol (tools/kwin_touch.c), and what KWin then shows read through its D-Bus
# interfaces and a KWin script. Each gesture starts from the same state: the window watched in
# front, full screen where it was, on the middle one of three desktops, nothing of KWin's showing.
# Three desktops, so a swipe either way can leave it.
#   tests/desktops/kwin_gestures.sh BIN_DIR
# Prints one table a pass, each line `gesture | window stays in front & full screen | what KWin
# showed`:
#   plain          a plain window (weston-terminal), not full screen: shows the gestures fire here
#   plain-full     the same window full screen: what full screen alone holds
#   book           the book as a family starts it
#   book-guarded   the book with its KWin script installed (packaging/kwin-script/; enabled by default)
#   *-edges        the edge swipes again, with touch-screen edges set as a family may set them
# KWIN_GESTURES_ONLY=REGEX measures only the gestures whose names match it.
# KWIN_GESTURES_PASSES=REGEX runs only the passes whose names match it (plain-full comes with plain).
# KWIN_GESTURES_LOG=FILE keeps the states read before and after each gesture.
# A measurement, not a test: it fails only when it cannot measure (no KWin, no book, no touches).
source "$(dirname "$0")/../e2e/lib.sh"
TOOLS=$(cd "$(dirname "$0")/tools" && pwd)

# What the measurement needs, installed when missing. KWin's effects draw in QML, and an effect
# whose QML modules are missing fails to show and so would pass for a held gesture.
packages=(kwin-wayland plasma-wayland-protocols qdbus-qt5 plasma-framework qml-module-qtquick-layouts
          qml-module-qtgraphicaleffects qml-module-org-kde-kirigami2 qml-module-qtquick-controls2
          qml-module-qtquick-window2 qml-module-qtquick2 milou libwayland-dev libwayland-bin pkg-config gcc weston
          dbus-daemon)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "kwin_gestures: installing ${missing[*]}"
    sudo=()
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
        --no-install-recommends "${missing[@]}" >/dev/null
fi
[ -x "$E2E_BIN/crayon-garden" ] || e2e_fail "no book at $E2E_BIN/crayon-garden"

chmod 755 "$E2E_TMP"
K=$E2E_TMP/kwin
mkdir -m 755 "$K"
cp -rL "$E2E_BIN" "$K/bin"
chmod -R a+rX "$K/bin"
mkdir -m 777 "$K/scripts"
e2e_unprivileged
AS=("${E2E_AS[@]}")
KWIN=/usr/bin/kwin_wayland
# KWin carries a file capability, which a container may refuse to an ordinary user's exec; a copy
# carries none and works the same.
if ! "${AS[@]}" "$KWIN" --version >/dev/null 2>&1; then
    cp "$KWIN" "$K/kwin_wayland"
    chmod 755 "$K/kwin_wayland"
    KWIN=$K/kwin_wayland
fi
KWIN_VERSION=$("${AS[@]}" "$KWIN" --version 2>/dev/null | tail -n 1)

# The touch tool, made from KWin's own description of the protocol.
protocol=/usr/share/plasma-wayland-protocols/fake-input.xml
wayland-scanner client-header "$protocol" "$K/fake-input-client-protocol.h"
wayland-scanner private-code "$protocol" "$K/fake-input-protocol.c"
cc -Wall -Wextra -O2 -I"$K" -o "$K/kwin-touch" "$TOOLS/kwin_touch.c" "$K/fake-input-protocol.c" \
    $(pkg-config --cflags --libs wayland-client)
chmod 755 "$K/kwin-touch"
# The physical size KWin's virtual screen lacks, without which no swipe completes.
cc -Wall -Wextra -O2 -shared -fPIC -o "$K/screen-size.so" "$TOOLS/kwin_screen_size.c"
chmod 755 "$K/screen-size.so"

# A KWin session of its own: its own session bus, home and runtime folder. KWin offers its fake
# input only to a program whose desktop entry asks for it.
start_kwin() {
    local pass=$1
    S=$K/$pass
    mkdir -m 755 "$S"
    mkdir -m 700 "$S/run" "$S/home"
    mkdir -p "$S/home/.config" "$S/home/.local/share/applications"
    printf '[Desktops]\nNumber=3\nRows=1\n' >"$S/home/.config/kwinrc"
    [[ $pass != *edges* ]] || echo "$EDGES" >>"$S/home/.config/kwinrc"
    if [[ $pass == *guarded* ]]; then
        # Installed in a data folder KWin reads scripts from (as a package would put it in
        # /usr/share/kwin/scripts) and nothing more: it is enabled by default.
        mkdir -p "$S/home/.local/share/kwin/scripts"
        cp -r "$TOOLS/../../../packaging/kwin-script/crayon-garden-touch-guard" "$S/home/.local/share/kwin/scripts/"
    fi
    printf '[Desktop Entry]\nType=Application\nName=Touches for tests\nExec=%s\nNoDisplay=true\nX-KDE-Wayland-Interfaces=org_kde_kwin_fake_input\n' \
        "$K/kwin-touch" >"$S/home/.local/share/applications/crayon-kwin-touch.desktop"
    [ ${#AS[@]} = 0 ] || chown -R crayon-e2e: "$S/run" "$S/home"
    printf '#!/bin/sh\necho "$DBUS_SESSION_BUS_ADDRESS" >%s/bus.new && mv %s/bus.new %s/bus\nLD_PRELOAD=%s exec %s --virtual --width 1024 --height 768 --xwayland --socket wayland-crayon\n' \
        "$S/run" "$S/run" "$S/run" "$K/screen-size.so" "$KWIN" >"$S/session.sh"
    chmod a+rx "$S/session.sh"
    "${AS[@]}" env -u WAYLAND_DISPLAY -u DISPLAY HOME="$S/home" XDG_RUNTIME_DIR="$S/run" XDG_CURRENT_DESKTOP=KDE \
        XDG_SESSION_TYPE=wayland dbus-run-session -- "$S/session.sh" >"$S/kwin.log" 2>&1 &
    E2E_PIDS+=($!)
    for _ in $(seq 100); do [ -f "$S/run/bus" ] && break; sleep 0.1; done
    [ -f "$S/run/bus" ] || e2e_fail "no session bus for KWin: $(cat "$S/kwin.log")"
    ENV=(env HOME="$S/home" XDG_RUNTIME_DIR="$S/run" WAYLAND_DISPLAY=wayland-crayon XDG_CURRENT_DESKTOP=KDE
         XDG_SESSION_TYPE=wayland DBUS_SESSION_BUS_ADDRESS="$(cat "$S/run/bus")")
    for _ in $(seq 100); do
        [ -S "$S/run/wayland-crayon" ] && [ "$(run qdbus org.kde.KWin /KWin org.kde.KWin.currentDesktop 2>/dev/null)" = 1 ] && break
        sleep 0.2
    done
    [ "$(run qdbus org.kde.KWin /KWin org.kde.KWin.currentDesktop 2>/dev/null)" = 1 ] || e2e_fail "KWin did not start: $(tail -n 30 "$S/kwin.log")"
    mkfifo -m 666 "$S/touch"
    (exec sleep 86400 >"$S/touch") &
    E2E_PIDS+=($!)
    (exec "${AS[@]}" "${ENV[@]}" "$K/kwin-touch" <"$S/touch" >"$S/touch.log" 2>&1) &
    E2E_PIDS+=($!)
    for _ in $(seq 50); do grep -q ready "$S/touch.log" 2>/dev/null && return 0; sleep 0.1; done
    e2e_fail "KWin does not take the touches: $(cat "$S/touch.log")"
}

stop_kwin() {
    # An effect that could not load its QML showed nothing, which would read as a held gesture.
    local missing_modules
    missing_modules=$(grep -o 'module "[^"]*" is not installed' "$S/kwin.log" | sort -u || true)
    [ -z "$missing_modules" ] || e2e_fail "KWin's effects lack QML modules, so this pass measured nothing: $missing_modules"
    local own
    own=$(e2e_own_processes)
    [ -z "${own// /}" ] || kill $own 2>/dev/null || true
    for _ in $(seq 30); do e2e_any_alive $own || break; sleep 0.1; done
    [ -z "${own// /}" ] || kill -KILL $own 2>/dev/null || true
    for pid in $(e2e_stray_daemons); do kill -KILL "$pid" 2>/dev/null || true; done
    local mount
    for mount in $(findmnt -rn -o TARGET | grep "^$S/" | sort -r); do fusermount3 -u -z "$mount" 2>/dev/null || umount -l "$mount" 2>/dev/null || true; done
    wait 2>/dev/null || true
    E2E_PIDS=()
}

run() { "${AS[@]}" "${ENV[@]}" "$@"; }

# Runs a piece of KWin script in the session and prints what it printed.
kwin_script() {
    local token=$RANDOM$RANDOM file id answer
    file=$K/scripts/$token.js
    printf '%s\n' "function say(text) { print('crayon-$token ' + text); }" "$1" >"$file"
    chmod a+r "$file"
    id=$(run qdbus org.kde.KWin /Scripting org.kde.kwin.Scripting.loadScript "$file" "crayon-$token")
    run qdbus org.kde.KWin "/$id" org.kde.kwin.Script.run >/dev/null 2>&1 ||
        run qdbus org.kde.KWin "/Scripting/Script$id" org.kde.kwin.Script.run >/dev/null
    for _ in $(seq 20); do
        answer=$(grep -a "crayon-$token " "$S/kwin.log" | head -n 1 | sed "s/.*crayon-$token //")
        [ -n "$answer" ] && break
        sleep 0.05
    done
    run qdbus org.kde.KWin /Scripting org.kde.kwin.Scripting.unloadScript "crayon-$token" >/dev/null
    echo "$answer"
}

# The window watched (by its class): whether it is the active one, full screen, minimised, its
# desktop; then the current desktop, KWin's effects at work, the desktop shown, the screen keyboard.
state() {
    local window
    window=$(kwin_script "var a = workspace.activeClient, w = null, list = workspace.clientList();
for (var i = 0; i < list.length; ++i) if (list[i].resourceClass == '$WATCHED') w = list[i];
say((a ? a.resourceClass : 'none') + ' ' + (w ? w.fullScreen : 'gone') + ' ' + (w ? w.minimized : 'gone') + ' '
    + (w ? (w.onAllDesktops ? 'all' : w.desktop) : 'gone') + ' ' + workspace.currentDesktop);")
    echo "active=${window%% *} $(set -- $window; echo "fullscreen=$2 minimized=$3 desktop=$4 current=$5")" \
        "effects=$(run qdbus org.kde.KWin /Effects org.kde.kwin.Effects.activeEffects | paste -sd, -)" \
        "showing-desktop=$(run qdbus org.kde.KWin /KWin org.kde.KWin.showingDesktop)" \
        "keyboard=$(run qdbus org.kde.KWin /VirtualKeyboard org.kde.kwin.VirtualKeyboard.visible)"
}

# Puts everything back as it was before a gesture: KWin's effects ended (unloaded and loaded
# again), the desktop not shown, the middle desktop current, the window watched in front on it
# (or on all of them, where something put it there).
reset() {
    local effect
    for effect in $(run qdbus org.kde.KWin /Effects org.kde.kwin.Effects.activeEffects); do
        run qdbus org.kde.KWin /Effects org.kde.kwin.Effects.unloadEffect "$effect" >/dev/null
        run qdbus org.kde.KWin /Effects org.kde.kwin.Effects.loadEffect "$effect" >/dev/null
    done
    run qdbus org.kde.KWin /KWin org.kde.KWin.showDesktop false >/dev/null
    run qdbus org.kde.KWin /KWin org.kde.KWin.setCurrentDesktop 2 >/dev/null
    kwin_script "var list = workspace.clientList();
for (var i = 0; i < list.length; ++i) if (list[i].resourceClass == '$WATCHED') {
    list[i].minimized = false; if (!list[i].onAllDesktops) list[i].desktop = 2;
    list[i].fullScreen = $FULL_SCREEN; workspace.activeClient = list[i]; }
say('reset');" >/dev/null
    sleep 1
}

touch_line() {
    local before
    before=$(grep -c done "$S/touch.log" || true)
    echo "$1" >"$S/touch"
    for _ in $(seq 200); do [ "$(grep -c done "$S/touch.log" || true)" -gt "$before" ] && break; sleep 0.05; done
    ! grep -q '^error' "$S/touch.log" || e2e_fail "a touch was refused: $(grep '^error' "$S/touch.log")"
}
# N fingers side by side (60 px apart) from (X0, Y0) to (X1, Y1) in ten steps of 40 ms, all sent
# in one line, so the steps keep their time.
swipe() {
    local n=$1 x0=$2 y0=$3 x1=$4 y1=$5 step f line=""
    for f in $(seq 0 $((n - 1))); do line+="down $((20 + f)) $((x0 + 60 * f)) $y0;"; done
    for step in $(seq 1 10); do
        line+="wait 40;"
        for f in $(seq 0 $((n - 1))); do
            line+="move $((20 + f)) $((x0 + 60 * f + (x1 - x0) * step / 10)) $((y0 + (y1 - y0) * step / 10));"
        done
    done
    line+="wait 40;"
    for f in $(seq 0 $((n - 1))); do line+="up $((20 + f));"; done
    touch_line "$line"
}
# A hand: N fingers held still for a second.
hold() {
    local n=$1 x0=$2 y0=$3 f line=""
    for f in $(seq 0 $((n - 1))); do line+="down $((20 + f)) $((x0 + 60 * f)) $y0;"; done
    line+="wait 1000;"
    for f in $(seq 0 $((n - 1))); do line+="up $((20 + f));"; done
    touch_line "$line"
}

# Whether the window watched is still in front as before: the active one, as full screen as it
# was, not minimised, on the desktop shown, with none of KWin's effects, the desktop or the
# screen keyboard over it.
verdict() {
    local word
    declare -A was=() now=()
    for word in $1; do was[${word%%=*}]=${word#*=}; done
    for word in $2; do now[${word%%=*}]=${word#*=}; done
    if [ "${now[active]}" = "$WATCHED" ] && [ "${now[fullscreen]}" = "${was[fullscreen]}" ] && [ "${now[minimized]}" = false ] &&
        { [ "${now[desktop]}" = all ] || [ "${now[desktop]}" = "${now[current]}" ]; } && [ -z "${now[effects]}" ] &&
        [ "${now[showing-desktop]}" = false ] && [ "${now[keyboard]}" = false ]; then
        echo held
    else
        echo LEFT
    fi
}

# What changed against the state before the gesture, in words.
showed() {
    local before=$1 after=$2 word what=()
    declare -A was=() now=()
    for word in $before; do was[${word%%=*}]=${word#*=}; done
    for word in $after; do now[${word%%=*}]=${word#*=}; done
    [ "${now[active]}" = "${was[active]}" ] || what+=("active window ${now[active]}")
    [ "${now[fullscreen]}" = "${was[fullscreen]}" ] || what+=("full screen ${now[fullscreen]}")
    [ "${now[minimized]}" = "${was[minimized]}" ] || what+=("minimised ${now[minimized]}")
    [ "${now[desktop]}" = "${was[desktop]}" ] || what+=("window on desktop ${now[desktop]}")
    [ "${now[current]}" = "${was[current]}" ] || what+=("switched to desktop ${now[current]}")
    [ "${now[effects]}" = "${was[effects]}" ] || what+=("effect ${now[effects]:-none} (${was[effects]:-none} before)")
    [ "${now[showing-desktop]}" = "${was[showing-desktop]}" ] || what+=("desktop shown")
    [ "${now[keyboard]}" = "${was[keyboard]}" ] || what+=("screen keyboard")
    [ ${#what[@]} -gt 0 ] || what=(nothing)
    local IFS=,
    echo "${what[*]}"
}

GESTURES='3-fingers-up swipe 3 350 650 350 50
3-fingers-down swipe 3 350 100 350 700
3-fingers-left-to-right swipe 3 100 400 700 400
3-fingers-right-to-left swipe 3 700 400 100 400
4-fingers-up swipe 4 300 650 300 50
4-fingers-down swipe 4 300 100 300 700
4-fingers-left-to-right swipe 4 100 400 700 400
4-fingers-right-to-left swipe 4 700 400 100 400
5-fingers-up swipe 5 250 650 250 50
5-fingers-down swipe 5 250 100 250 700
5-fingers-left-to-right swipe 5 100 400 700 400
5-fingers-right-to-left swipe 5 700 400 100 400
top-edge-down swipe 1 500 0 500 300
bottom-edge-up swipe 1 500 767 500 400
left-edge-in swipe 1 0 384 300 384
right-edge-in swipe 1 1023 384 700 384
hand-held-1s hold 4 350 400'
# KWIN_GESTURES_ONLY=REGEX measures only the gestures whose names match.
GESTURES=$(grep -E "^(${KWIN_GESTURES_ONLY:-.*}) " <<<"$GESTURES")

# Measures the gestures whose names match $2 in the pass $1.
measure() {
    local pass=$1 only=$2 name kind args before after verdict
    echo
    echo "== $pass: $WATCHED ($KWIN_VERSION)"
    printf '%-26s | %-22s | %s\n' gesture "in front & full screen" "what KWin showed"
    while read -r name kind args; do
        reset
        before=$(state)
        "$kind" $args
        sleep 1.5
        after=$(state)
        verdict=$(verdict "$before" "$after")
        # A start that was not as it should be makes the line worth nothing: said so.
        [ "$(verdict "$before" "$before")" = held ] || verdict="$verdict (not in front before: $before)"
        printf '%-26s | %-22s | %s\n' "$name" "$verdict" "$(showed "$before" "$after")"
        echo "$pass $name before: $before" >>"$K/states.log"
        echo "$pass $name after:  $after" >>"$K/states.log"
    done < <(grep -E "^($only) " <<<"$GESTURES")
}

# Waits until the window of the class $1 is the active one; fails saying $2 otherwise.
wait_active() {
    for _ in $(seq 60); do
        [ "$(state | sed 's/ .*//')" = "active=$1" ] && return 0
        sleep 0.5
    done
    e2e_fail "$2: $(state)"
}

# Touch-screen edges as a family may have set them in System Settings (KWin sets none): the
# overview on the left edge, the desktop grid on the right, the window view on the top, the
# desktop shown on the bottom.
EDGES='[Effect-overview]
TouchBorderActivate=6
[Effect-desktopgrid]
TouchBorderActivate=2
[Effect-windowview]
TouchBorderActivateAll=0
[TouchEdges]
Bottom=ShowDesktop'
EDGE_GESTURES='.*-edge-.*'

# A plain window: weston-terminal as anyone might have open, ordinary and then full screen.
plain_pass() {
    local pass=$1 only=$2
    start_kwin "$pass"
    (exec "${AS[@]}" "${ENV[@]}" weston-terminal >"$S/terminal.log" 2>&1) &
    E2E_PIDS+=($!)
    WATCHED=$(for _ in $(seq 40); do
        class=$(kwin_script "say(workspace.activeClient ? workspace.activeClient.resourceClass : '')")
        [ -n "$class" ] && { echo "$class"; break; }
        sleep 0.5
    done)
    [ -n "$WATCHED" ] || e2e_fail "weston-terminal did not show: $(cat "$S/terminal.log")"
    FULL_SCREEN=false
    measure "$pass" "$only"
    FULL_SCREEN=true
    measure "$pass-full" "$only"
    stop_kwin
}

# The book, as ./run.sh starts it on a Wayland desktop (it picks Wayland itself).
book_pass() {
    local pass=$1 only=$2
    start_kwin "$pass"
    if [[ $pass == *guarded* ]]; then
        [ "$(run qdbus org.kde.KWin /Scripting org.kde.kwin.Scripting.isScriptLoaded crayon-garden-touch-guard)" = true ] ||
            e2e_fail "KWin did not load the guard: $(grep -i "script\|js:" "$S/kwin.log" | tail -n 20)"
    fi
    mkdir -m 777 "$S/state" "$S/pictures"
    (exec "${AS[@]}" "${ENV[@]}" SDL_AUDIODRIVER=dummy XDG_STATE_HOME="$S/state" XDG_PICTURES_DIR="$S/pictures" \
        "$K/bin/crayon-garden" >"$S/program.log" 2>&1) &
    E2E_PROGRAM=$!
    E2E_PIDS+=("$E2E_PROGRAM")
    WATCHED=crayon-garden
    FULL_SCREEN=true
    wait_active crayon-garden "the book did not come to the front"
    sleep 3  # its start-up pause, after which touches count
    local failures
    failures=$(grep -i "fail\|error\|missing" "$S/program.log" || true)
    [ -z "$failures" ] || e2e_fail "the book reported a failure: $failures"
    measure "$pass" "$only"
    kill -0 "$E2E_PROGRAM" 2>/dev/null || e2e_fail "the book ended during the gestures: $(cat "$S/program.log")"
    if [[ $pass == *guarded* ]] && [[ $only != "$EDGE_GESTURES" ]]; then
        # The guard gives the gestures back once the book is gone, even killed outright.
        { kill -KILL "$E2E_PROGRAM" && wait "$E2E_PROGRAM"; } 2>/dev/null || true
        sleep 1
        swipe 3 350 650 350 50
        sleep 1.5
        local effects
        effects=$(run qdbus org.kde.KWin /Effects org.kde.kwin.Effects.activeEffects | paste -sd, -)
        printf '%-26s | %-22s | %s\n' "book killed, 3-fingers-up" "-" "effect ${effects:-none} (the overview back: $([[ $effects == *overview* ]] && echo yes || echo NO))"
    fi
    stop_kwin
}

while read -r kind pass only; do
    [[ $pass =~ ^(${KWIN_GESTURES_PASSES:-.*})$ ]] && "$kind" "$pass" "$only"
done <<PASSES
plain_pass plain .*
book_pass book .*
book_pass book-guarded .*
plain_pass plain-edges $EDGE_GESTURES
book_pass book-edges $EDGE_GESTURES
book_pass book-guarded-edges $EDGE_GESTURES
PASSES
# The states before and after each gesture, for whoever wants the detail.
[ -z "${KWIN_GESTURES_LOG:-}" ] || cp "$K/states.log" "$KWIN_GESTURES_LOG"
