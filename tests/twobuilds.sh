# Shared by the tests that build one commit twice and compare what they pack: the packages that
# a build of the tests made already, and those of a second build of the same sources, cloned into
# a folder of another name, with the working tree's changes to tracked files, and built and packed
# there afresh. Source it where work and fail are set.

# Clones the sources into $work/second-tree and configures, builds and packs them there, into
# $work/second-tree-package, with a link in its build's folder, of the name given, to each folder
# given: build_second SOURCE_DIR [--link FOLDER NAME]... [CMAKE_ARGS...] -- [CPACK_ARGS...]
second_build=$work/second-tree/build-second-tree
build_second() {
    local source_dir=$1 tree=$work/second-tree build=$second_build changes
    shift
    local links=()
    while [ "${1:-}" = --link ]; do
        links+=("$2" "$3")
        shift 3
    done
    local configure=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        configure+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    git clone -q "$source_dir" "$tree"
    changes=$(git -C "$source_dir" diff --binary HEAD)
    [ -z "$changes" ] || git -C "$tree" apply --binary <<<"$changes"
    mkdir -p "$build"
    local i
    for ((i = 0; i < ${#links[@]}; i += 2)); do
        ln -s "${links[i]}" "$build/${links[i + 1]}"
    done
    # It builds what the packages hold, and no more; the tests' file-by-file build compiles the
    # headers alone.
    cmake -S "$tree" -B "$build" -DBUILD_TESTING=OFF -DKUBOLAN_HEADERS_ALONE=OFF "${configure[@]}" \
        >"$work/second-tree.log" 2>&1 || { cat "$work/second-tree.log" >&2; fail "the second tree does not configure"; }
    cmake --build "$build" --target kubolan_packed -j"$(nproc)" >>"$work/second-tree.log" 2>&1 \
        || { cat "$work/second-tree.log" >&2; fail "the second tree does not build"; }
    (cd "$build" && cpack "$@" -B "$work/second-tree-package" >>"$work/second-tree.log" 2>&1) \
        || { cat "$work/second-tree.log" >&2; fail "the second tree does not pack"; }
}

# The objects of a build name the sources by their path relative to the build's folder: builds
# compare as the same only where each is made in a folder directly inside its sources.
expect_build_in_sources() {
    local source_dir build_dir
    source_dir=$(realpath "$1")
    build_dir=$(realpath "$2")
    [ "$(dirname "$build_dir")" = "$source_dir" ] \
        || fail "$2 is not a folder directly inside the sources $1, as the builds of scripts/test are, so no other build can give the same package"
}

# Fails unless the second build packed the same bytes as the package given, showing what differs.
expect_same_package() {
    local package=$1 other=$work/second-tree-package/$(basename "$1")
    if ! cmp -s "$package" "$other"; then
        command -v diffoscope >/dev/null && diffoscope "$package" "$other" >&2
        fail "two builds of one commit gave different $(basename "$package") files"
    fi
    echo "ok: two builds of one commit give the same $(basename "$package"), $(sha256sum "$package" | cut -c1-16)"
}
