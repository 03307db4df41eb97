#!/usr/bin/env bash
# Installs the Debian packages Crayon Garden needs that are missing, then configures and builds.
#   scripts/setup.sh [--test] [--package] [--bench] [--fuzz] [--no-build] [--build-dir DIR] [--target T]... [-- CMAKE_ARGS...]
# --test also installs what the tests need (X server, xdotool, CUPS with a PDF printer, ...);
# --package what making the Debian package needs; --target builds only that target (and what it
# needs) instead of everything.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build
want_test=0 want_package=0 want_bench=0 want_fuzz=0 do_build=1
cmake_args=()
targets=()
while [ $# -gt 0 ]; do
    case "$1" in
        --test) want_test=1 ;;
        --package) want_package=1 ;;
        --bench) want_bench=1 ;;
        --fuzz) want_fuzz=1 ;;
        --no-build) do_build=0 ;;
        --build-dir) build_dir=$2; shift ;;
        --target) targets+=(--target "$2"); shift ;;
        --) shift; cmake_args=("$@"); break ;;
        *) echo "setup: unknown option $1" >&2; exit 2 ;;
    esac
    shift
done

# The words: SDL_ttf draws them, fontconfig finds their typefaces (Comic Neue for Latin letters,
# DejaVu Sans for Cyrillic, Greek, Arabic and Hebrew, WenQuanYi Micro Hei for Chinese), msgfmt
# compiles the translations, and appstream's rules let it translate the software-centre file.
packages=(build-essential cmake pkg-config libx11-dev libxtst-dev libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
          libfluidsynth-dev timgm6mb-soundfont libcups2-dev libwayland-dev wayland-protocols libglib2.0-dev xdg-utils
          libsdl2-ttf-dev libfontconfig-dev gettext appstream fonts-comic-neue fonts-dejavu-core fonts-wqy-microhei)
[ $want_test = 1 ] && packages+=(googletest libgtest-dev libgmock-dev xvfb xauth xdotool x11-utils imagemagick
                                 openbox wmctrl sway wtype grim weston cups cups-client printer-driver-cups-pdf
                                 poppler-utils sox python3 gnome-shell xdg-desktop-portal dbus-daemon python3-gi
                                 desktop-file-utils pipewire)
[ $want_package = 1 ] && packages+=(dpkg-dev)
[ $want_bench = 1 ] && packages+=(libbenchmark-dev libopencv-dev)
[ $want_fuzz = 1 ] && packages+=(clang libclang-rt-dev)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# A new desktop often installs its updates at first boot, and another apt or dpkg may be at work at
# any time: setup waits for it, saying so, rather than fail at once.
apt_lock_wait_s=3600
apt_busy() {
    "${sudo[@]}" lslocks -n -o PATH 2>/dev/null | grep -qE '^/var/lib/(dpkg/lock|apt/lists/lock)'
}
wait_for_other_apt() {
    apt_busy || return 0
    echo "setup: another program is installing packages (the desktop's own updates, perhaps); waiting for it to finish..."
    while apt_busy; do sleep 5; done
}
apt_get() { "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=$apt_lock_wait_s "$@"; }

if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    sudo=()
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    # apt-get update does not wait for the package lists' lock as it waits for dpkg's: it is tried
    # again while another apt holds it.
    for waited in $(seq 0 5 $apt_lock_wait_s); do
        wait_for_other_apt
        if output=$(apt_get update -qq 2>&1); then break; fi
        if ! grep -q "Could not get lock" <<<"$output" || [ "$waited" -ge $apt_lock_wait_s ]; then
            echo "$output" >&2
            exit 1
        fi
        [ "$waited" != 0 ] || echo "setup: another program is updating the package lists; waiting for it to finish..."
        sleep 5
    done
    wait_for_other_apt
    apt_get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

[ $do_build = 1 ] || exit 0
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${cmake_args[@]}" >/dev/null
cmake --build "$build_dir" -j "$(nproc)" "${targets[@]}"
