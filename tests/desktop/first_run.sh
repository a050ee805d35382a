#!/usr/bin/env bash
# Plays the real game on a desktop of its own: gives an age, opens the settings, sees a second copy refused, closes the
# window, and finds the age saved. Each gesture is repeated until the log shows its effect, so the speed of the machine
# does not matter.
#     first_run.sh FOLDER_OF_THE_PROGRAMS
set -euo pipefail

programs=$1
home=$(mktemp -d)
log=$home/output
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait; rm -rf "$home"' EXIT

fail() {
    cat "$log"
    echo "FAILED: $*"
    exit 1
}

# until_logged TEXT [GESTURE...]
until_logged() {
    local deadline=$((SECONDS + 120))
    until grep -qF "$1" "$log"; do
        kill -0 "$game" 2>/dev/null || fail "the game ended before it logged '$1'"
        ((SECONDS < deadline)) || fail "the game never logged '$1'"
        "${@:2}"
        sleep 0.2
    done
}

# Points are in canvas units.
move() { xdotool mousemove --window "$window" $(($1 * WIDTH / 1080)) $(($2 * HEIGHT / 1920)); }
click() { move "$1" "$2" && xdotool click 1; }

give_age() {
    move 540 1300
    xdotool mousedown 1
    for y in 1200 1100 1000 900; do
        move 540 $y
        sleep 0.05
    done
    xdotool mouseup 1
    click 540 1600
}

mkfifo "$home/display"
Xvfb -displayfd 3 -screen 0 800x720x24 -nolisten tcp -noreset 3>"$home/display" &>/dev/null &
started+=($!)
read -r number <"$home/display"
export DISPLAY=:$number
unset WAYLAND_DISPLAY RERUDAR_CLOUD_FOLDER

touch "$log"
XDG_DATA_HOME=$home ALSOFT_DRIVERS=null "$programs/rerudar" &>"$log" &
game=$!
started+=("$game")

until_logged AppStateAgeSelector
window=$(xdotool search --onlyvisible --name '^Rerudar$')
eval "$(xdotool getwindowgeometry --shell "$window")"
until_logged AppStateAdvertServiceInitialization give_age
until_logged "CLOUD OUT"
until_logged "Await Close Popup SETTING" click 986 98

# Whoever starts it from an icon sees no log, so the refusal comes in a box.
XDG_DATA_HOME=$home "$programs/rerudar" &>>"$log" &
second=$!
started+=("$second")
until_logged "already running"
sleep 1
kill -0 "$second" 2>/dev/null || fail "the second copy showed no message"
# Its button is a little above the middle of the screen.
deadline=$((SECONDS + 30))
while kill -0 "$second" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "the message could not be answered"
    xdotool mousemove 400 312 click 1
    sleep 0.2
done
! wait "$second" || fail "the second copy reported success"

"$programs/close_window" "$window"
wait "$game" || fail "the game ended with status $?"
! grep -q "Unhandled exception" "$log" || fail "an exception went unhandled"

saved=$("$programs/playtest" --data "$home/Quorbel/Rerudar" - <<<"get YoungMode")
[[ $saved =~ ^\{\"Age\":[1-9][0-9]?\}$ ]] || fail "the saved age is '$saved'"
