#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, ASan and UBSan, replays the kept crash inputs, then
# fuzzes each target for a while (as many at once as there are cores), seeded from the real assets.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 60; CG_FUZZ_SEED fixes the fuzzer's seed)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
CC=clang CXX=clang++ scripts/setup.sh --fuzz --build-dir build-fuzz \
    --target fuzz_picture --target fuzz_canvas --target fuzz_path --target fuzz_checkpoint -- \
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
targets=(picture canvas path checkpoint)
# The kept crash inputs first: each must now run clean.
for target in "${targets[@]}"; do
    [ -x build-fuzz/bin/fuzz_$target ] || { echo "fuzz: build-fuzz/bin/fuzz_$target was not built" >&2; exit 1; }
    regressions=(fuzz/regressions/$target/*)
    [ -e "${regressions[0]}" ] || continue
    if ! build-fuzz/bin/fuzz_$target "${regressions[@]}" >"build-fuzz/$target.regressions.log" 2>&1; then
        echo "fuzz: a kept input of fuzz/regressions/$target/ fails again:" >&2
        grep -E 'Running:|ERROR|SUMMARY|deadly signal' "build-fuzz/$target.regressions.log" >&2 || tail -n 20 "build-fuzz/$target.regressions.log" >&2
        exit 1
    fi
    echo "fuzz: $target: ${#regressions[@]} kept inputs run clean"
done

# Then each target for the time given, as many at once as there are cores: a fuzzer keeps one busy.
fuzz_one() {
    local target=$1
    build-fuzz/bin/fuzz_$target -max_total_time="$seconds" -max_len=262144 -timeout=10 -rss_limit_mb=2048 ${CG_FUZZ_SEED:+-seed=$CG_FUZZ_SEED} \
        -artifact_prefix="fuzz/regressions/$target/" "$corpus/$target" >"build-fuzz/$target.log" 2>&1
}
running=() names=() failed=()
for target in "${targets[@]}"; do
    fuzz_one "$target" &
    running+=($!) names+=("$target")
    if [ ${#running[@]} -ge "$(nproc)" ] || [ "$target" = "${targets[-1]}" ]; then
        for i in "${!running[@]}"; do
            wait "${running[$i]}" || failed+=("${names[$i]}")
            echo "fuzz: ${names[$i]}"
            grep -E '^(#[0-9]+ +DONE|Done)|ERROR|SUMMARY|deadly signal' "build-fuzz/${names[$i]}.log" || true
        done
        running=() names=()
    fi
done
for target in "${failed[@]}"; do
    echo "fuzz: $target found a crash; the input is kept in fuzz/regressions/$target/" >&2
done
[ ${#failed[@]} = 0 ] || exit 1
echo "fuzz: no crash found"
