#!/bin/sh
# Plays the game with the keyboard while the screen reader Orca speaks, under a virtual X server
# with its own D-Bus session and accessibility bus, and checks what Orca said (orca_check.py).
# The whole check is bounded in time; a hang ends as a failure with the message of the timeout.
# With KEEP_ORCA_LOGS=1 the work folder with Orca's debug log and the speech stays.
set -eu
game=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
if [ "${KEEP_ORCA_LOGS:-0}" = 1 ]; then
    echo "Orca check: logs kept in $work"
else
    trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work/home" "$work/appdata" "$work/runtime"
chmod 700 "$work/runtime"

export HOME="$work/home" AppData="$work/appdata" XDG_RUNTIME_DIR="$work/runtime"
export XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
# Orca speaks German whatever locales the machine has generated.
export NO_AT_BRIDGE=0 LANG=C.UTF-8 LANGUAGE=de
# No compiled helper module left in the source tree.
export PYTHONDONTWRITEBYTECODE=1
unset QT_QPA_PLATFORM

status=0
timeout --kill-after=10 1500 \
    xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" \
    dbus-run-session -- /usr/bin/python3 "$here/orca_check.py" "$game" "$work" || status=$?
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "Orca check failed: not done within 1500 s; Orca said:" >&2
    cat "$work/speech.txt" >&2 || true
fi
exit "$status"
