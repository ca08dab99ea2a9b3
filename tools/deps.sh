# Installs the Debian packages named in "$@" that are missing.
# Sourced by the quick-start commands; needs root (or sudo) when it installs.
qm_install_missing() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The desktop front end: Qt 6 Widgets and Help, qhelpgenerator for the help
# file, the SQLite driver that Qt Help reads it with, and X11's RandR for the
# screen's modes.
QM_BUILD_PACKAGES=(build-essential cmake pkg-config nlohmann-json3-dev
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools
    libqt6sql6-sqlite libgl-dev libxcb-randr0-dev)
# Window tests run on the offscreen platform (fonts needed); the program can
# also be watched under Xvfb; file-type registration and the desktop files
# are checked with the desktop's own tools.
QM_TEST_PACKAGES=(clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-private-dev fonts-dejavu-core xvfb xauth xdg-utils shared-mime-info desktop-file-utils
    libfile-mimeinfo-perl appstream)
# tools/tidy: the checks of .clang-tidy.
QM_TIDY_PACKAGES=(clang-tidy)
