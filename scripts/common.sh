# Shared set-up for ./run, ./test and the scripts beside this one: install what a fresh Debian 12
# machine lacks, then build. Sourced, not executed.

VANDREL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VANDREL_BUILD=${VANDREL_BUILD:-$VANDREL_ROOT/build}

# What building and playing the game needs (./run), as found on a minimal Debian 12 system
# (scripts/test-fresh-debian proves it).
VANDREL_RUN_PACKAGES=(
    g++ cmake ninja-build
    # Qt Charts draws the game analysis's graph; Debian 12's qt6-charts-dev needs Qt's OpenGL
    # module, which qt6-base-dev only recommends.
    qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-svg-dev
    # Qt's X11 and Wayland platforms, and Qt's German texts.
    qt6-qpa-plugins qt6-wayland qt6-translations-l10n
    # The fonts the windows are laid out for: Wine's Tahoma and MS Sans Serif, Liberation Mono for
    # Courier New, DejaVu as the system's sans.
    fonts-wine fonts-liberation2 fonts-dejavu-core
)

# What the tests, the benchmarks and the checks add (./test).
VANDREL_TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev qt6-base-private-dev
    # The URW fonts whose dingbat face the font tests must see passed over.
    fonts-urw-base35
    # The checks of the desktop files and the manual pages.
    desktop-file-utils appstream groff-base python3-gi
    clang-format
    # Windows under a real X server with the accessibility bus, read as a screen reader reads them.
    xvfb xauth dbus at-spi2-core python3-pyatspi
    # The window test that runs natively on Wayland: a headless compositor.
    weston
    # The window test that runs under X11 with openbox (below): xprop sees the manager ready.
    x11-utils
    # The screen reader check (tests/accessibility/orca_check.sh): Orca speaking through
    # speech-dispatcher into a file, a window manager that activates the game's windows, and
    # key presses from outside the game.
    orca speech-dispatcher openbox xdotool
)
# What the checks of the Debian package add (./test -L install): its tools and lintian.
VANDREL_PACKAGE_CHECK_PACKAGES=(dpkg-dev lintian)
# CI asks for the fuzzers' compiler up front, so that the machine is set up by one apt-get update.
read -r -a VANDREL_EXTRA <<<"${VANDREL_EXTRA_PACKAGES:-}"
VANDREL_TEST_PACKAGES+=("${VANDREL_EXTRA[@]}")
VANDREL_PACKAGES=("${VANDREL_RUN_PACKAGES[@]}" "${VANDREL_TEST_PACKAGES[@]}")

# Installs those of the given packages (all of VANDREL_PACKAGES when none are given) that the
# machine lacks.
vandrel_install_missing() {
    local wanted=("$@")
    [ ${#wanted[@]} -eq 0 ] && wanted=("${VANDREL_PACKAGES[@]}")
    local missing=()
    local pkg
    for pkg in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    local start=$SECONDS
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
    echo "Installed in $((SECONDS - start)) s."
}

# Configures the build folder with the given options and builds the given targets (everything
# when none are given): vandrel_build [cmake options] [-- targets].
vandrel_build() {
    local options=() targets=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        options+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    targets=("$@")
    cmake -S "$VANDREL_ROOT" -B "$VANDREL_BUILD" -G Ninja "${options[@]}"
    if [ ${#targets[@]} -gt 0 ]; then
        cmake --build "$VANDREL_BUILD" --target "${targets[@]}"
    else
        cmake --build "$VANDREL_BUILD"
    fi
}
