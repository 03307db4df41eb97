#!/usr/bin/env bash
# ctest: RESOURCE_LOCK cups COST 14
# Ctrl+P on a real X server with a real CUPS: the page goes to the default printer (a cups-pdf
# queue) and the PDF shows the canvas at its natural size (96 pixels per inch) at the top-left
# of the printable area of a landscape page. cups-pdf always writes an upright sheet and turns
# the landscape page onto it a quarter to the left, so the page's top-left corner lies at the
# sheet's bottom-left and the canvas appears turned. The saved MY_PICTURE/01.GIF is checked too.
source "$(dirname "$0")/lib.sh"
repo=$(cd "$(dirname "$0")/../.." && pwd)
command -v cupsd >/dev/null && command -v pdftoppm >/dev/null || e2e_fail "needs cups, cups-client, printer-driver-cups-pdf and poppler-utils"
bash "$repo/scripts/start-cups.sh"
[ "$(lpstat -d 2>/dev/null)" = "system default destination: PDF" ] || e2e_fail "the PDF queue is not the default: $(lpstat -d 2>&1)"

# Where cups-pdf puts the pages of this user.
out=$(e2e_pdf_folder)
before=$(e2e_pdf_listing "$out")

# The program from a copy of its directory, so the saved page is this test's own.
cp -r "$E2E_BIN" "$E2E_TMP/program"
rm -f "$E2E_TMP/program/MY_PICTURE/"*
e2e_display
e2e_start "$E2E_TMP/program"
e2e_wait_started
xdotool key ctrl+p
pdf="$out/$(e2e_new_pdf "$out" "$before")"
e2e_running || e2e_fail "the program ended while printing"

# The saved page: a 750 x 600 bitmap named 01.GIF.
saved="$E2E_TMP/program/MY_PICTURE/01.GIF"
[ "$(head -c 2 "$saved")" = BM ] || e2e_fail "01.GIF is not a bitmap"
[ "$(identify -format '%wx%h' "$saved")" = 750x600 ] || e2e_fail "01.GIF is not 750 x 600"

# Render at 96 dots per inch: one rendered pixel per canvas pixel.
pdftoppm -r 96 -singlefile -png "$pdf" "$E2E_TMP/page"
read -r width height < <(identify -format '%w %h\n' "$E2E_TMP/page.png")
[ "$height" -gt "$width" ] || e2e_fail "expected cups-pdf's upright sheet, got ${width}x$height"
# The canvas as it must appear: page 1 turned a quarter to the left, 600 wide and 750 high, in
# the sheet's bottom-left corner (the PDF queue's printable area is the whole sheet).
convert "$E2E_BIN/PICTURE/01.GIF" -rotate -90 "$E2E_TMP/expected.png"
top=$((height - 750))
# The ink of the drawing has the same bounds on the sheet as in the expected canvas, to within
# two pixels (the renderer smooths the edges), and nothing else is printed.
ink_bounds() { convert "$1" -bordercolor white -border 1 -fuzz 30% -format '%@\n' info: | tr 'x+' '  '; }
read -r pw ph px py < <(ink_bounds "$E2E_TMP/page.png")
read -r ew eh ex ey < <(ink_bounds "$E2E_TMP/expected.png")
ey=$((ey + top))
for pair in "$pw $ew" "$ph $eh" "$px $ex" "$py $ey"; do
    set -- $pair
    [ $(( $1 > $2 ? $1 - $2 : $2 - $1 )) -le 2 ] ||
        e2e_fail "ink on the sheet at ${pw}x$ph+$px+$py, expected ${ew}x$eh+$ex+$ey (sheet ${width}x$height)"
done
# The canvas itself, compared at a quarter of its size so the smoothing does not count.
region="600x750+0+$top"
convert "$E2E_TMP/page.png" -crop "$region" +repage -resize 25% "$E2E_TMP/printed.png"
convert "$E2E_TMP/expected.png" -resize 25% "$E2E_TMP/expected-small.png"
diff=$(compare -metric AE -fuzz 15% "$E2E_TMP/printed.png" "$E2E_TMP/expected-small.png" null: 2>&1 || true)
[ "$diff" -lt 1500 ] || e2e_fail "the printed canvas differs from page 1 ($diff of 28200 pixels)"
echo "print: $pdf shows the canvas at ${region} on a ${width}x$height sheet"
