#!/bin/sh
# Runs a test program as an ordinary user. Root reads every file whatever its mode, so the cases
# of files the game may not read prove nothing as root: there the program runs as the
# unprivileged uid 65534 with a scratch folder of its own for its temporary files. Anyone else
# runs it as is.
set -eu
if [ "$(id -u)" -ne 0 ]; then
    exec env VANDREL_ORDINARY_USER=1 "$@"
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chown 65534:65534 "$scratch"
status=0
env TMPDIR="$scratch" HOME="$scratch" VANDREL_ORDINARY_USER=1 \
    setpriv --reuid=65534 --regid=65534 --clear-groups "$@" || status=$?
exit "$status"
