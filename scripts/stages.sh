# Times the stages of a long run so that every run shows where its time goes. Source it, then
# call `stage NAME` as each stage begins; the stage before ends there, and the last one when the
# script exits. Each ended stage is one line "NAME<TAB>SECONDS<TAB>passed|FAILED" appended to the
# file $CG_STAGE_TIMES, when that is set (CI sets it, so that the stages of ./test.sh and of the
# Debian 13 run land in CI's one table); `stage_table FILE` prints such a file as a table.
# Stage names hold no spaces; a stage within another is named with a slash (debian13/build).

stage_name=
stage_start=0
stage_prefix=${CG_STAGE_PREFIX:-}

stage_end() {
    local result=${1:-passed}
    [ -n "$stage_name" ] || return 0
    [ -z "${CG_STAGE_TIMES:-}" ] ||
        printf '%s%s\t%s\t%s\n' "$stage_prefix" "$stage_name" $((SECONDS - stage_start)) "$result" >>"$CG_STAGE_TIMES"
    stage_name=
}

stage() {
    stage_end
    stage_name=$1
    stage_start=$SECONDS
    echo "--- ${stage_prefix}$1"
}

# The script's exit ends its last stage, as failed when the script failed. An EXIT trap of the
# script's own calls stage_exit itself, first.
stage_exit() {
    local status=$1
    if [ "$status" = 0 ]; then stage_end passed; else stage_end FAILED; fi
}
trap 'stage_exit $?' EXIT

stage_table() {
    awk -F '\t' '{ printf "  %-30s %5d s  %3d:%02d  %s\n", $1, $2, $2 / 60, $2 % 60, $3 }' "$1"
}
