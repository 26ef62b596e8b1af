#!/usr/bin/env bash
# Runs a window test natively on X11 under a window manager that frames the windows with a title
# bar: an Xvfb of its own (1920 x 1080) with openbox, and the test as its client at the given
# scale (QT_SCALE_FACTOR).
# Usage: x11_check.sh <scale> <program> [arguments...]
set -euo pipefail
scale=$1
shift
session=$(mktemp)
trap 'rm -f "$session"' EXIT
cat >"$session" <<'SESSION'
set -euo pipefail
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null || true' EXIT
# The window manager is there once it names itself on the root window.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
"$@"
SESSION
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" xvfb-run --auto-servernum \
    --server-args="-screen 0 1920x1080x24" bash "$session" "$@"
