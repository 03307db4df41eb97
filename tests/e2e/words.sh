#!/usr/bin/env bash
# ctest: COST 16
# The book speaks the desktop's language: started under a French locale (and no more than that:
# no French locale need be installed), its gallery button and its exit prompt show their words in
# French, drawn over their pictures as the program's lettering draws them and unlike the English
# ones, and the texts the program reports showing on the prompt are the French ones.
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || e2e_fail "xdotool is not installed"
e2e_display
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=fr_FR.UTF-8
export CRAYON_GARDEN_SHOWN_WORDS=$E2E_TMP/shown-words.txt
e2e_start
e2e_wait_started

# The same pictures with the English words, to tell the two apart.
LANGUAGE=en "$E2E_BIN/crayon-words-shown" "$E2E_BIN" "$E2E_TMP/english" >/dev/null
unlike_english() {
    convert "$1" -crop "$2" +repage "$E2E_TMP/region.png"
    compare -metric AE -fuzz 6% "$E2E_TMP/region.png" "$E2E_TMP/english/PICTURE/$3.png" null: 2>&1 || true
}

e2e_shot "$E2E_TMP/main.png"
diff=$(e2e_region_differs "$E2E_TMP/main.png" 160x169+832+241 "$E2E_BIN/PICTURE/MOREIMAGES1.JPG")
[ "$diff" = 0 ] || e2e_fail "the gallery button does not show its French words ($diff pixels differ)"
english=$(unlike_english "$E2E_TMP/main.png" 160x169+832+241 MOREIMAGES1.JPG)
[ "$english" -gt 100 ] || e2e_fail "the gallery button shows its English words ($english pixels differ from them)"

xdotool mousemove 512 15 key ctrl+x
sleep 1
e2e_shot "$E2E_TMP/prompt.png"
diff=$(e2e_region_differs "$E2E_TMP/prompt.png" 400x140+312+259 "$E2E_BIN/PICTURE/CTRLX.JPG")
[ "$diff" = 0 ] || e2e_fail "the exit prompt does not ask in French ($diff pixels differ)"
english=$(unlike_english "$E2E_TMP/prompt.png" 400x140+312+259 CTRLX.JPG)
[ "$english" -gt 200 ] || e2e_fail "the exit prompt asks in English ($english pixels differ from it)"
diff=$(e2e_region_differs "$E2E_TMP/prompt.png" 107x50+368+409 "$E2E_BIN/PICTURE/YES1.JPG")
[ "$diff" = 0 ] || e2e_fail "the exit prompt's yes is not French ($diff pixels differ)"

grep -qx "exitPrompt: Tu veux partir.*?" "$E2E_TMP/shown-words.txt" ||
    e2e_fail "the program did not report the French question: $(cat "$E2E_TMP/shown-words.txt")"
grep -qx "yesButton: Oui" "$E2E_TMP/shown-words.txt" || e2e_fail "the program did not report its French yes"
grep -q "Do you want" "$E2E_TMP/shown-words.txt" && e2e_fail "the program reported English words"
e2e_expect_no_failure
echo "words: under a French locale the gallery button and the exit prompt speak French"
