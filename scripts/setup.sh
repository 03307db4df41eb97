#!/usr/bin/env bash
# Installs the Debian packages Crayon Garden needs that are missing, then configures and builds.
#   scripts/setup.sh [--test] [--package] [--bench] [--fuzz] [--no-build] [--build-dir DIR] [-- CMAKE_ARGS...]
# --test also installs what the tests need (X server, xdotool, CUPS with a PDF printer, ...);
# --package what making the Debian package needs.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build
want_test=0 want_package=0 want_bench=0 want_fuzz=0 do_build=1
cmake_args=()
while [ $# -gt 0 ]; do
    case "$1" in
        --test) want_test=1 ;;
        --package) want_package=1 ;;
        --bench) want_bench=1 ;;
        --fuzz) want_fuzz=1 ;;
        --no-build) do_build=0 ;;
        --build-dir) build_dir=$2; shift ;;
        --) shift; cmake_args=("$@"); break ;;
        *) echo "setup: unknown option $1" >&2; exit 2 ;;
    esac
    shift
done

packages=(build-essential cmake pkg-config libx11-dev libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
          libfluidsynth-dev timgm6mb-soundfont libcups2-dev xdg-utils)
[ $want_test = 1 ] && packages+=(googletest libgtest-dev libgmock-dev xvfb xauth xdotool x11-utils imagemagick
                                 openbox wmctrl sway wtype grim weston libwayland-dev cups cups-client printer-driver-cups-pdf
                                 poppler-utils sox python3)
[ $want_package = 1 ] && packages+=(dpkg-dev)
[ $want_bench = 1 ] && packages+=(libbenchmark-dev libopencv-dev)
[ $want_fuzz = 1 ] && packages+=(clang libclang-rt-dev)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    sudo=()
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

[ $do_build = 1 ] || exit 0
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${cmake_args[@]}" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
