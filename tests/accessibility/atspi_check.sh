#!/bin/sh
# Starts the game under a virtual X server with its own D-Bus session, so that the accessibility
# bus (at-spi2-core) comes up for it alone, and reads it through AT-SPI from outside. The whole
# check is bounded in time; a hang ends as a failure with the message of the timeout.
set -eu
# The distribution's Python, which python3-pyatspi installs into.
game=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/appdata" "$work/runtime"
chmod 700 "$work/runtime"

export HOME="$work/home" AppData="$work/appdata" XDG_RUNTIME_DIR="$work/runtime"
export XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
export NO_AT_BRIDGE=0 LANG=C.UTF-8

status=0
timeout --kill-after=10 120 \
    xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
    dbus-run-session -- /usr/bin/python3 "$here/atspi_check.py" "$game" || status=$?
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "AT-SPI check failed: no answer within 120 s" >&2
fi
exit "$status"
