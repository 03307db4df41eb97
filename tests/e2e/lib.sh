# Shared helpers of the end-to-end tests: an X server of the test's own, the real program in it,
# screenshots and pixel checks. Source it; each test is a bash script run by ctest with the
# program's directory as its first argument.
set -euo pipefail

E2E_BIN=${1:?usage: $0 BIN_DIR}
E2E_TMP=$(mktemp -d /tmp/crayon-e2e.XXXXXX)
E2E_PIDS=()
# The program speaks English in these tests, whatever the machine's language, unless a test asks
# for another.
export LANGUAGE=en

# The processes this test started and, still under them, what those started in their turn
# (weston's helpers, say): nothing else, so another test run on the same machine, under the same
# user or not, goes on undisturbed.
e2e_own_processes() {
    local pid child tree=()
    local -A children=()
    while read -r pid child; do children[$pid]+=" $child"; done < <(ps -e -o ppid=,pid=)
    for pid in "${E2E_PIDS[@]}"; do kill -0 "$pid" 2>/dev/null && tree+=("$pid"); done
    local i=0
    while [ $i -lt ${#tree[@]} ]; do
        for child in ${children[${tree[$i]}]:-}; do tree+=("$child"); done
        i=$((i + 1))
    done
    echo "${tree[@]}"
}

e2e_any_alive() {
    local pid
    for pid in "$@"; do kill -0 "$pid" 2>/dev/null && return 0; done
    return 1
}

# Daemons started on the test's behalf that left its process tree: session buses that desktop
# libraries launched for the program, and the portals those buses started (the document portal
# mounts itself in the test's runtime folder, which could then not be removed).
e2e_stray_daemons() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        case "$(cat "/proc/$pid/comm" 2>/dev/null)" in
            dbus-daemon | xdg-desktop-por* | xdg-document-po* | xdg-permission-* ) ;;
            *) continue ;;
        esac
        [ -r "$environ" ] || continue  # another user's: not started for this test
        { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -q "^XDG_RUNTIME_DIR=$E2E_TMP" && echo "$pid"
    done
    return 0
}

e2e_cleanup() {
    local own mount
    own="$(e2e_own_processes) $(e2e_stray_daemons)"
    # Asked to end first (the program then gives the desktop its keys back, an X server removes its
    # lock file); whatever is still there two seconds later is ended without asking.
    if [ -n "${own// /}" ]; then
        kill $own 2>/dev/null || true
        for _ in $(seq 20); do
            e2e_any_alive $own || break
            sleep 0.1
        done
        kill -KILL $own 2>/dev/null || true
    fi
    wait 2>/dev/null || true
    # A portal ended without unmounting leaves its mount behind.
    for mount in $(findmnt -rn -o TARGET | grep "^$E2E_TMP/" | sort -r); do
        fusermount3 -u -z "$mount" 2>/dev/null || fusermount -u -z "$mount" 2>/dev/null || umount -l "$mount" 2>/dev/null || true
    done
    chmod -R u+rwX "$E2E_TMP" 2>/dev/null || true  # a test's unreadable folders
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts an X server of the test's own (Xvfb, 1024 x 768 unless a size WIDTHxHEIGHT is given) and
# points DISPLAY at it: never the desktop's or another test's, so tests run side by side and a
# developer's own desktop is left alone. The server picks a free display number itself and writes
# it to us once it listens (-displayfd), so two tests starting at once never share one. It must not
# reset when its last client leaves: a program that connects while the server resets finds no
# display at all.
e2e_display() {
    local size=${1:-1024x768} fifo=$E2E_TMP/displayfd number=
    command -v Xvfb >/dev/null || e2e_fail "needs Xvfb (scripts/setup.sh --test installs it)"
    rm -f "$fifo"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$fifo" >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    read -r -t 30 number <"$fifo" || true
    rm -f "$fifo"
    [ -n "$number" ] || e2e_fail "no X server could be started: $(cat "$E2E_TMP/xvfb.log")"
    export DISPLAY=":$number"
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return; sleep 0.1; done
    e2e_fail "the X server on $DISPLAY does not answer: $(cat "$E2E_TMP/xvfb.log")"
}

# Starts a window manager, for tests of what a desktop would do.
e2e_window_manager() {
    openbox >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    sleep 1
}

# A desktop as a family has it: an X server, a window manager (openbox) and another program's
# window (an xmessage at the top left), for tests of the lock.
e2e_desktop() {
    command -v openbox >/dev/null && command -v xmessage >/dev/null || e2e_fail "needs openbox and x11-utils"
    e2e_display
    e2e_window_manager
    xmessage -geometry 300x100+10+10 "another program" &
    E2E_PIDS+=($!)
    sleep 0.5
}

# Whether the program's window ($E2E_WINDOW) is the active one; says which is when it is not.
e2e_in_front() {
    local active
    active=$(xdotool getactivewindow 2>/dev/null || true)
    [ "$active" = "$E2E_WINDOW" ] && return 0
    echo "the active window is $active ($(xdotool getwindowname "$active" 2>&1)), the program's $E2E_WINDOW" >&2
    return 1
}

# Whether the desktop has the keyboard back: Alt+Tab brings the other program's window forward.
e2e_desktop_has_keys() {
    xdotool key alt+Tab
    sleep 0.5
    [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = xmessage ]
}

# Starts the program from a directory (the build's bin by default) and remembers its pid. The
# pointer is parked over the top band first, so no button starts lit by where an earlier test
# left it.
e2e_start() { e2e_launch "${1:-$E2E_BIN}/crayon-garden"; }

# The same with a command of its own that becomes the program (a launcher, say).
e2e_launch() {
    xdotool mousemove 512 8 2>/dev/null || true
    export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
    # The coloured pages the program keeps and the page in progress go to the test's own folders,
    # not the user's: an earlier test's page must not come back in this one.
    export XDG_PICTURES_DIR=${XDG_PICTURES_DIR:-$E2E_TMP/pictures} XDG_STATE_HOME=${XDG_STATE_HOME:-$E2E_TMP/state}
    "$@" >"$E2E_TMP/program.log" 2>&1 &
    E2E_PROGRAM=$!
    E2E_PIDS+=("$E2E_PROGRAM")
}

# Fails unless the screen shows page 1 on the canvas, as in the pictures of the folder $1; the
# screen as the screenshot $2 shows it when given (a Wayland test's, say), else as it is now.
# On a screen of another size the scene is scaled, its aspect kept, and centred: the canvas is
# scaled back, and smoothing blurs the lines, so there it is enough that far fewer pixels differ
# than a blank canvas would (a quarter of the drawing's).
e2e_expect_page_one() {
    local shot=${2:-$E2E_TMP/page.png}
    [ -n "${2:-}" ] || e2e_shot "$shot"
    local diff size
    size=$(identify -format '%wx%h' "$shot")
    if [ "$size" = 1024x768 ]; then
        diff=$(e2e_region_differs "$shot" "750x600+30+29" "$1/PICTURE/01.GIF")
        [ "$diff" = 0 ] || e2e_fail "the program does not show page 1 ($diff pixels differ)"
        return
    fi
    local canvas drawing
    canvas=$(awk -v w="${size%x*}" -v h="${size#*x}" 'BEGIN { s = (w / 1024 < h / 768) ? w / 1024 : h / 768
        printf "%dx%d+%d+%d", 750 * s + 0.5, 600 * s + 0.5, (w - 1024 * s) / 2 + 30 * s + 0.5, (h - 768 * s) / 2 + 29 * s + 0.5 }')
    convert "$shot" -crop "$canvas" +repage -resize '750x600!' "$E2E_TMP/region.png"
    convert "$1/PICTURE/01.GIF" "$E2E_TMP/expected.png"
    diff=$(compare -metric AE -fuzz 35% "$E2E_TMP/region.png" "$E2E_TMP/expected.png" null: 2>&1 || true)
    drawing=$(convert "$E2E_TMP/expected.png" -fill white -colorize 100 "$E2E_TMP/blank.png" &&
        compare -metric AE -fuzz 35% "$E2E_TMP/blank.png" "$E2E_TMP/expected.png" null: 2>&1 || true)
    [ "$diff" -lt $((drawing / 4)) ] || e2e_fail "the program does not show page 1 at $size ($diff pixels differ, $drawing drawn)"
}

# The pages cups-pdf printed into the folder $1, one a line with its time: a page printed again
# under an old name (cups-pdf names pages by job number, which starts again with a new CUPS)
# shows as new.
e2e_pdf_listing() {
    find "$1" -maxdepth 1 -type f -iname 'crayon_garden*.pdf' -printf '%T@ %f\n' 2>/dev/null | sort
}

# Waits for a page printed by cups-pdf into the folder $1 that was not in the listing $2 (from
# e2e_pdf_listing), then prints its name.
e2e_new_pdf() {
    local pdf=
    for _ in $(seq 300); do
        pdf=$(comm -13 <(echo "$2") <(e2e_pdf_listing "$1") | head -n 1 | cut -d ' ' -f 2-)
        [ -n "$pdf" ] && break
        sleep 0.1
    done
    [ -n "$pdf" ] || e2e_fail "no page reached $1 (lpstat: $(lpstat -o 2>&1))"
    sleep 0.5  # cups-pdf renames the finished file into place; give it a moment to be complete
    echo "$pdf"
}

e2e_running() { kill -0 "$E2E_PROGRAM" 2>/dev/null; }

# The id of the program's visible window, empty while there is none.
e2e_window() { xdotool search --onlyvisible --pid "$E2E_PROGRAM" 2>/dev/null | head -n 1 || true; }

# Until the scene shows, the program's window covers the desktop in this colour (the title card's
# sky), the card above it. A point below the card tells the cover from the scene.
E2E_COVER="144,211,255"
e2e_covered() { [ "$(e2e_pixel "$1" 512 700)" = "$E2E_COVER" ]; }
# The same of the screen as it is now, by that one pixel alone.
e2e_covered_now() {
    import -window root -crop 1x1+512+700 +repage "$E2E_TMP/probe.ppm" 2>/dev/null &&
        [ "$(e2e_pixel "$E2E_TMP/probe.ppm" 0 0)" = "$E2E_COVER" ]
}

# Waits (up to $1 seconds, 60 by default) until the program's scene is on screen and start-up is
# over, and checks that it worked.
e2e_wait_started() {
    local limit=${1:-60}
    # The window once seen is enough: it may be unmapped a moment later while it turns into the
    # cover, and asking again would take that moment for a window that never came.
    local window=""
    for _ in $(seq $((limit * 10))); do
        window=$(e2e_window)
        [ -n "$window" ] && break
        sleep 0.1
    done
    if [ -z "$window" ]; then
        e2e_running && state="still running" || state="ended"
        e2e_fail "the window never showed (the program has $state; its output: $(cat "$E2E_TMP/program.log"))"
    fi
    # The cover first (the window can be on screen a moment before it is drawn), then the scene,
    # each told by one pixel read off the screen (a whole screenshot of a 4K screen takes seconds
    # under load). A test that spent the title card testing it may come here after the cover has
    # gone: on a 1024 x 768 screen page 1 on the canvas ends the wait for the cover too, and on
    # any screen the cover is waited for fifteen seconds at most (the title card lasts three), or a
    # cover missed between two looks would cost the whole minute.
    local unscaled=no cover_until=$((SECONDS + 15)) scene_until=$((SECONDS + limit))
    [ "$(xdpyinfo | awk '/dimensions:/ { print $2; exit }')" = 1024x768 ] && unscaled=yes
    until e2e_covered_now || [ $SECONDS -ge $cover_until ]; do
        if [ $unscaled = yes ]; then
            e2e_shot "$E2E_TMP/starting.png"
            [ "$(e2e_region_differs "$E2E_TMP/starting.png" 750x600+30+29 "$E2E_BIN/PICTURE/01.GIF")" = 0 ] && break
        fi
        sleep 0.2
    done
    while e2e_covered_now; do
        [ $SECONDS -lt $scene_until ] || e2e_fail "the title card's cover stayed for $limit s: $(cat "$E2E_TMP/program.log")"
        sleep 0.2
    done
    sleep 4  # the second pause of start-up
    e2e_running || e2e_fail "the program ended during start-up: $(cat "$E2E_TMP/program.log")"
    # A start that brings back the page in progress (the second argument "restored") shows that
    # page, not page 1: the caller checks it.
    if [ "${2:-}" = restored ]; then e2e_expect_no_failure; else e2e_expect_sound_start; fi
}

# Fails unless start-up really worked: page 1 shows on the canvas (as in the pictures of the
# folder $1, the build's by default; in the screenshot $2 when given) and the program has reported
# no failure on standard error. A start-up that failed half-way (a folder it could not enter,
# pictures it could not read) must never pass for one that worked. Every test checks this before
# it tests anything else.
e2e_expect_sound_start() {
    e2e_expect_no_failure
    e2e_expect_page_one "${1:-$E2E_BIN}" "${2:-}"
}

# Fails if the program's standard error (the log $1, the program's by default) holds a "failed"
# line: the trap reports every failing handler so.
e2e_expect_no_failure() {
    local log=${1:-$E2E_TMP/program.log} failures
    failures=$(grep -i 'failed' "$log" || true)
    [ -z "$failures" ] || e2e_fail "the program reported a failure: $failures"
}

e2e_shot() {
    import -window root "$1"
}

# Prints the colour of a pixel of a picture as "r,g,b".
e2e_pixel() {
    convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)],%[fx:int(255*p{'"$2"','"$3"'}.g)],%[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}

# A picture of the program's folder as the program shows it: one that carries words has them
# drawn over it, in the language the program speaks in this test's environment (the build's
# crayon-words-shown draws them as the program does; E2E_WORDS_SHOWN names it where the program
# tried is an installed one).
e2e_as_shown() {
    local picture=$1 shown folder=$E2E_TMP/shown-${LANGUAGE:-}-${LC_ALL:-}-${LC_MESSAGES:-}-${LANG:-}
    case "$picture" in "$E2E_BIN"/PICTURE/*) ;; *) echo "$picture"; return ;; esac
    [ -d "$folder" ] || "${E2E_WORDS_SHOWN:-$E2E_BIN/crayon-words-shown}" "$E2E_BIN" "$folder" >/dev/null ||
        e2e_fail "crayon-words-shown could not draw the words"
    shown=$folder/${picture#"$E2E_BIN"/}.png
    if [ -f "$shown" ]; then echo "$shown"; else echo "$picture"; fi
}

# How many pixels of a WxH+X+Y region of the screenshot differ from a picture file as the program
# shows it (beyond a small tolerance for decoders that round differently).
e2e_region_differs() {
    local shot=$1 geometry=$2 picture
    picture=$(e2e_as_shown "$3")
    convert "$shot" -crop "$geometry" +repage "$E2E_TMP/region.png"
    local size=${geometry%%+*}
    convert "$picture" -crop "$size+0+0" +repage "$E2E_TMP/expected.png"
    compare -metric AE -fuzz 6% "$E2E_TMP/region.png" "$E2E_TMP/expected.png" null: 2>&1 || true
}

# Sets E2E_AS to the words that run a command as an ordinary user: as root, the system user
# crayon-e2e (made when missing) through setpriv; as anyone else, nothing (the user is ordinary).
e2e_unprivileged() {
    E2E_AS=()
    [ "$(id -u)" = 0 ] || return 0
    command -v setpriv >/dev/null || e2e_fail "needs setpriv"
    # Tests side by side on a machine without the user yet would each make one, and two useradds at
    # once leave one of them owning files under a number that is not the user's: one at a time.
    flock /tmp/crayon-e2e-user.lock sh -c 'id crayon-e2e >/dev/null 2>&1 || useradd --system --no-create-home crayon-e2e' ||
        e2e_fail "cannot make the user crayon-e2e"
    E2E_AS=(setpriv --reuid=crayon-e2e --regid=crayon-e2e --init-groups --)
}

# A headless sway for the Wayland tests. sway refuses to run as root, so as root everything of the
# session (sway, its tools, the program) runs as an ordinary user, with the program's folder copied
# where that user can read it ($E2E_WL_BIN). The seat has a keyboard and a pointer from the start
# (without them a client never gets a keymap, and the inhibitor of shortcuts comes too late).
# `$1` holds extra lines for sway's configuration. Run commands in the session with e2e_wl.
e2e_sway() {
    local tool
    for tool in sway swaymsg wtype grim cc pkg-config setpriv; do
        command -v "$tool" >/dev/null || e2e_fail "needs $tool"
    done
    # Readable: the program finds its folder by listing each directory on the way (its paths are
    # written in upper case).
    chmod 755 "$E2E_TMP"
    E2E_WL_DIR=$E2E_TMP/wayland
    mkdir -m 755 "$E2E_WL_DIR"
    cp -rL "$E2E_BIN" "$E2E_WL_DIR/bin"
    chmod -R a+rX "$E2E_WL_DIR/bin"
    E2E_WL_BIN=$E2E_WL_DIR/bin
    mkdir -m 777 "$E2E_WL_DIR/marks" "$E2E_WL_DIR/shots" && mkdir -m 700 "$E2E_WL_DIR/run" "$E2E_WL_DIR/home"
    e2e_unprivileged
    E2E_WL_AS=("${E2E_AS[@]}")
    [ ${#E2E_AS[@]} = 0 ] || chown crayon-e2e: "$E2E_WL_DIR/run" "$E2E_WL_DIR/home"
    cc -o "$E2E_WL_DIR/wl-pointer" "$(dirname "${BASH_SOURCE[0]}")/tools/wl_pointer.c" $(pkg-config --cflags --libs wayland-client)
    printf 'output HEADLESS-1 mode 1024x768\nxwayland disable\n%s\n' "${1:-}" >"$E2E_WL_DIR/sway.conf"
    chmod a+r "$E2E_WL_DIR/sway.conf"
    "${E2E_WL_AS[@]}" env HOME="$E2E_WL_DIR/home" XDG_RUNTIME_DIR="$E2E_WL_DIR/run" WLR_BACKENDS=headless \
        WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$E2E_WL_DIR/sway.conf" >"$E2E_WL_DIR/sway.log" 2>&1 &
    E2E_PIDS+=($!)
    for _ in $(seq 100); do
        E2E_WL_SOCK=$(compgen -G "$E2E_WL_DIR/run/sway-ipc.*" | head -n 1 || true)
        [ -n "$E2E_WL_SOCK" ] && [ -S "$E2E_WL_DIR/run/wayland-1" ] && break
        sleep 0.1
    done
    [ -n "$E2E_WL_SOCK" ] || e2e_fail "sway did not start: $(cat "$E2E_WL_DIR/sway.log")"
    e2e_wl_spawn /dev/null wtype -k Control_L -s 86400000 -k x
    e2e_wl_spawn /dev/null "$E2E_WL_DIR/wl-pointer"
    sleep 0.5
}

e2e_wl() {
    "${E2E_WL_AS[@]}" env HOME="$E2E_WL_DIR/home" XDG_RUNTIME_DIR="$E2E_WL_DIR/run" WAYLAND_DISPLAY=wayland-1 \
        SWAYSOCK="$E2E_WL_SOCK" "$@"
}

# Starts a command in the session in the background, its output to $1; its pid (the command's
# own: each step execs the next) in E2E_WL_PID, so it can be signalled and is ended at the end.
e2e_wl_spawn() {
    local output=$1
    shift
    (exec "${E2E_WL_AS[@]}" env HOME="$E2E_WL_DIR/home" XDG_RUNTIME_DIR="$E2E_WL_DIR/run" WAYLAND_DISPLAY=wayland-1 \
        SWAYSOCK="$E2E_WL_SOCK" "$@" >"$output" 2>&1) &
    E2E_WL_PID=$!
    E2E_PIDS+=("$E2E_WL_PID")
}

# A key with modifiers, as a keyboard sends it, each modifier both as a key and as a state:
# e2e_wl_key "logo shift" Return.
e2e_wl_key() {
    local args=() modifier
    declare -A key=([logo]=Super_L [alt]=Alt_L [ctrl]=Control_L [shift]=Shift_L)
    for modifier in $1; do args+=(-M "$modifier" -P "${key[$modifier]}"); done
    args+=(-k "$2")
    for modifier in $1; do args+=(-p "${key[$modifier]}" -m "$modifier"); done
    e2e_wl wtype "${args[@]}"
}

e2e_wl_click() {
    e2e_wl swaymsg -q seat seat0 cursor set "$1" "$2"
    e2e_wl swaymsg -q seat seat0 cursor press button1
    e2e_wl swaymsg -q seat seat0 cursor release button1
}

# The grown-up check: whether it shows, and its question's two numbers read off the screen (each
# number's place matched against the key pictures); passed by typing the product's two digits one
# at a time, as a grown-up would.
E2E_CHECK_NUMBERS_LEFT=(362 578)
e2e_check_shown() {
    e2e_shot "$E2E_TMP/check.png"
    [ "$(e2e_region_differs "$E2E_TMP/check.png" 300x100+312+259 "$E2E_BIN/PICTURE/GROWNUP.JPG")" = 0 ]
}
e2e_check_question() {
    e2e_shot "$E2E_TMP/check.png"
    local left number found numbers=()
    for left in "${E2E_CHECK_NUMBERS_LEFT[@]}"; do
        found=
        for number in 3 4 5 6 7 8 9; do
            if [ "$(e2e_region_differs "$E2E_TMP/check.png" "84x84+$left+369" "$E2E_BIN/PICTURE/KEY$number.JPG")" = 0 ]; then
                found=$number
                break
            fi
        done
        [ -n "$found" ] || e2e_fail "no number shows in the grown-up check's question at $left"
        numbers+=("$found")
    done
    echo "${numbers[@]}"
}
e2e_pass_check() {
    local question answer
    question=$(e2e_check_question)
    answer=$(( ${question% *} * ${question#* } ))
    xdotool key --delay 150 "${answer:0:1}" "${answer:1:1}"
}

# The folder cups-pdf writes this user's pages into, made when missing.
e2e_pdf_folder() {
    local home out
    home=$(getent passwd "$(id -un)" | cut -d: -f6)
    out=$(sed -n 's/^Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf | tail -n 1)
    out=${out:-'${HOME}/PDF'}
    out=${out//'${HOME}'/$home}
    out=${out//'${USER}'/$(id -un)}
    mkdir -p "$out"
    echo "$out"
}

# A grown-up's way out: half a second's rest, Ctrl+X, "yes"; the program must be gone within five
# seconds.
e2e_say_yes() {
    sleep 0.6
    xdotool mousemove 5 300 key ctrl+x
    sleep 1
    xdotool mousemove 421 434 click 1
    for _ in $(seq 50); do e2e_running || break; sleep 0.1; done
    e2e_running && e2e_fail "yes did not end the program"
    true
}

# A GNOME Shell session of its own for the GNOME tests: `e2e_gnome wayland` a headless one with a
# virtual monitor of 1024 x 768 (its display wayland-gnome), `e2e_gnome x11` one on the X server
# $DISPLAY. As root, the session runs as an ordinary user, with the program's folder copied where
# that user can read it ($E2E_GNOME_DIR/bin). A small extension of the test's own, enabled by a
# session mode of its own (the shell reads both from its data folders), opens the shell's Eval and
# Screenshot to the test (unsafe mode); E2E_GNOME_EXTENSIONS names more to install, not enabled.
# Returns once the shell has started, with its overview and
# its notifications closed.
e2e_gnome() {
    local mode=$1 tool
    for tool in gnome-shell dbus-run-session dbus-daemon gdbus setpriv; do
        command -v "$tool" >/dev/null || e2e_fail "needs $tool (scripts/setup.sh --test installs it)"
    done
    chmod 755 "$E2E_TMP"
    E2E_GNOME_DIR=$E2E_TMP/gnome
    local g=$E2E_GNOME_DIR
    mkdir -m 755 "$g"
    cp -rL "$E2E_BIN" "$g/bin"
    chmod -R a+rX "$g/bin"
    mkdir -m 777 "$g/shots" && mkdir -m 700 "$g/run" "$g/home"
    e2e_unprivileged
    E2E_GNOME_AS=("${E2E_AS[@]}")
    [ ${#E2E_AS[@]} = 0 ] || chown crayon-e2e: "$g/run" "$g/home"

    local extension=$g/data/gnome-shell/extensions/crayon-garden-test@localhost version
    mkdir -p "$extension" "$g/data/gnome-shell/modes"
    echo '{"parentMode": "user", "enabledExtensions": ["crayon-garden-test@localhost"]}' >"$g/data/gnome-shell/modes/crayon-garden-test.json"
    version=$(gnome-shell --version | grep -o '[0-9]\+' | head -n 1)
    printf '{"uuid": "crayon-garden-test@localhost", "name": "Crayon Garden test", "description": "Opens Eval to the test", "shell-version": ["%s"]}\n' \
        "$version" >"$extension/metadata.json"
    if [ "$version" -ge 45 ]; then  # extensions became modules
        printf '%s\n' "import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';" \
            'export default class extends Extension { enable() { global.context.unsafe_mode = true; } disable() {} }' >"$extension/extension.js"
    else
        printf 'function init() {}\nfunction enable() { global.context.unsafe_mode = true; }\nfunction disable() {}\n' >"$extension/extension.js"
    fi
    # Extensions installed system-wide before the shell starts (a GNOME finds them only then):
    # each folder named in E2E_GNOME_EXTENSIONS.
    local installed
    for installed in ${E2E_GNOME_EXTENSIONS:-}; do cp -r "$installed" "$g/data/gnome-shell/extensions/"; done
    chmod -R a+rX "$g/data"

    # The session's own buses: its session bus (dbus-run-session), and a bus standing for the
    # system's, which the shell insists on reaching (where there is none, as in a container).
    local shell=(gnome-shell --headless --wayland --no-x11 --wayland-display=wayland-gnome --virtual-monitor 1024x768)
    [ "$mode" = wayland ] || shell=(gnome-shell --x11 --replace)
    printf '#!/bin/sh\n%s\n%s\nexec %s --mode=crayon-garden-test\n' \
        "dbus-daemon --session --address=unix:path=$g/run/system_bus --fork --print-pid >$g/run/system_bus.pid" \
        "echo \"\$DBUS_SESSION_BUS_ADDRESS\" >$g/run/bus.new && mv $g/run/bus.new $g/run/bus" "${shell[*]}" >"$g/session.sh"
    chmod a+rx "$g/session.sh"
    E2E_GNOME_ENV=(env -u WAYLAND_DISPLAY HOME="$g/home" XDG_RUNTIME_DIR="$g/run" XDG_DATA_DIRS="$g/data:/usr/local/share:/usr/share"
                   DBUS_SYSTEM_BUS_ADDRESS="unix:path=$g/run/system_bus" XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE="$mode")
    [ "$mode" = x11 ] || E2E_GNOME_ENV=(env -u DISPLAY "${E2E_GNOME_ENV[@]:1}")
    "${E2E_GNOME_AS[@]}" "${E2E_GNOME_ENV[@]}" dbus-run-session -- "$g/session.sh" >"$g/shell.log" 2>&1 &
    local session=$!
    E2E_PIDS+=("$session")
    for _ in $(seq 100); do [ -f "$g/run/bus" ] && break; sleep 0.1; done
    [ -f "$g/run/bus" ] || e2e_fail "the session bus did not start: $(cat "$g/shell.log")"
    E2E_PIDS+=($(cat "$g/run/system_bus.pid" 2>/dev/null || true))
    [ "$mode" = x11 ] || E2E_GNOME_ENV+=(WAYLAND_DISPLAY=wayland-gnome)
    E2E_GNOME_ENV+=(DBUS_SESSION_BUS_ADDRESS="$(cat "$g/run/bus")")

    for _ in $(seq 120); do
        [ "$(e2e_gnome_eval 'String(global.context.unsafe_mode && !Main.layoutManager._startingUp)')" = true ] && break
        kill -0 "$session" 2>/dev/null || e2e_fail "GNOME Shell ended while starting: $(tail -n 30 "$g/shell.log")"
        sleep 0.5
    done
    [ "$(e2e_gnome_eval 'String(global.context.unsafe_mode)')" = true ] ||
        e2e_fail "GNOME Shell did not start in 60 s, or its Eval does not answer: $(e2e_gnome_eval 1) $(tail -n 30 "$g/shell.log")"
    # A session starts in the overview; a new user closes it first. The shell's note that it is
    # in unsafe mode goes too.
    e2e_gnome_eval 'Main.overview.hide(); Main.messageTray.getSources().forEach(source => source.destroy())' >/dev/null
    for _ in $(seq 50); do [ "$(e2e_gnome_eval 'String(Main.overview.visible)')" = false ] && return 0; sleep 0.1; done
    e2e_fail "the overview does not close"
}

# Runs a command in the GNOME session, as its user.
e2e_gnome_run() { "${E2E_GNOME_AS[@]}" "${E2E_GNOME_ENV[@]}" "$@"; }

# The shell's answer to a line of JavaScript, as text.
e2e_gnome_eval() {
    local answer
    answer=$(e2e_gnome_run gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Eval "$1" 2>&1) || { echo "(no answer: $answer)"; return 0; }
    answer=${answer#"(true, '"}
    answer=${answer%"')"}
    answer=${answer#\"}
    echo "${answer%\"}"
}

# Starts one of the tools that act on the GNOME session through mutter, tools/gnome_$1.py: it
# reads its commands from the fifo $E2E_GNOME_DIR/$1 and writes $1.log, "done" after each.
e2e_gnome_tool() {
    local name=$1 g=$E2E_GNOME_DIR
    mkfifo -m 666 "$g/$name"
    (exec sleep 86400 >"$g/$name") &
    E2E_PIDS+=($!)
    (exec "${E2E_GNOME_AS[@]}" "${E2E_GNOME_ENV[@]}" /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/tools/gnome_$name.py" \
        <"$g/$name" >"$g/$name.log" 2>&1) &
    E2E_PIDS+=($!)
    for _ in $(seq 50); do grep -q ready "$g/$name.log" 2>/dev/null && return 0; sleep 0.1; done
    e2e_fail "mutter's remote desktop does not take the $name tool's commands: $(cat "$g/$name.log")"
}

# Gives the tool $1 the command $2 and waits until it is done.
e2e_gnome_tell() {
    local g=$E2E_GNOME_DIR before
    before=$(grep -c done "$g/$1.log" || true)
    echo "$2" >"$g/$1"
    for _ in $(seq 50); do [ "$(grep -c done "$g/$1.log" || true)" -gt "$before" ] && break; sleep 0.05; done
}

# A touch screen in the GNOME session (after `e2e_gnome wayland`): PipeWire, whose screen cast
# stream gives mutter a place for each touch; the shortcuts allowed beforehand, as the README says,
# so that GNOME asks nothing over the book; and the fingers' tool (tools/gnome_touch.py), ready
# before the book starts.
e2e_gnome_touch_screen() {
    command -v pipewire >/dev/null || e2e_fail "needs pipewire (scripts/setup.sh --test installs it)"
    /usr/bin/python3 -c 'from gi.repository import Gio' 2>/dev/null || e2e_fail "needs python3-gi (scripts/setup.sh --test installs it)"
    (exec "${E2E_GNOME_AS[@]}" "${E2E_GNOME_ENV[@]}" pipewire >"$E2E_GNOME_DIR/pipewire.log" 2>&1) &
    E2E_PIDS+=($!)
    e2e_gnome_run gdbus call --session --dest org.freedesktop.impl.portal.PermissionStore \
        --object-path /org/freedesktop/impl/portal/PermissionStore --method org.freedesktop.impl.portal.PermissionStore.SetPermission \
        gnome true shortcuts-inhibitor crayon-garden.desktop "['GRANTED']" >/dev/null
    e2e_gnome_tool touch
}

# Fingers on the GNOME session's touch screen, a command line of tools/gnome_touch.py each; fails
# when one is refused; then a pause of E2E_GNOME_TOUCH_PAUSE seconds (0.5) for what they did to show.
e2e_gnome_touches() {
    local line log=$E2E_GNOME_DIR/touch.log
    for line in "$@"; do e2e_gnome_tell touch "$line"; done
    ! grep -q '^error' "$log" || e2e_fail "a touch was refused: $(grep '^error' "$log")"
    sleep "${E2E_GNOME_TOUCH_PAUSE:-0.5}"
}

# A swipe of N fingers side by side (60 px apart) from (X0, Y0) to (X1, Y1) in ten steps of 40 ms:
#   e2e_gnome_swipe N X0 Y0 X1 Y1
e2e_gnome_swipe() {
    local n=$1 x0=$2 y0=$3 x1=$4 y1=$5 step f line lines=()
    line=""; for f in $(seq 0 $((n - 1))); do line+="down $((20 + f)) $((x0 + 60 * f)) $y0;"; done
    lines+=("${line%;}")
    for step in $(seq 1 10); do
        line=""
        for f in $(seq 0 $((n - 1))); do
            line+="move $((20 + f)) $((x0 + 60 * f + (x1 - x0) * step / 10)) $((y0 + (y1 - y0) * step / 10));"
        done
        lines+=("${line}wait 40")
    done
    line=""; for f in $(seq 0 $((n - 1))); do line+="up $((20 + f));"; done
    lines+=("${line%;}")
    e2e_gnome_touches "${lines[@]}"
}

# The desktops' touch gestures a child's hand makes by chance, one a line: NAME FINGERS X0 Y0 X1 Y1
# on a 1024 x 768 screen, each a swipe of e2e_gnome_swipe.
e2e_gestures() {
    cat <<'GESTURES'
three-fingers-up 3 350 650 350 50
four-fingers-up 4 300 650 300 50
three-fingers-down 3 350 100 350 700
three-fingers-right-to-left 3 700 400 100 400
four-fingers-right-to-left 4 650 400 50 400
a-hand-right-to-left 5 700 400 100 400
three-fingers-left-to-right 3 100 400 700 400
top-edge-down 1 500 0 500 300
bottom-edge-up 1 500 767 500 400
GESTURES
}

# What the GNOME shell shows, in words: the window in front (its class) and whether it is full
# screen, the workspace's number, whether the overview, the top bar and the screen keyboard show.
e2e_gnome_state() {
    e2e_gnome_eval 'const w = global.display.focus_window; [w ? w.get_wm_class() : "none", w ? w.is_fullscreen() : false, global.workspace_manager.get_active_workspace_index(), Main.overview.visible, Main.layoutManager.panelBox.visible, Boolean(Main.keyboard.visible)].join(" ")'
}

# Starts the program in the GNOME session as ./run.sh does: the build's desktop entry first.
e2e_gnome_start() {
    local g=$E2E_GNOME_DIR
    [ -x "$g/build-desktop-entry.sh" ] || install -m 755 "$(dirname "${BASH_SOURCE[0]}")/../../scripts/build-desktop-entry.sh" "$g/"
    e2e_gnome_run "$g/build-desktop-entry.sh" "$g/bin/crayon-garden"
    (exec "${E2E_GNOME_AS[@]}" "${E2E_GNOME_ENV[@]}" SDL_AUDIODRIVER=dummy "$g/bin/crayon-garden" >"$E2E_TMP/program.log" 2>&1) &
    E2E_PROGRAM=$!
    E2E_PIDS+=("$E2E_PROGRAM")
}

# Waits until the scene shows in the GNOME session (page 1, proved by e2e_expect_sound_start, in
# the screenshot $1), or fails saying $2 when the program ends first.
e2e_gnome_wait_scene() {
    local shot=$1
    for _ in $(seq 60); do
        e2e_gnome_shot "$shot" 2>/dev/null || true
        [ -f "$shot" ] && [ "$(e2e_region_differs "$shot" 750x600+30+29 "$E2E_BIN/PICTURE/01.GIF")" = 0 ] && break
        e2e_running || break
        sleep 0.3
    done
    e2e_running || e2e_fail "${2:-}the program ended: $(cat "$E2E_TMP/program.log")"
    e2e_expect_sound_start "$E2E_BIN" "$shot"
}

# A screenshot by the shell, into a file in $E2E_GNOME_DIR/shots.
e2e_gnome_shot() {
    e2e_gnome_run gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell/Screenshot \
        --method org.gnome.Shell.Screenshot.Screenshot false false "$1" >/dev/null
}
