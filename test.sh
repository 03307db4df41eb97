#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit and integration tests, and the
# end-to-end tests of the real program, each on X servers of its own (Xvfb), side by side.
#   ./test.sh              the normal build in build/
#   ./test.sh --desktop    the same, but of the end-to-end tests only those labelled `desktop`
#                          (what the desktop, a compositor or the packaging decides), as CI runs
#                          them on its second Debian release
#   ./test.sh --sanitize   an AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/,
#                          unit and integration tests only
# A test that cannot run and skips itself fails the run: nothing passes by not being tried.
# CG_E2E_JOBS sets how many end-to-end tests run at once (default 4: most of their time is
# waiting for the program and the desktop).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/stages.sh

# Runs ctest with the arguments given; fails when any test skipped itself.
run_ctest() {
    local log
    log=$(mktemp)
    ctest --output-on-failure "$@" 2>&1 | tee "$log"
    if grep -q '(Skipped)' "$log"; then
        echo "test: these tests skipped themselves, which counts as failing:" >&2
        grep '(Skipped)' "$log" >&2
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
}

if [ "${1:-}" = "--sanitize" ]; then
    stage sanitizer-build
    # Only what the tests need: the test program (and the pictures it reads).
    scripts/setup.sh --test --build-dir build-asan --target crayon_tests -- -DCG_SANITIZE=ON -DCG_WERROR=${CG_WERROR:-OFF}
    stage sanitizer-unit
    # Full allocation stacks: GLib and other libraries built without frame pointers cut the quick
    # ones short after their allocator, and a leak suppression could not see who allocated.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
    run_ctest --test-dir build-asan -j "$(nproc)" -LE e2e
    exit
fi

e2e_labels=(-L e2e)
if [ "${1:-}" = "--desktop" ]; then
    e2e_labels=(-L e2e -L desktop)
elif [ -n "${1:-}" ]; then
    echo "test: unknown option $1" >&2
    exit 2
fi

stage build
scripts/setup.sh --test -- -DCG_WERROR=${CG_WERROR:-OFF}
scripts/start-cups.sh
stage unit
run_ctest --test-dir build -j "$(nproc)" -LE e2e
stage e2e
run_ctest --test-dir build -j "${CG_E2E_JOBS:-4}" "${e2e_labels[@]}"
if [ "${1:-}" = "--desktop" ]; then
    left=$(ctest --test-dir build -N -L e2e -LE desktop | sed -n 's/^Total Tests: //p')
    echo "test: $left end-to-end tests without the label desktop were left out on purpose (--desktop)"
fi
