# Shared by the scripts that drive the real program on an X server, or as a client of the
# headless Wayland compositor that with-wayland starts (where WAYLAND_DISPLAY is set). Source it.

on_wayland() { [ -n "${WAYLAND_DISPLAY:-}" ]; }

# The tools whose output the scripts read, in the C locale whatever the program runs in: awk's
# numbers and ImageMagick's names of formats and pictures (Turkish, for one, takes "info:" for no
# format it knows).
awk() { LC_ALL=C command awk "$@"; }
convert() { LC_ALL=C command convert "$@"; }
import() { LC_ALL=C command import "$@"; }

# Prints how the program's visible main window is named to the window system once it is
# mapped: its X window id, found by its title ($window_title, a pattern, Kubolan unless set), or sway's
# criteria for the windows of the program's process ($pid).
program_window() {
    if on_wayland; then
        for _ in $(seq 200); do
            swaymsg "[pid=${pid:?}] focus" >/dev/null 2>&1 && { echo "[pid=$pid]"; return 0; }
            sleep 0.1
        done
        return 1
    fi
    # A window that closes while xdotool walks the tree ends its search with an X error, as Wine's
    # short-lived windows at start can; the search is made again until the window shows.
    local window deadline=$((SECONDS + 20))
    while [ "$SECONDS" -lt "$deadline" ]; do
        window=$(xdotool search --onlyvisible --name "^${window_title:-Kubolan}\$" 2>/dev/null | sed -n 1p || true)
        [ -n "$window" ] && { echo "$window"; return 0; }
        sleep 0.1
    done
    return 1
}

# Says what the X server shows of the windows titled as the program's, for a test that waited for
# one in vain: each one's map state, WM_STATE and parent, the window manager, and how long the
# display has been up.
describe_windows() {
    local window root parent state report=""
    if on_wayland; then
        echo "sway shows $(swaymsg -t get_tree 2>/dev/null | grep -c "\"pid\": ${pid:-0}," || true) windows of process ${pid:-?}"
        return
    fi
    root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
    for window in $(xdotool search --name "^${window_title:-Kubolan}\$" 2>/dev/null); do
        parent=$(xwininfo -id "$window" -tree 2>/dev/null | awk '/Parent window id:/ { print $4 }')
        report+="window $window: $(xwininfo -id "$window" 2>/dev/null | sed -n 's/.*Map State: //p'), "
        state=$(xprop -id "$window" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p')
        report+="WM_STATE ${state:-none}, "
        [ "$parent" = "$root" ] && report+="not framed; " || report+="framed by $parent; "
    done
    report+="window manager: $(wmctrl -m 2>/dev/null | sed -n 's/^Name: //p')"
    [ -n "${KUBOLAN_WM_PID:-}" ] && { kill -0 "$KUBOLAN_WM_PID" 2>/dev/null && report+=" (running)" || report+=" (ended)"; }
    [ -n "${KUBOLAN_DISPLAY_SINCE:-}" ] \
        && report+="; the display came up $(awk -v s="$KUBOLAN_DISPLAY_SINCE" -v n="$(date +%s.%N)" 'BEGIN { printf "%.1f", n - s }') s ago"
    echo "${report:-no window titled ${window_title:-Kubolan}}"
}

# Makes a window the active one and waits until it is, since keys go there.
activate_window() {
    local window=$1
    if on_wayland; then
        swaymsg "$window focus" >/dev/null || return 1
        sleep 0.3
        return 0
    fi
    for _ in $(seq 100); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] && break
        xdotool windowactivate "$window" 2>/dev/null || true
        sleep 0.1
    done
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] || return 1
    sleep 0.3
}

# Types keys, each as xdotool names it (Return, KP_Enter, alt+s, ctrl+alt+shift+s), into the active window.
type_keys() {
    local key modifier words=() held
    if ! on_wayland; then
        xdotool key --clearmodifiers "$@"
        return
    fi
    for key in "$@"; do
        held=()
        while [[ $key == *+* ]]; do
            modifier=${key%%+*}
            key=${key#*+}
            words+=(-M "$modifier")
            held=("$modifier" "${held[@]}")
        done
        words+=(-k "$key")
        for modifier in "${held[@]}"; do words+=(-m "$modifier"); done
    done
    wtype "${words[@]}"
}

# Takes the picture of the window, in its own pixels: with-wayland shows it at the output's top left.
take_picture() {
    if on_wayland; then
        grim -t png "$1"
    else
        import -window "$window" "$1"
    fi
}

# Asks the window to close as its close box does.
close_window() {
    if on_wayland; then
        swaymsg "$window kill" >/dev/null
    else
        wmctrl -c Kubolan
    fi
}
