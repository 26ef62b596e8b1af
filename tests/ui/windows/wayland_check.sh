#!/usr/bin/env bash
# Runs a window test natively on Wayland: a headless weston of its own, in a runtime folder of its
# own, and the test as its client (Qt's wayland platform from qt6-wayland).
# Usage: wayland_check.sh <output scale> <program> [arguments...]; scale 2 makes the 1920 x 1080
# output a 960 x 540 desktop.
set -euo pipefail
scale=$1
shift
runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=
cleanup() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=vandrel-test \
    --width=1920 --height=1080 --scale="$scale" --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$runtime/vandrel-test" ] && break
    if ! kill -0 "$weston_pid" 2>/dev/null; then
        echo "weston did not start:" >&2
        cat "$runtime/weston.log" >&2
        exit 1
    fi
    sleep 0.1
done
[ -S "$runtime/vandrel-test" ] || { echo "weston opened no socket" >&2; exit 1; }
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=vandrel-test QT_QPA_PLATFORM=wayland \
    "$@"
