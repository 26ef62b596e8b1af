#!/usr/bin/env bash
# One version everywhere: the game's --version, the manual pages and the metainfo's newest
# release all say the project's version; --version and --help answer on standard output without a
# display and end, and the package built from this tree carries it as its upstream version (the
# Debian package test checks the package).
# Usage: versions_agree_test.sh <project version> <vandrel> <packaging folder>
set -euo pipefail
version=${1:?project version}
game=${2:?the game}
packaging=${3:?packaging folder}

source "$(dirname "$0")/fail.sh"

# No display and no platform chosen: a game that started would fail to open its window.
answer() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$game" "$@"
}

out=$(answer --version) || fail "vandrel --version failed with status $?"
[ "$out" = "vandrel $version" ] || fail "vandrel --version says '$out', not 'vandrel $version'"
help=$(answer --help 2>/dev/null) || fail "vandrel --help failed with status $?"
grep -q '^Usage: vandrel' <<<"$help" || fail "vandrel --help prints no usage: $help"
[ -z "$(answer --help 2>&1 >/dev/null)" ] || fail "vandrel --help writes to standard error"

for page in "$packaging/man/vandrel.6" "$packaging/man/vandrel-stats.1"; do
    grep -q "^\.TH .* \"Vandrel $version\" " "$page" ||
        fail "$page does not name Vandrel $version: $(head -1 "$page")"
done

newest=$(grep -o '<release version="[^"]*"' "$packaging/org.example.vandrel.metainfo.xml" |
    head -1 | sed 's/.*="\(.*\)"/\1/')
[ "$newest" = "$version" ] || fail "the metainfo's newest release is '$newest', not $version"
echo "ok: $version"
