#!/usr/bin/env bash
# Runs the tests on Debian 13 "trixie" as well: the unit tests, the end-to-end tests labelled
# `desktop` (what the desktop, the compositors and the packaging decide) and the package check, in a
# chroot made by debootstrap from the Debian archive apt already uses on this machine, on a clean
# copy of the source tree. Runs as root (debootstrap, chroot, mounts).
#   scripts/debian13.sh             makes the chroot and installs its packages when not done yet,
#                                   then runs the tests (.ci/run --debian13) in it
#   scripts/debian13.sh --prepare   only makes the chroot and installs its packages
# The chroot is kept in CG_TRIXIE_ROOT (default /var/cache/crayon-trixie) and reused by the next
# run; remove that folder to start afresh. Its stages are timed (scripts/stages.sh), the tests'
# own as well, under the names debian13/...
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" = 0 ] || { echo "debian13: run as root: it makes and enters a chroot" >&2; exit 2; }
prepare_only=0
[ "${1:-}" = --prepare ] && prepare_only=1
root=${CG_TRIXIE_ROOT:-/var/cache/crayon-trixie}
start=$SECONDS
export DEBIAN_FRONTEND=noninteractive
CG_STAGE_PREFIX=debian13/
source scripts/stages.sh
# One at a time in a chroot: a second would remove the first one's source copy under it. A run
# waits for a preparation still at work (CI starts it in the background).
mkdir -p "$(dirname "$root")"
exec 9>"$root.lock"
flock -w 3600 9 || { echo "debian13: another run is using $root" >&2; exit 1; }

if ! command -v debootstrap >/dev/null; then
    echo "debian13: installing debootstrap"
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends debootstrap >/dev/null
fi

if [ ! -e "$root/.complete" ]; then
    stage debootstrap
    # The archive this machine's own release comes from, as apt reads its sources (either format).
    . /etc/os-release
    mirror=$(apt-get indextargets --no-release-info --format '$(RELEASE) $(REPO_URI)' |
             awk -v suite="$VERSION_CODENAME" '$1 == suite { print $2; exit }')
    [ -n "$mirror" ] || { echo "debian13: apt has no source for $VERSION_CODENAME to take the archive from" >&2; exit 1; }
    echo "debian13: debootstrap trixie from $mirror into $root"
    # Never remove a folder something is still mounted in (the machine's /dev through a bind).
    if findmnt -rn -o TARGET | grep -q "^$root/"; then
        echo "debian13: something is still mounted under $root; not removing it" >&2
        exit 1
    fi
    rm -rf "$root"
    mkdir -p "$root"
    debootstrap --variant=minbase trixie "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
        { tail -n 20 "$root.debootstrap.log" >&2; exit 1; }
    # Packages installed in the chroot must not start their services (cupsd) in it: the suite
    # starts what it needs itself.
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod 755 "$root/usr/sbin/policy-rc.d"
    touch "$root/.complete"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"

# A clean copy of the source tree: what git tracks or would track, no build folders (a file
# deleted but not yet committed is simply left out).
rm -rf "$root/src"
mkdir -m 755 "$root/src"
git ls-files -z --cached --others --exclude-standard |
    tar --null --ignore-failed-read -T - -cf - 2>/dev/null | tar -xf - -C "$root/src"

# Runs a command in the chroot, in namespaces of its own so that everything it starts ends with
# it and its mounts never show outside: its own processes, a fresh /tmp, /run and /dev/shm. With
# --no-net it shares this machine's network (to install packages); otherwise it has none, so its
# X server, CUPS and compositors are apart from any of this machine's.
in_chroot() {
    local net=(--net)
    [ "$1" = --no-net ] && { net=(); shift; }
    unshare --pid --fork --mount-proc="$root/proc" "${net[@]}" -- bash -c '
        set -e
        root=$1; shift
        # Its root a mount of its own, as a real system'"'"'s is: a test that makes its own mount
        # namespace private starts from /, which must then be a mount point.
        mount --rbind "$root" "$root"
        mount --rbind /dev "$root/dev"
        mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
        mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
        mount -t tmpfs -o mode=755 tmpfs "$root/run"
        exec chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive CI=true bash -c "cd /src && $*"' \
        in_chroot "$root" "$@"
}

stage install
echo "debian13: installing what the suite and the package check need"
in_chroot --no-net 'scripts/setup.sh --test --package --no-build && tests/package/check.sh --install-tools'
[ $prepare_only = 0 ] || exit 0
stage_end
echo "debian13: the suite and the package check ($((SECONDS - start)) s so far)"
# The run's own stages, timed inside, join this run's under its names.
status=0
in_chroot 'CG_STAGE_TIMES=/src/.ci-stages .ci/run --debian13' || status=$?
[ -z "${CG_STAGE_TIMES:-}" ] || [ ! -f "$root/src/.ci-stages" ] ||
    sed 's|^|debian13/|' "$root/src/.ci-stages" >>"$CG_STAGE_TIMES"
[ $status = 0 ] || { echo "debian13: a test failed on Debian 13" >&2; exit $status; }
echo "debian13: all passed on Debian 13 in $((SECONDS - start)) s"
