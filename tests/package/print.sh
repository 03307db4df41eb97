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
before=$(e2e_pdf_listing "$out")

e2e_display
e2e_launch env --chdir="$HOME" crayon-garden
e2e_wait_started
e2e_expect_page_one "$1"

xdotool key ctrl+p
pdf=$(e2e_new_pdf "$out" "$before")
[ "$(pdfinfo "$out/$pdf" | sed -n 's/^Pages: *//p')" = 1 ] || e2e_fail "$out/$pdf is not a one-page PDF"
[ "$(head -c 2 "$saved" 2>/dev/null)" = BM ] || e2e_fail "no bitmap saved at $saved"
[ "$(identify -format '%wx%h' "$saved")" = 750x600 ] || e2e_fail "$saved is not 750 x 600"
echo "print: $(id -un) printed $out/$pdf and the page is saved at $saved"
