# For scenarios that drive the installed program by keystrokes. Sourcing this installs the build of $VORTA_PRESET into an
# empty folder and runs the scenario again there, on a display of its own, and as nobody when it was started by root.
set -euo pipefail

if [[ -z ${VORTA_SCENARIO_HOME:-} ]]; then
    root=$(realpath "$(dirname "$0")/../..")
    home=$(mktemp -d)
    trap 'rm -rf "$home"' EXIT
    cmake --install "$root/build/${VORTA_PRESET:-release}" --prefix "$home/Vereins Vorta" >/dev/null
    cp -r "$root/tests/scenarios" "$root/tests/samples" "$home"
    as_user=()
    if ((EUID == 0)); then
        chown -R nobody: "$home"
        as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    cd "$home"
    "${as_user[@]}" env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$home" LANG=C.UTF-8 VORTA_SCENARIO_HOME="$home" \
        xvfb-run -a -s '-screen 0 1280x800x24' "scenarios/$(basename "$0")"
    echo "$(basename "$0"): passed"
    exit
fi

folder="$HOME/Vereins Vorta"

fail() {
    echo "$(basename "$0"): $1 (in front: $(front_title))" >&2
    tail -n 20 "$folder/log/vorta.log" >&2 || true
    exit 1
}

# wait_for <what> <command>...
wait_for() {
    local deadline=$((SECONDS + 60))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        sleep 0.05
    done
}

front_title() { xdotool getactivewindow getwindowname 2>/dev/null || true; }
in_front() { [[ $(front_title) == *"$1"* ]]; }
has_ended() { ! kill -0 "$1" 2>/dev/null; }

# window <part of its title>: waits until it takes the keys.
window() { wait_for "the window \"$1\"" in_front "$1"; }
keys() { xdotool key --delay 30 "$@"; }
text() { xdotool type --delay 30 -- "$1"; }

start_program() {
    "$folder/Vorta2011" &
    program=$!
}

# From the main window, without a backup of the user's own.
end_program() {
    keys alt+F4
    window Bestätigen
    keys alt+n
    wait_for "the end of the program" has_ended "$program"
    wait "$program" || fail "the program ended with status $?"
}

trap 'kill -KILL $(jobs -p) 2>/dev/null || true' EXIT
openbox --startup "touch $HOME/desktop-is-up" >/dev/null 2>&1 &
wait_for "the window manager" test -e "$HOME/desktop-is-up"
