#!/usr/bin/env bash
# The installed program in a child's account: started through the launcher from the home folder
# under an X server, it shows its pictures; Ctrl+P saves the page in the user's own data folder,
# since the program's folder is read-only to this account, and prints it on the default printer
# (a cups-pdf queue, which writes to ~/PDF).
#   tests/package/print.sh PROGRAM_DIR    (the installed program's folder)
source "$(dirname "$0")/../e2e/lib.sh"
[ "$(id -u)" != 0 ] || e2e_fail "run as a user other than root: root can write into the program's folder"
[ ! -w "$1" ] || e2e_fail "$1 is writable by $(id -un): this checks a read-only install"
saved=${XDG_DATA_HOME:-$HOME/.local/share}/crayon-garden/MY_PICTURE/01.GIF
rm -f "$saved"
out=$HOME/PDF
mkdir -p "$out"
before=$(ls "$out" | sort)

e2e_display
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
(cd "$HOME" && exec crayon-garden) >"$E2E_TMP/program.log" 2>&1 &
E2E_PROGRAM=$!
E2E_PIDS+=("$E2E_PROGRAM")
e2e_wait_started
e2e_shot "$E2E_TMP/shot.png"
diff=$(e2e_region_differs "$E2E_TMP/shot.png" "750x600+30+29" "$1/PICTURE/01.GIF")
[ "$diff" = 0 ] || e2e_fail "the installed program does not show page 1 ($diff pixels differ)"

xdotool key ctrl+p
pdf=
for _ in $(seq 300); do
    pdf=$(comm -13 <(echo "$before") <(ls "$out" | sort) | grep -i 'crayon_garden.*\.pdf$' | head -n 1 || true)
    [ -n "$pdf" ] && break
    sleep 0.1
done
[ -n "$pdf" ] || e2e_fail "no page reached $out (lpstat: $(lpstat -o 2>&1))"
sleep 0.5  # cups-pdf renames the finished file into place; give it a moment to be complete
[ "$(pdfinfo "$out/$pdf" | sed -n 's/^Pages: *//p')" = 1 ] || e2e_fail "$out/$pdf is not a one-page PDF"
[ "$(head -c 2 "$saved" 2>/dev/null)" = BM ] || e2e_fail "no bitmap saved at $saved"
[ "$(identify -format '%wx%h' "$saved")" = 750x600 ] || e2e_fail "$saved is not 750 x 600"
echo "print: $(id -un) printed $out/$pdf and the page is saved at $saved"
