# Shared set-up for ./run and ./test: install what a fresh Debian 12 machine lacks, then build.
# Sourced, not executed.

VANDREL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VANDREL_BUILD=${VANDREL_BUILD:-$VANDREL_ROOT/build}

# Exactly what the build, the tests and the benchmarks need.
VANDREL_PACKAGES=(
    g++ cmake ninja-build
    qt6-base-dev fonts-dejavu-core
    # The fonts the windows are laid out for (Wine's Tahoma and MS Sans Serif, Liberation Mono
    # for Courier New), Qt's German texts, and the URW fonts whose dingbat face the font tests
    # must see passed over.
    fonts-wine fonts-liberation2 qt6-translations-l10n fonts-urw-base35
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-svg-dev qt6-base-private-dev
    # The game analysis's graph.
    qt6-charts-dev
    desktop-file-utils appstream groff-base dpkg-dev
    clang-format
    xvfb xauth dbus at-spi2-core python3-pyatspi qt6-qpa-plugins
    # The window test that runs natively on Wayland: a headless compositor and Qt's Wayland
    # platform.
    weston qt6-wayland
    # The package's checks: lintian, and GLib's desktop search through its Python binding.
    lintian python3-gi
    # The screen reader check (tests/accessibility/orca_check.sh): Orca speaking through
    # speech-dispatcher into a file, a window manager that activates the game's windows, and
    # key presses from outside the game.
    orca speech-dispatcher openbox xdotool
)
# CI asks for the fuzzers' compiler up front, so that the machine is set up by one apt-get update.
read -r -a VANDREL_EXTRA <<<"${VANDREL_EXTRA_PACKAGES:-}"
VANDREL_PACKAGES+=("${VANDREL_EXTRA[@]}")

vandrel_install_missing() {
    local missing=()
    local pkg
    for pkg in "${VANDREL_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

vandrel_build() {
    cmake -S "$VANDREL_ROOT" -B "$VANDREL_BUILD" -G Ninja "$@"
    cmake --build "$VANDREL_BUILD"
}
