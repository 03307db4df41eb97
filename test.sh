#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit and integration tests, and the
# end-to-end tests of the real program under an X server (started here when there is none).
#   ./test.sh              the normal build in build/
#   ./test.sh --sanitize   an AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/,
#                          unit and integration tests only
set -euo pipefail
cd "$(dirname "$0")"

if [ "${1:-}" = "--sanitize" ]; then
    scripts/setup.sh --test --build-dir build-asan -- -DCG_SANITIZE=ON -DCG_WERROR=${CG_WERROR:-OFF}
    # Full allocation stacks: GLib and other libraries built without frame pointers cut the quick
    # ones short after their allocator, and a leak suppression could not see who allocated.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
    ctest --test-dir build-asan --output-on-failure -j "$(nproc)" -LE e2e
    exit
fi

scripts/setup.sh --test -- -DCG_WERROR=${CG_WERROR:-OFF}
scripts/start-cups.sh
ctest --test-dir build --output-on-failure -j "$(nproc)" -LE e2e
ctest --test-dir build --output-on-failure -L e2e
