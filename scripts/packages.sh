# Shared by the scripts: the Debian packages the build, the tests and the program need,
# and a way to install the missing ones. Source it; do not run it.

# The libraries the program builds against, for the build machine here, and for another
# architecture in a cross build (cross_packages).
library_packages=(qt6-base-dev qt6-tools-dev libqt6opengl6-dev libgl-dev libxkbcommon-dev libvulkan-dev libxcb1-dev)
build_packages=(
    cmake g++ make ninja-build pkgconf
    "${library_packages[@]}"
    qt6-tools-private-dev
    libgtest-dev librapidcheck-dev
    fonts-liberation2
    clang-format clang-tidy cppcheck doxygen
    desktop-file-utils appstream dpkg-dev file
)
# Debian's own checks of the packages: policy, hardening, what differs between two builds, and git,
# which clones the sources for those builds; a Qt Designer plugin, which forms must not load
# (Debian 13's Qt Designer brings none); and what a desktop session has that the tests must keep
# out of their own environment: the sources of other locales, a session bus, and libdbus's way of
# starting one for an X display.
designer_plugin_package=libqscintilla2-qt6-designer
check_packages=(lintian devscripts diffoscope-minimal git "$designer_plugin_package" locales dbus-bin dbus-daemon dbus-x11)
# The Windows build, its packages and their tests; and git, from which the build takes the commit's
# time that it dates them by, which a fresh root made for the build lacks.
windows_packages=(g++-mingw-w64-x86-64-posix googletest wine wine64 fonts-wine nsis icoutils xz-utils osslsigncode
    openssl git)
display_packages=(xvfb xauth openbox wmctrl xdotool x11-xserver-utils x11-utils imagemagick
    qt6-gtk-platformtheme gnome-themes-extra)
# A headless Wayland compositor for the tests, its screenshots and typed keys, and Qt's Wayland plugin.
wayland_packages=(sway grim wtype qt6-wayland)

# The Debian architecture of a GNU triplet, such as arm64 for aarch64-linux-gnu.
debian_architecture() {
    local architecture
    architecture=$(dpkg-architecture -t"$1" -qDEB_HOST_ARCH 2>/dev/null) && [ -n "$architecture" ] || {
        echo "$1 is no GNU triplet that Debian knows (dpkg-architecture -L lists its architectures)" >&2
        exit 1
    }
    echo "$architecture"
}

# What a cross build for another Linux architecture needs, by its GNU triplet: Debian's cross
# compiler, the libraries for that architecture with the plugins that its tests load or leave alone,
# GoogleTest's sources, and qemu-user, which runs its programs. Prints a package a line.
cross_packages() {
    local triplet=$1 architecture package
    architecture=$(debian_architecture "$triplet") || exit 1
    printf '%s\n' "g++-$triplet" qemu-user-static googletest
    for package in "${library_packages[@]}" qt6-qpa-plugins qt6-gtk-platformtheme "$designer_plugin_package"; do
        echo "$package:$architecture"
    done
}

# Prints the packages that are neither installed nor provided by an installed package (Debian 13's
# qt6-base-dev provides libqt6opengl6-dev, for one).
missing_packages() {
    local package provided native statuses
    provided=$(dpkg-query -W -f='${db:Status-Abbrev} ${Provides}\n' 2>/dev/null \
        | awk '$1 == "ii" { $1 = ""; print }' | tr ',' '\n' | awk '{ print $1 }')
    native=$(dpkg --print-architecture)
    for package in "$@"; do
        # A name without an architecture is the machine's own, or one for every architecture; a
        # package installed for two architectures answers once for each.
        if [[ $package == *:* ]]; then
            [ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" = "install ok installed" ] && continue
        else
            statuses=$(dpkg-query -W -f='${Status} ${Architecture}\n' "$package" 2>/dev/null || true)
            grep -qxE "install ok installed ($native|all)" <<<"$statuses" && continue
        fi
        grep -qxF "$package" <<<"$provided" || echo "$package"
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
    # Packages of another architecture come from it once dpkg knows it. The list is read whole
    # before it is searched: grep -q ending a pipe early would fail it under pipefail.
    local architecture foreign
    foreign=$(dpkg --print-foreign-architectures)
    for architecture in $(printf '%s\n' "${missing[@]}" | sed -n 's/^[^:]*://p' | sort -u); do
        if [ "$architecture" != "$(dpkg --print-architecture)" ] && ! grep -qxF "$architecture" <<<"$foreign"; then
            echo "== Adding the architecture $architecture to dpkg"
            dpkg --add-architecture "$architecture"
        fi
    done
    echo "== Installing ${missing[*]}"
    apt_get update -qq
    DEBIAN_FRONTEND=noninteractive apt_get install -y -qq --no-install-recommends "${missing[@]}"
}

# How long an install waits for another apt or dpkg, such as the desktop's updater, to let go of
# the locks it needs.
apt_lock_wait=${KUBOLAN_APT_LOCK_WAIT:-600}
# And how many seconds it waits between its tries.
apt_lock_retry=1

# Runs apt-get with the arguments given, and prints only what it says of a failure. Where another
# program holds a lock of dpkg's or of the package lists, it waits for that lock up to
# apt_lock_wait seconds, saying once for whom, and then fails naming the program that holds it.
# apt's own DPkg::Lock::Timeout is not enough: Debian 12's apt does not wait for the lists' lock.
apt_get() {
    local deadline=$((SECONDS + apt_lock_wait)) output status held lock holder said=
    while :; do
        status=0
        output=$(LC_ALL=C apt-get "$@" 2>&1) || status=$?
        [ "$status" -eq 0 ] && return 0
        # "/var/lib/dpkg/lock-frontend. It is held by process 1234 (apt-get)", as apt words it.
        held=$(sed -n 's/^E: Could not get lock //p' <<<"$output" | sed -n 1p)
        if [ -z "$held" ]; then
            printf '%s\n' "$output" >&2
            return "$status"
        fi
        lock=${held%%. *}
        holder="another program"
        [[ $held == *". It is held by "* ]] && holder=${held#*. It is held by }
        # It tries once more at least, however soon a short wait runs out: the clock counts whole
        # seconds, and the first try may take one.
        if [ -n "$said" ] && [ "$SECONDS" -ge "$deadline" ]; then
            echo "Could not install: after $apt_lock_wait s, $holder still holds the lock $lock." \
                "Let it finish, or end it, and run again (KUBOLAN_APT_LOCK_WAIT sets the wait in seconds)" >&2
            return "$status"
        fi
        if [ -z "$said" ]; then
            echo "== Waiting up to $apt_lock_wait s for $holder, which holds the lock $lock"
            said=yes
        fi
        sleep "$apt_lock_retry"
    done
}

build() {
    local dir=$1 generator=()
    shift
    echo "== Configuring in $dir"
    # Ninja compiles a target's files while the targets it links are still being built, which keeps
    # every processor busy; a tree made before with another generator keeps it.
    [ -f "$root/$dir/CMakeCache.txt" ] || generator=(-G Ninja)
    # The project's own builds take every compiler warning, deprecated Qt API included, as an error.
    cmake -S "$root" -B "$root/$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
        "$@" >/dev/null
    echo "== Building in $dir"
    cmake --build "$root/$dir" -j"$(nproc)" >/dev/null
}

# Where the build machine's Qt keeps its CMake packages, for the tools of a cross build.
host_qt_cmake_dir() {
    echo "/usr/lib/$(dpkg-architecture -qDEB_BUILD_MULTIARCH)/cmake"
}

# Cross-builds for another Linux architecture in DIR with Debian's cross compiler for the GNU
# triplet, its multiarch libraries and the build machine's Qt tools:
# build_cross DIR TRIPLET [CMAKE_ARGS...]
build_cross() {
    local dir=$1 triplet=$2
    shift 2
    build "$dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/linux-cross.cmake" -DKUBOLAN_CROSS_TRIPLET="$triplet" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$(host_qt_cmake_dir)" "$@"
}

# The Qt kit for MinGW-w64 named by KUBOLAN_QT_MINGW: an unpacked folder, or its tarball,
# unpacked once into build-windows/. Prints the kit's folder.
windows_kit() {
    local given=${KUBOLAN_QT_MINGW:?} into=$root/build-windows/qt-kit sum
    if [ -d "$given" ]; then
        [ -d "$given/lib/cmake/Qt6" ] || given=$(find "$given" -mindepth 1 -maxdepth 1 -type d | sed -n 1p)
    elif [ -f "$given" ]; then
        sum=$(sha256sum "$given" | cut -d' ' -f1)
        if [ "$(cat "$into/.unpacked" 2>/dev/null)" != "$sum" ]; then
            echo "== Unpacking the Qt kit $(basename "$given") into build-windows/qt-kit" >&2
            rm -rf "$into" && mkdir -p "$into"
            tar -xJf "$given" -C "$into"
            echo "$sum" >"$into/.unpacked"
        fi
        given=$(find "$into" -mindepth 1 -maxdepth 1 -type d | sed -n 1p)
    fi
    [ -d "${given:-}/lib/cmake/Qt6" ] || { echo "KUBOLAN_QT_MINGW=$KUBOLAN_QT_MINGW is not a Qt kit for MinGW-w64 (no lib/cmake/Qt6 in it)" >&2; exit 1; }
    echo "$given"
}

# The Qt version of the kit that KUBOLAN_QT_MINGW names, read from its tarball or folder without
# unpacking it.
windows_kit_version() {
    local given=${KUBOLAN_QT_MINGW:?} file=lib/cmake/Qt6/Qt6ConfigVersionImpl.cmake version
    if [ -d "$given" ]; then
        version=$(cat "$given/$file" "$given"/*/"$file" 2>/dev/null | sed -n 's/^set(PACKAGE_VERSION "\(.*\)")$/\1/p' | sed -n 1p)
    elif [ -f "$given" ]; then
        ensure_packages xz-utils >&2
        version=$(tar -xJOf "$given" --wildcards "*/$file" 2>/dev/null | sed -n 's/^set(PACKAGE_VERSION "\(.*\)")$/\1/p' | sed -n 1p)
    fi
    [ -n "${version:-}" ] || { echo "KUBOLAN_QT_MINGW=$KUBOLAN_QT_MINGW is not a Qt kit for MinGW-w64 (no $file in it)" >&2; exit 1; }
    echo "$version"
}

# The Debian release whose Qt tools a cross build with a Windows kit of this Qt version takes: the
# tools must be of the kit's version. The Windows build takes Qt 6.8, whose tools Debian 13 has.
windows_kit_release() {
    case $1 in
        6.8.*) echo trixie ;;
        *)
            echo "The Qt kit for MinGW-w64 is Qt $1; the Windows build takes Qt 6.8 (qt-6.8.2-mingw-w64), whose tools Debian 13 (trixie) has" >&2
            exit 1
            ;;
    esac
}

# This machine's Debian release, by its code name.
this_release() {
    (. /etc/os-release && echo "${VERSION_CODENAME:-}")
}

# clang and its libFuzzer, which fuzz the reader of descriptions: the release's own clang, with
# its sanitizers' run times, which Debian 13 packs apart from the compiler.
case $(this_release) in
    bookworm) fuzz_packages=(clang libfuzzer-14-dev) ;;
    *) fuzz_packages=(clang libfuzzer-19-dev libclang-rt-19-dev) ;;
esac

# Where scripts/debian-root keeps its roots, one folder for each release.
debian_roots() {
    echo "${KUBOLAN_DEBIAN_ROOTS:-/var/cache/kubolan/debian-roots}"
}

# Cross-builds for 64-bit Windows in DIR against the kit, with the host's Qt tools:
# build_windows DIR [CMAKE_ARGS...]
build_windows() {
    local dir=$1 kit
    shift
    kit=$(windows_kit)
    # Build tools of the cross build run under Wine, in a prefix of the build's own.
    export KUBOLAN_WINE_PREFIXES=$root/$dir/wine
    build "$dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_PREFIX_PATH="$kit" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$(host_qt_cmake_dir)" "$@"
}
