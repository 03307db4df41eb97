#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, ASan and UBSan, replays the kept crash inputs, then
# fuzzes each target for a while, seeded from the real assets.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 60; CG_FUZZ_SEED fixes the fuzzer's seed)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
CC=clang CXX=clang++ scripts/setup.sh --fuzz --build-dir build-fuzz -- \
    -DCG_FUZZ=ON -DCG_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
corpus=build-fuzz/corpus
mkdir -p "$corpus"/{picture,canvas,path,checkpoint}
cp -n data/PICTURE/*.GIF data/PICTURE/*.ICO data/PICTURE/BOJE1_0*.JPG data/PICTURE/PAPIR1.JPG "$corpus/picture/" 2>/dev/null || true
printf '%s' '/HOME/ANA/BOOK/PICTURE/01.GIF' > "$corpus/path/seed1"
printf '%s' '/home/ana/Book//MUSIC/001.MID' > "$corpus/path/seed2"
head -c 256 data/PICTURE/01.GIF > "$corpus/canvas/seed1"
# A white page 7, not kept yet: the header, then one run of 750 x 600 white pixels.
printf 'crayon-garden page checkpoint 1\n\x07\x00\x00\x00\x00\x00\x00\x00\xee\x02\x00\x00\x58\x02\x00\x00\xd0\xdd\x06\x00\xff\xff\xff\x00' \
    > "$corpus/checkpoint/seed1"
for target in picture canvas path checkpoint; do
    echo "fuzz: $target"
    [ -x build-fuzz/bin/fuzz_$target ] || { echo "fuzz: build-fuzz/bin/fuzz_$target was not built" >&2; exit 1; }
    regressions=(fuzz/regressions/$target/*)
    [ -e "${regressions[0]}" ] && build-fuzz/bin/fuzz_$target "${regressions[@]}" >/dev/null 2>&1
    status=0
    build-fuzz/bin/fuzz_$target -max_total_time="$seconds" -max_len=262144 -timeout=10 -rss_limit_mb=2048 ${CG_FUZZ_SEED:+-seed=$CG_FUZZ_SEED} \
        -artifact_prefix="fuzz/regressions/$target/" "$corpus/$target" >"build-fuzz/$target.log" 2>&1 || status=$?
    grep -E '^(#[0-9]+ +DONE|Done)|ERROR|SUMMARY|deadly signal' "build-fuzz/$target.log" || true
    [ $status = 0 ] || { echo "fuzz: $target found a crash; the input is kept in fuzz/regressions/$target/" >&2; exit 1; }
done
echo "fuzz: no crash found"
