# Sourced by the installation checks: report a broken expectation and stop.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
