# Shared by the scripts that drive the real program on an X server. Source it.

# Prints the id of the program's visible main window once it is mapped.
program_window() {
    timeout 20 xdotool search --sync --onlyvisible --name '^Kubolan$' | sed -n 1p
}

# Makes a window the active one and waits until it is, since keys go there.
activate_window() {
    local window=$1
    for _ in $(seq 100); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] && break
        xdotool windowactivate "$window" 2>/dev/null || true
        sleep 0.1
    done
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] || return 1
    sleep 0.3
}
