#!/bin/sh
# Runs a test program as an ordinary user. Root reads every file whatever its mode, so the cases
# of files the game may not read prove nothing as root: there the program runs as the
# unprivileged uid 65534 with a scratch folder of its own for its temporary files. Anyone else
# runs it as is.
set -eu
if [ "$(id -u)" -ne 0 ]; then
    exec env VANDREL_ORDINARY_USER=1 "$@"
fi
# A build below a folder that the ordinary user may not enter (root's home, say) cannot be run as
# that user: skipped, and said so (the exit status CTest counts as skipped).
if ! setpriv --reuid=65534 --regid=65534 --clear-groups sh -c 'cd "$1" && test -x "$2"' sh "$PWD" "$1" 2>/dev/null; then
    echo "skipped: uid 65534 may not enter $PWD or run $1; run the tests from a folder every user may enter"
    exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chown 65534:65534 "$scratch"
status=0
env TMPDIR="$scratch" HOME="$scratch" VANDREL_ORDINARY_USER=1 \
    setpriv --reuid=65534 --regid=65534 --clear-groups "$@" || status=$?
exit "$status"
