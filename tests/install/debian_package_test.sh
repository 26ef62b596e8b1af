#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks that it depends on the Qt libraries
# the programs link, that it carries both programs (the game in /usr/games), the desktop entry,
# every icon, the metainfo, both manual pages, the copyright file and the Debian changelog, that
# its version is the project's with a Debian revision, and that lintian (hardening included)
# finds nothing in it but the tags explained in packaging/debian/lintian-tags.
# Usage: debian_package_test.sh <build folder> <project version> <packaging folder>
set -euo pipefail
build=${1:?build folder}
version=${2:?project version}
packaging=${3:?packaging folder}

source "$(dirname "$0")/fail.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Its own output folder, so that a test running beside it never sees half a package.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$scratch/cpack.log")"
packages=("$scratch"/*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "expected one .deb, found: ${packages[*]}"
package=${packages[0]}

info=$(dpkg-deb -I "$package")
echo "$info"
depends=$(dpkg-deb -f "$package" Depends)
# The package names alone, one a line, without version constraints.
depended=$(tr ',' '\n' <<<"$depends" | sed -E 's/^ +//; s/[ (].*$//')
# The libraries, and the fonts and translations that make the windows readable and German.
for dependency in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6charts6 libstdc++6 libc6 \
    fonts-wine fonts-liberation2 qt6-translations-l10n; do
    grep -qxF "$dependency" <<<"$depended" || fail "Depends lacks $dependency: $depends"
done
grep -q example <<<"$info" && fail "the package names a placeholder address: $info"
[ "$(dpkg-deb -f "$package" Package)" = vandrel ] || fail "the package is not named vandrel"
[ "$(dpkg-deb -f "$package" Section)" = games ] || fail "the package is not in section games"
package_version=$(dpkg-deb -f "$package" Version)
[ "${package_version%-*}" = "$version" ] && [[ ${package_version##*-} =~ ^[0-9]+$ ]] ||
    fail "the package's version $package_version is not $version with a Debian revision"
maintainer=$(dpkg-deb -f "$package" Maintainer)
[[ $maintainer =~ ^[^\<\>]+\ \<[^@\ ]+@[^@\ ]+\>$ ]] ||
    fail "the Maintainer '$maintainer' is not of the form Name <address>"
[ "$(dpkg-deb -f "$package" Architecture)" = "$(dpkg --print-architecture)" ] ||
    fail "the package is not built for $(dpkg --print-architecture)"

contents=$(dpkg-deb -c "$package" | awk '{ print $6 }')
echo "$contents"
expected=(
    ./usr/games/vandrel
    ./usr/games/vandrel-stats
    ./usr/share/applications/org.example.vandrel.desktop
    ./usr/share/metainfo/org.example.vandrel.metainfo.xml
    ./usr/share/icons/hicolor/scalable/apps/org.example.vandrel.svg
    ./usr/share/man/man6/vandrel.6.gz
    ./usr/share/man/man1/vandrel-stats.1.gz
    ./usr/share/doc/vandrel/copyright
    ./usr/share/doc/vandrel/changelog.Debian.gz
)
for size in 16 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/org.example.vandrel.png")
done
for path in "${expected[@]}"; do
    grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
# The licence's text is the system's own (/usr/share/common-licenses), named by the copyright
# file; the programs of a games package are in /usr/games, none in /usr/bin.
! grep -qxF ./usr/share/doc/vandrel/LICENSE <<<"$contents" || fail "the package carries LICENSE"
! grep -q '^\./usr/bin/.' <<<"$contents" || fail "the package has programs in /usr/bin"

# The programs in the package are the ones it unpacks, with their execute bits.
dpkg-deb -x "$package" "$scratch/root"
for program in vandrel vandrel-stats; do
    [ -x "$scratch/root/usr/games/$program" ] || fail "/usr/games/$program is not executable"
    ! readelf -S "$scratch/root/usr/games/$program" | grep -q '\.comment' ||
        fail "/usr/games/$program keeps the compiler's .comment section"
done
grep -q "^vandrel ($package_version) " <(gzip -dc "$scratch/root/usr/share/doc/vandrel/changelog.Debian.gz") ||
    fail "the Debian changelog does not begin with version $package_version"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$scratch/root/usr/share/doc/vandrel/copyright" || fail "the copyright file is not machine-readable"
"$scratch/root/usr/games/vandrel-stats" --games 10 --seed 1 >/dev/null ||
    fail "the packaged vandrel-stats does not run"

# Lintian as strict as it goes: no error and no warning, and every other tag explained.
if command -v lintian >/dev/null; then
    "$(dirname "$0")/lintian_check.sh" "$package" "$packaging/debian/lintian-tags"
else
    fail "lintian is not installed"
fi
echo "ok"
