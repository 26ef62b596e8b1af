#!/usr/bin/env bash
# Installs the build into a fresh prefix and starts the installed game headless, with an empty
# home folder, as a user for whom the program folder is read-only, as on a real installation
# (root writes anywhere, so root runs the game as uid 65534; anyone else on a write-protected
# copy): the game must create its per-user data folder ($XDG_DATA_HOME/Harlund/vandrel, here
# ~/.local/share/...), write its help page there and nothing beside itself or anywhere else in
# its installation.
# Usage: installed_game_test.sh <build folder>
set -euo pipefail
build=${1:?build folder}

source "$(dirname "$0")/fail.sh"

scratch=$(mktemp -d)
game_pid=
cleanup() {
    if [ -n "$game_pid" ]; then
        kill "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    chmod -R u+w "$scratch"
    rm -rf "$scratch"
}
trap cleanup EXIT
chmod 755 "$scratch"

prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" ||
    fail "cmake --install failed: $(cat "$scratch/install.log")"
chmod -R a+rX,go-w "$prefix"
touch "$scratch/installed"
game=$prefix/games/vandrel
[ -x "$game" ] || fail "no installed game at $game"

# What a desktop finds: the metainfo with its desktop entry, and the program and icon that the
# entry names.
entry=$prefix/share/applications/org.example.vandrel.desktop
appstreamcli validate-tree --no-net "$prefix" || fail "the installed metainfo does not validate"
desktop-file-validate "$entry" || fail "the installed desktop entry does not validate"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[ -x "$prefix/games/$exec_name" ] || fail "the desktop entry starts '$exec_name', which is not installed"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon_name.svg" ] ||
    fail "the desktop entry's icon '$icon_name' has no scalable picture"
for size in 16 32 48 64 128 256; do
    [ -f "$prefix/share/icons/hicolor/${size}x$size/apps/$icon_name.png" ] ||
        fail "the desktop entry's icon '$icon_name' has no $size x $size picture"
done

home=$scratch/home
mkdir -m 700 "$home" "$scratch/runtime"
if [ "$(id -u)" -eq 0 ]; then
    user=65534
    chown "$user:$user" "$home" "$scratch/runtime"
    as_user=(setpriv --reuid="$user" --regid="$user" --clear-groups)
else
    user=$(id -u)
    chmod -R a-w "$prefix"
    as_user=()
fi
# Without this the check below would prove nothing.
if "${as_user[@]}" test -w "$prefix/games"; then
    fail "the program folder $prefix/games is writable for uid $user"
fi

# A clean environment: no XDG_DATA_HOME, so the data folder must follow HOME. Sanitizer settings
# are passed on so that a sanitizer build reports through its usual options.
environment=(HOME="$home" XDG_RUNTIME_DIR="$scratch/runtime" PATH=/usr/bin:/bin
    QT_QPA_PLATFORM=offscreen LANG=C.UTF-8)
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    if [ -n "${!name:-}" ]; then
        environment+=("$name=${!name}")
    fi
done

data=$home/.local/share/Harlund/vandrel
# The game has no options and no way to quit by itself: it runs until its files are there and is
# then stopped; the timeout only guards against a game that hangs.
env -i "${environment[@]}" timeout 120 "${as_user[@]}" "$game" >"$scratch/game.log" 2>&1 &
game_pid=$!

# Waits up to $2 tenths of a second for the file $1, while the game runs.
wait_for() {
    local tenths
    for ((tenths = 0; tenths < $2; tenths += 2)); do
        [ -f "$1" ] && return 0
        kill -0 "$game_pid" 2>/dev/null || return 0
        sleep 0.2
    done
}
# The help page is written while the main window is created. The names file is written only
# when a name changes, which a first start in the one-player mode does not do; a start in the
# player-against-computer mode names the opponent and writes it.
wait_for "$data/vandrel.htm" 600
wait_for "$data/vandrel.ini" 30
# Still running a moment later: the start-up got through to the event loop with its window.
sleep 1
if ! kill -0 "$game_pid" 2>/dev/null; then
    status=0
    wait "$game_pid" || status=$?
    game_pid=
    fail "the installed game ended during start-up with status $status: $(cat "$scratch/game.log")"
fi
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=

echo "files written by the installed game:"
(cd "$home" && find . -type f | sort)

[ -f "$data/vandrel.htm" ] || fail "no help page in the data folder $data"
grep -qi '<html' "$data/vandrel.htm" || fail "the help page is no HTML page"
[ "$(stat -c %u "$data/vandrel.htm")" = "$user" ] || fail "the help page is not the user's own"
# The first activation switches to player against computer and stores the opponent's name.
[ -f "$data/vandrel.ini" ] || fail "no names file in the data folder $data"
grep -q '^\[Namen\]' "$data/vandrel.ini" || fail "the names file has no section [Namen]"
strays=$(find "$scratch" -name 'vandrel.*' ! -path "$data/*" ! -path "$prefix/share/*" \
    ! -path "$prefix/games/vandrel")
[ -z "$strays" ] || fail "files of the game outside the data folder: $strays"

for name in vandrel.htm vandrel.ini home; do
    [ ! -e "$prefix/games/$name" ] || fail "$name was written beside the executable"
done
leftovers=$(find "$prefix" -newer "$scratch/installed" ! -type d)
[ -z "$leftovers" ] || fail "the game changed its installation: $leftovers"
echo "ok"
