#!/usr/bin/env bash
# Runs lintian with every tag it can show (-I -E --pedantic) on a package: any error or warning
# fails, and so does any other tag that the list of explained tags does not name. A tag the list
# names that lintian no longer shows is reported, so that the list does not outlive its reasons.
# Usage: lintian_check.sh <package.deb> <explained tags file>
set -euo pipefail
package=${1:?package}
explained_file=${2:?explained tags file}

source "$(dirname "$0")/fail.sh"

# The tag names of the list: the first word of each line that is no comment.
explained=$(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$explained_file" | awk '{ print $1 }')

# Lintian fails (status 1) on an error tag as well as when it cannot run: the tags themselves are
# judged below, and a failure without any tag is lintian's own.
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
status=0
report=$(lintian -I -E --pedantic --tag-display-limit 0 "$package" 2>"$errors") || status=$?
echo "$report"
if [ "$status" -ne 0 ] && ! grep -q '^[A-Z]: ' <<<"$report"; then
    fail "lintian did not run (status $status): $(cat "$errors")"
fi

unexplained=()
while read -r severity _ tag _; do
    [ -n "$severity" ] || continue
    case $severity in
        E: | W:) unexplained+=("$severity $tag (errors and warnings are never accepted)") ;;
        *) grep -qxF "$tag" <<<"$explained" || unexplained+=("$severity $tag") ;;
    esac
done < <(grep -E '^[A-Z]: ' <<<"$report")
[ ${#unexplained[@]} -eq 0 ] || fail "lintian tags without an explanation: ${unexplained[*]}"

for tag in $explained; do
    grep -qE "^[A-Z]: [^ ]+ $tag( |$)" <<<"$report" ||
        echo "note: lintian no longer shows the explained tag $tag"
done
echo "lintian: no error, no warning, every other tag explained"
