#!/usr/bin/env bash
# Builds the Debian package crayon-garden_<version>_<arch>.deb: the program, its companion and its
# data in /usr/lib/crayon-garden, the launcher /usr/bin/crayon-garden, the desktop entry, icons,
# software-centre description, manual page and kiosk session.
#   scripts/package.sh [OUTPUT_DIR]     (default: the source folder; the build goes to build-deb/)
# The version is the project's (CMakeLists.txt); packaging/debian/changelog must have an entry for
# it, and its newest entry names the maintainer; the software-centre description's newest release
# must be it too.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath "${1:-.}")
build=build-deb
changelog=packaging/debian/changelog
umask 022

scripts/setup.sh --package --no-build
# Built as Debian builds its packages: no build type of our own, Debian's hardening flags.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
scripts/setup.sh --package --build-dir "$build" -- -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    -DCG_TESTS=OFF -DCG_WERROR="${CG_WERROR:-OFF}" \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
logged=$(dpkg-parsechangelog -l "$changelog" -S Version)
if [ "$version" != "$logged" ]; then
    echo "package: $changelog has no entry for version $version (its newest is $logged)" >&2
    exit 1
fi
metainfo=packaging/org.crayongarden.CrayonGarden.metainfo.xml
released=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
if [ "$version" != "$released" ]; then
    echo "package: $metainfo has no release entry for version $version (its newest is ${released:-none})" >&2
    exit 1
fi
arch=$(dpkg --print-architecture)

# Laid out as a Debian source tree, which dpkg-shlibdeps expects: debian/control and the package's
# files in debian/crayon-garden/.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/debian"
printf 'Source: crayon-garden\n\nPackage: crayon-garden\nArchitecture: any\n' >"$work/debian/control"
stage=$work/debian/crayon-garden
DESTDIR=$stage cmake --install "$build" >/dev/null
lib=$stage/usr/lib/crayon-garden
programs=("$lib/crayon-garden" "$lib/DOVUVU.EXE")
# Installed for every account, the folder is read-only to the child: the printed page goes to the
# user's own data folder instead, so there is no point shipping an empty MY_PICTURE.
rmdir "$lib/MY_PICTURE"
# Debian ships programs without their debugging symbols, and manual pages and changelogs packed.
strip --strip-unneeded --remove-section=.comment --remove-section=.note "${programs[@]}"
gzip -9n "$stage/usr/share/man/man6/crayon-garden.6"
doc=$stage/usr/share/doc/crayon-garden
install -d "$doc"
# The settings for every account, as a configuration file dpkg keeps a grown-up's changes to.
rm "$doc/settings.ini.example"
install -D -m 644 packaging/settings.ini "$stage/etc/crayon-garden/settings.ini"
install -m 644 packaging/debian/copyright "$doc/copyright"
install -D -m 644 packaging/debian/lintian-overrides "$stage/usr/share/lintian/overrides/crayon-garden"
gzip -9n <"$changelog" >"$doc/changelog.gz"
chmod 644 "$doc/changelog.gz"

# The libraries the programs link, as Debian names their packages (DEBIAN/ marks the package's root).
mkdir "$stage/DEBIAN"
shlibs=$(cd "$work" && dpkg-shlibdeps -O "${programs[@]#"$work"/}" | sed -n 's/^shlibs:Depends=//p')
[ -n "$shlibs" ] || { echo "package: dpkg-shlibdeps found no libraries" >&2; exit 1; }

{
    echo "Package: crayon-garden"
    echo "Version: $version"
    echo "Architecture: $arch"
    echo "Maintainer: $(dpkg-parsechangelog -l "$changelog" -S Maintainer)"
    echo "Installed-Size: $(du -sk --apparent-size "$stage/usr" | cut -f1)"
    # The music is silent without a General MIDI soundfont; TimGM6mb is small and quick to load.
    # The words need typefaces with their letters: Comic Neue (Latin), DejaVu Sans (Cyrillic,
    # Greek, Arabic, Hebrew), WenQuanYi Micro Hei (Chinese); fontconfig finds them.
    echo "Depends: $shlibs, timgm6mb-soundfont, fonts-comic-neue, fonts-dejavu-core, fonts-wqy-microhei"
    cat packaging/debian/control
} >"$stage/DEBIAN/control"
(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$stage/DEBIAN/md5sums"
echo /etc/crayon-garden/settings.ini >"$stage/DEBIAN/conffiles"
chmod 644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums" "$stage/DEBIAN/conffiles"

deb=$out/crayon-garden_${version}_$arch.deb
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "package: $deb ($(du -k "$deb" | cut -f1) KiB)"
