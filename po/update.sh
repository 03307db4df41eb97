#!/usr/bin/env bash
# Remakes po/crayon-garden.pot from everything the program says, then brings every language's
# .po file up to date with it (new texts come in untranslated, changed ones marked fuzzy):
#   po/update.sh           after changing src/ui/words.txt or the desktop files' words
#   po/update.sh --check   fails, changing nothing, when the .pot is not up to date
# The words drawn over the pictures come from src/ui/words.txt; the desktop entry's, the kiosk
# session's and the software-centre description's through xgettext.
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
[ "${1:-}" = --check ] && check=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The catalogue's header, then one entry for each text of a `words` line (a `name` line is drawn
# as written), with the box it must fit as a note for the translator.
cat >"$work/words.po" <<'HEADER'
# The words of Crayon Garden, a colouring book for small children.
# This file is distributed under the same licence as the Crayon Garden package.
#
msgid ""
msgstr ""
"Project-Id-Version: crayon-garden\n"
"Report-Msgid-Bugs-To: \n"
"Language: \n"
"MIME-Version: 1.0\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Content-Transfer-Encoding: 8bit\n"

HEADER
awk '
    /^words[ \t]/ {
        text = $0
        sub(/^[^"]*"/, "", text); sub(/"[ \t]*$/, "", text)
        if (seen[text]++) { where[text] = where[text] " src/ui/words.txt:" NR; next }
        order[++n] = text
        where[text] = "src/ui/words.txt:" NR
        note[text] = "On " $2 ", in a box " $5 " x " $6 " pixels at " $7 " pixels to the em: a longer text is set smaller or broken into lines."
    }
    END {
        for (i = 1; i <= n; i++) {
            t = order[i]; gsub(/\\/, "\\\\", t); gsub(/"/, "\\\"", t)
            printf "#. %s\n#: %s\nmsgid \"%s\"\nmsgstr \"\"\n\n", note[order[i]], where[order[i]], t
        }
    }' src/ui/words.txt >>"$work/words.po"

xgettext --language=Desktop --from-code=UTF-8 --omit-header --add-location=file -o "$work/desktop.po" \
    packaging/crayon-garden.desktop.in packaging/crayon-garden-kiosk.desktop.in
xgettext --its=/usr/share/gettext/its/metainfo.its --from-code=UTF-8 --omit-header --add-location=file -o "$work/metainfo.po" \
    packaging/org.crayongarden.CrayonGarden.metainfo.xml
msgcat --use-first --no-wrap -o "$work/crayon-garden.pot" "$work/words.po" "$work/desktop.po" "$work/metainfo.po"

if [ $check = 1 ]; then
    if ! cmp -s "$work/crayon-garden.pot" po/crayon-garden.pot; then
        echo "po/crayon-garden.pot is out of date: run po/update.sh" >&2
        diff -u po/crayon-garden.pot "$work/crayon-garden.pot" >&2 || true
        exit 1
    fi
    exit 0
fi
cp "$work/crayon-garden.pot" po/crayon-garden.pot
for po in po/*.po; do
    [ -e "$po" ] || continue
    msgmerge --quiet --update --backup=none --no-wrap "$po" po/crayon-garden.pot
done
