#!/usr/bin/env bash
# The Debian package as a family uses it: made by scripts/package.sh, checked by lintian,
# appstreamcli and desktop-file-validate, installed with apt-get, used by a child's account (the
# program through its launcher, printing, the kiosk session), then purged, leaving nothing under
# /usr. It installs and removes packages and adds an account: run it as root on a machine meant for
# it, such as CI.
#   tests/package/check.sh [--install-tools]
# --install-tools only installs what the check needs and stops: for a machine (a chroot) that
# has no network while the check runs.
set -euo pipefail
cd "$(dirname "$0")/../.."
[ "$(id -u)" = 0 ] || { echo "check: run as root: it installs and removes the package" >&2; exit 2; }

tools=(lintian appstream desktop-file-utils xvfb xauth xdotool x11-utils imagemagick cups cups-client
       printer-driver-cups-pdf poppler-utils sway cage xwayland grim wtype)
missing=()
for p in "${tools[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "check: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
[ "${1:-}" = --install-tools ] && exit 0

work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
scripts/package.sh "$work"
deb=$(echo "$work"/crayon-garden_*_*.deb)
echo "check: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"

# The project holds no web address yet, so the description names none (rather than a domain the
# project does not hold); AppStream 1.0 (Debian 13) warns of that, where 0.16 (Debian 12) knows no
# such remark: there it is kept as information only.
homepage=(--override=url-homepage-missing=info)
known=$(appstreamcli validate --no-net "${homepage[@]}" /dev/null 2>&1 || true)
[[ $known != *"not recognized"* ]] || homepage=()
# Lintian runs the same validator and fails the package for that warning alone; the validation
# below is the package's, with only that remark lowered. (A lintian override cannot say it: Debian
# 12's lintian knows no such tag and refuses an override of it.)
lintian_skip=()
[ ${#homepage[@]} = 0 ] || lintian_skip=(--suppress-tags appstream-metadata-validation-failed)
# Every remark shows; errors and warnings fail.
lintian --pedantic --fail-on error,warning "${lintian_skip[@]}" "$deb"
dpkg-deb -x "$deb" "$work/content"
desktop-file-validate "$work/content/usr/share/applications/crayon-garden.desktop" \
                      "$work/content/usr/share/wayland-sessions/crayon-garden-kiosk.desktop"
appstreamcli validate --no-net "${homepage[@]}" "$work"/content/usr/share/metainfo/*.metainfo.xml
[ -f "$work/content/usr/share/kwin/scripts/crayon-garden-touch-guard/metadata.json" ] || { echo "check: FAIL: no KWin touch guard in the package" >&2; exit 1; }
# GNOME's gesture guard, in the shape this release's GNOME Shell loads (a module from GNOME 45 on).
guard=$work/content/usr/share/gnome-shell/extensions/crayon-garden@crayon-garden
[ -f "$guard/metadata.json" ] && [ -f "$guard/extension.js" ] || { echo "check: FAIL: no GNOME gesture guard in the package" >&2; exit 1; }
if command -v gnome-shell >/dev/null; then
    shell=$(gnome-shell --version | grep -o '[0-9]\+' | head -n 1)
    grep -q "\"$shell\"" "$guard/metadata.json" || { echo "check: FAIL: the gesture guard is not for GNOME $shell" >&2; exit 1; }
fi

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
installed=/usr/lib/crayon-garden
# The settings for every account, every line a comment: the program behaves as without them.
grep -q '^#seconds-between-prints = 0$' /etc/crayon-garden/settings.ini || { echo "check: FAIL: no example settings in /etc" >&2; exit 1; }

# A child's account, made for the check unless it is there already.
child=crayon-child
if ! id "$child" >/dev/null 2>&1; then
    useradd --create-home "$child"
    trap 'userdel --remove "$child" 2>/dev/null || true; rm -rf "$work"' EXIT
fi
home=$(getent passwd "$child" | cut -d: -f6)
# The scripts from a folder the account can read (the source folder may be private to root).
mkdir -p "$work/tests/e2e/tools" "$work/tests/package"
cp tests/e2e/lib.sh "$work/tests/e2e/"
cp tests/e2e/tools/wl_pointer.c tests/e2e/tools/wl_keys.c "$work/tests/e2e/tools/"
cp tests/package/print.sh tests/package/kiosk.sh "$work/tests/package/"
# The tests' own tool that draws the words over the pictures as the program shows them, to compare
# the screen with: the package has none, so the test build's (made here when missing).
[ -x build/bin/crayon-words-shown ] || scripts/setup.sh --test --target crayon-words-shown >/dev/null
cp build/bin/crayon-words-shown "$work/tests/e2e/tools/"
chmod -R a+rX "$work/tests"
as_child() {
    runuser -u "$child" -- env -i HOME="$home" USER="$child" LOGNAME="$child" LANG=C.UTF-8 \
        PATH=/usr/local/bin:/usr/bin:/bin E2E_WORDS_SHOWN="$work/tests/e2e/tools/crayon-words-shown" "$@"
}
scripts/start-cups.sh
as_child bash "$work/tests/package/print.sh" "$installed"
as_child bash "$work/tests/package/kiosk.sh" "$installed"

DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq crayon-garden >/dev/null
left=$(find /usr -iname '*crayon*garden*' -o -iname 'org.crayongarden.*' | head)
[ -z "$left" ] || { echo "check: FAIL: left behind after purge: $left" >&2; exit 1; }
[ ! -e /etc/crayon-garden ] || { echo "check: FAIL: /etc/crayon-garden left behind after purge" >&2; exit 1; }
echo "check: the package installs, prints from a child's account, runs the kiosk session and purges cleanly"
