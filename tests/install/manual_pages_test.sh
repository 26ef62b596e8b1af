#!/usr/bin/env bash
# The manual pages format without a warning from groff, and the page of vandrel-stats describes
# every option that the program's own --help lists.
# Usage: manual_pages_test.sh <manual page folder> <vandrel-stats>
set -euo pipefail
pages=${1:?manual page folder}
stats=${2:?vandrel-stats}

source "$(dirname "$0")/fail.sh"

# Plain text, no overstriking, UTF-8 input as man-db would feed it.
format() {
    groff -man -K utf8 -Tutf8 -P-cbou -rLL=200n "$@"
}

for page in "$pages/vandrel.6" "$pages/vandrel-stats.1"; do
    warnings=$(format -ww -z "$page" 2>&1)
    [ -z "$warnings" ] || fail "$page: $warnings"
    text=$(format "$page")
    grep -q '^NAME' <<<"$text" || fail "$page has no NAME section"
done

stats_page=$(format "$pages/vandrel-stats.1")
options=$("$stats" --help | grep -oE '^ +--[a-z-]+' | tr -d ' ')
[ -n "$options" ] || fail "vandrel-stats --help lists no options"
for option in $options; do
    grep -qE "^ +$option( |,|$)" <<<"$stats_page" || fail "the manual page does not describe $option"
done
echo "ok: $(echo $options)"
