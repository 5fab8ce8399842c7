# Shared by the scripts: the Debian packages the build, the tests and the program need,
# and a way to install the missing ones. Source it; do not run it.

build_packages=(
    cmake g++ make
    qt6-base-dev qt6-tools-dev libqt6opengl6-dev libgl-dev libxkbcommon-dev libvulkan-dev
    libgtest-dev
    fonts-liberation2
    clang-format clang-tidy cppcheck
    desktop-file-utils appstream dpkg-dev file
)
display_packages=(xvfb xauth openbox wmctrl xdotool x11-xserver-utils x11-utils imagemagick
    qt6-gtk-platformtheme gnome-themes-extra)

missing_packages() {
    local package
    for package in "$@"; do
        [ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" = "install ok installed" ] || echo "$package"
    done
}

ensure_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    [ "${#missing[@]}" -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages: ${missing[*]}. Install them as root (apt-get install ${missing[*]}) and run again." >&2
        exit 1
    fi
    echo "== Installing ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

build() {
    local dir=$1
    shift
    echo "== Configuring in $dir"
    cmake -S "$root" -B "$root/$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    echo "== Building in $dir"
    cmake --build "$root/$dir" -j"$(nproc)" -- --no-print-directory >/dev/null
}
