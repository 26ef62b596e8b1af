#!/usr/bin/env bash
# Installs the Debian package on this machine as a user installs it (apt-get install ./….deb),
# starts the installed game from /usr/games under Xvfb as root and as an ordinary user (uid
# 65534), each with a home folder of its own, and removes the package again: each run keeps its
# help page and names in its own data folder, and afterwards nothing of the game is left in /usr
# or /etc (the file lists before and after agree, up to files of other packages that the
# installation pulled in or that another process installed meanwhile).
#
# It changes the machine, so it runs only as root (as in CI) and only where the package is not
# installed already; otherwise it is skipped.
# Usage: debian_install_test.sh <build folder>
set -euo pipefail
build=${1:?build folder}
skip=77

source "$(dirname "$0")/fail.sh"

if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: installing a package needs root"
    exit $skip
fi
if dpkg-query -W -f='${Status}' vandrel 2>/dev/null | grep -q 'ok installed'; then
    echo "skipped: the package vandrel is installed already, and this test would remove it"
    exit $skip
fi
for tool in apt-get xvfb-run xauth setpriv; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done

scratch=$(mktemp -d)
chmod 755 "$scratch"
installed=
cleanup() {
    if [ -n "$installed" ]; then
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 purge -y vandrel >/dev/null 2>&1 || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$scratch/cpack.log")"
packages=("$scratch"/package/*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "expected one .deb, found: ${packages[*]}"
package=${packages[0]}
chmod 644 "$package"

# Every file and folder in /usr and /etc, without the caches of Python that anything may write.
file_list() {
    find /usr /etc -xdev ! -name '*.pyc' ! -name __pycache__ 2>/dev/null | LC_ALL=C sort
}
file_list >"$scratch/before"

# The ordinary way: apt-get resolves the dependencies from the package's own fields.
DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y "$package" >"$scratch/install.log" 2>&1 ||
    fail "apt-get install failed: $(tail -20 "$scratch/install.log")"
installed=yes
game=/usr/games/vandrel
[ -x "$game" ] || fail "the package did not install $game"
/usr/games/vandrel-stats --games 10 --seed 1 >/dev/null || fail "the installed vandrel-stats does not run"
[ "$($game --version)" = "vandrel $(dpkg-query -W -f='${Version}' vandrel | sed 's/-[^-]*$//')" ] ||
    fail "the installed game's --version does not match the package"

# Starts the installed game under Xvfb as the given user (uid) with the given home folder, waits
# until it has written its help page, checks that it still runs, and ends it. (Xvfb has no window
# manager to activate the window, so the game stays in its first mode and may write no names.)
run_game() {
    local uid=$1 home=$2
    local data=$home/.local/share/Harlund/vandrel
    local as_user=()
    [ "$uid" -ne 0 ] && as_user=(setpriv --reuid="$uid" --regid="$uid" --clear-groups)
    mkdir -m 700 "$home" "$home.runtime"
    chown "$uid:$uid" "$home" "$home.runtime"
    local status=0
    env -i HOME="$home" XDG_RUNTIME_DIR="$home.runtime" PATH=/usr/games:/usr/bin:/bin \
        LANG=C.UTF-8 "${as_user[@]}" timeout 180 xvfb-run -a -s '-screen 0 1024x768x24' \
        bash -c '
            data=$1
            "$0" >"$HOME/game.log" 2>&1 &
            pid=$!
            for ((tenths = 0; tenths < 600; tenths += 2)); do
                [ -f "$data/vandrel.htm" ] && break
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.2
            done
            # Still running a moment later: the start got through to its window.
            sleep 2
            if ! kill -0 "$pid" 2>/dev/null; then
                wait "$pid"
                echo "ended during start-up with status $?" >>"$HOME/game.log"
                exit 3
            fi
            kill "$pid"
            wait "$pid" || true
        ' "$game" "$data" || status=$?
    [ "$status" -eq 0 ] ||
        fail "the game as uid $uid did not run (status $status): $(cat "$home/game.log" 2>/dev/null)"
    [ -f "$data/vandrel.htm" ] || fail "no help page in the data folder $data of uid $uid"
    local file
    for file in "$data"/*; do
        [ "$(stat -c %u "$file")" = "$uid" ] || fail "uid $uid does not own its $file"
    done
    echo "uid $uid: the game ran and wrote $(cd "$home" && find . -type f | sort | tr '\n' ' ')"
}
run_game 0 "$scratch/root-home"
run_game 65534 "$scratch/user-home"

# Nothing but the package's own files came into /usr/games: the game wrote nothing beside itself.
beside=$(find /usr/games -newer "$package" ! -type d | grep -vxF "$game" || true)
[ -z "$beside" ] || fail "files beside the installed game: $beside"

DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 remove -y vandrel >"$scratch/remove.log" 2>&1 ||
    fail "apt-get remove failed: $(tail -20 "$scratch/remove.log")"
installed=
file_list >"$scratch/after"

# What differs, less the files of packages that the installation or another process added.
left=()
while read -r path; do
    [ -n "$path" ] || continue
    if owner=$(dpkg-query -S "$path" 2>/dev/null) && ! grep -q '^vandrel:' <<<"$owner"; then
        continue
    fi
    # A link of the alternatives system (x-terminal-emulator, open, ...) that a package the
    # installation pulled in registered: no package owns the link, but its target is that package's.
    if [ -L "$path" ] && target=$(readlink -f "$path") &&
        owner=$(dpkg-query -S "$target" 2>/dev/null) && ! grep -q '^vandrel:' <<<"$owner"; then
        continue
    fi
    left+=("$path")
done < <(LC_ALL=C comm -3 "$scratch/before" "$scratch/after" | sed 's/^\t//')
[ ${#left[@]} -eq 0 ] || fail "the removal left /usr or /etc changed: ${left[*]}"
echo "ok"
