# Shared by the tests that build one commit twice and compare what they pack. Source it where
# work and fail are set.

# Clones the committed sources twice, into folders of different names, and configures, builds
# and packs each a second after the other, into $work/first-package and $work/second-tree-package:
# build_twice SOURCE_DIR [CMAKE_ARGS...] -- [CPACK_ARGS...]
build_twice() {
    local source_dir=$1 tree build
    shift
    local configure=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        configure+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    for tree in first second-tree; do
        git clone -q "$source_dir" "$work/$tree"
        build=$work/$tree/build-$tree
        cmake -S "$work/$tree" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF "${configure[@]}" \
            >"$work/$tree.log" 2>&1 || { cat "$work/$tree.log" >&2; fail "the $tree tree does not configure"; }
        cmake --build "$build" -j"$(nproc)" >>"$work/$tree.log" 2>&1 \
            || { cat "$work/$tree.log" >&2; fail "the $tree tree does not build"; }
        (cd "$build" && cpack "$@" -B "$work/$tree-package" >>"$work/$tree.log" 2>&1) \
            || { cat "$work/$tree.log" >&2; fail "the $tree tree does not pack"; }
        sleep 1
    done
}

# Fails unless both builds packed the same bytes under this file name, showing what differs.
expect_same_package() {
    local package=$work/first-package/$1 other=$work/second-tree-package/$1
    if ! cmp -s "$package" "$other"; then
        command -v diffoscope >/dev/null && diffoscope "$package" "$other" >&2
        fail "two builds of one commit gave different $1 files"
    fi
    echo "ok: two builds of one commit give the same $1, $(sha256sum "$package" | cut -c1-16)"
}
