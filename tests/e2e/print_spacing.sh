#!/usr/bin/env bash
# ctest: RESOURCE_LOCK cups COST 21
# The grown-ups' settings file on a real desktop with a real CUPS: with "seconds-between-prints =
# 60" in the user's settings, the second of two quick Ctrl+P prints nothing and shows no notice;
# only one page reaches the printer.
source "$(dirname "$0")/lib.sh"
repo=$(cd "$(dirname "$0")/../.." && pwd)
command -v cupsd >/dev/null || e2e_fail "needs cups, cups-client and printer-driver-cups-pdf"
bash "$repo/scripts/start-cups.sh"

out=$(e2e_pdf_folder)
before=$(e2e_pdf_listing "$out")

export XDG_CONFIG_HOME="$E2E_TMP/config"
mkdir -p "$XDG_CONFIG_HOME/crayon-garden"
printf '# a minute between prints\nseconds-between-prints = 60\n' >"$XDG_CONFIG_HOME/crayon-garden/settings.ini"
cp -r "$E2E_BIN" "$E2E_TMP/program"
e2e_display
e2e_start "$E2E_TMP/program"
e2e_wait_started
e2e_expect_page_one "$E2E_TMP/program"
grep -qi "failed\|ignored" "$E2E_TMP/program.log" && e2e_fail "start-up reported a problem: $(cat "$E2E_TMP/program.log")"

notice() {
    e2e_shot "$E2E_TMP/notice.png"
    [ "$(e2e_region_differs "$E2E_TMP/notice.png" 400x250+312+259 "$E2E_BIN/PICTURE/PRINTING.JPG")" = 0 ]
}
xdotool key ctrl+p
sleep 1
notice || e2e_fail "the first Ctrl+P showed no notice"
e2e_new_pdf "$out" "$before" >/dev/null
sleep 1
xdotool key ctrl+p
sleep 1
notice && e2e_fail "the second Ctrl+P, within the minute, showed the notice"
sleep 5
pages=$(comm -13 <(echo "$before") <(e2e_pdf_listing "$out") | grep -c . || true)
[ "$pages" = 1 ] || e2e_fail "$pages pages printed, expected 1"
e2e_running || e2e_fail "the program ended"
echo "print_spacing: one of two quick prints reached the printer"
