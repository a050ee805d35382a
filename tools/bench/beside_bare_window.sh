#!/usr/bin/env bash
# Measures the real game beside a bare SDL window of the same size, on a desktop of its own: the time to the first
# frame, the peak memory of a walk through menu, roadmap, story and room, and the CPU used while minimised.
#     beside_bare_window.sh [FOLDER_OF_THE_PROGRAMS]
set -euo pipefail
export LC_ALL=C

programs=${1:-$(dirname "$0")/../../build/release}
starts=7
minimised_seconds=10
# The window that the game chooses on a desktop of 1920x1080.
width=540
height=960

home=$(mktemp -d)
log=$home/output
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$home"' EXIT

fail() {
    cat "$log"
    echo "FAILED: $*"
    exit 1
}

microseconds() { echo "${EPOCHREALTIME/./}"; }
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
peak_mib() { awk '/^VmHWM/ { print int($2 / 1024) }' "/proc/$process/status"; }
cpu_nanoseconds() { cat "/proc/$process"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f", sum }'; }

# report NAME FIGURE LIMIT
report() {
    awk "BEGIN { printf \"%-40s %8.2f   at most $3: %s\\n\", \"$1\", $2, ($2 <= $3) ? \"met\" : \"MISSED\" }"
}

# until_logged TEXT [GESTURE...] reads on from where the last call stopped.
until_logged() {
    local deadline=$((SECONDS + 60)) line
    while ((SECONDS < deadline)); do
        while read -r -u "$reader" line; do
            [[ $line == *"$1"* ]] && return
        done
        kill -0 "$process" 2>/dev/null || fail "the program ended before it logged '$1'"
        "${@:2}"
        sleep 0.005
    done
    fail "the program never logged '$1'"
}

# Sets `process`, and `first_frame` in milliseconds.
start() {
    : >"$log"
    exec {reader}<"$log"
    local begin
    begin=$(microseconds)
    "$@" &>>"$log" &
    process=$!
    until_logged "The first frame is on screen"
    first_frame=$((($(microseconds) - begin) / 1000))
}

stop() { kill "$process" && wait "$process"; }

# Points are in canvas units, with the advert banner showing.
click() {
    xdotool mousemove --window "$window" $(($1 * width / 1080)) $(($2 * height / 1920)) click 1
    sleep 0.1
}

arrive_by() {
    until_logged "CLOUD IN" click "$@"
    until_logged "CLOUD OUT"
}

read_story() { until_logged "info: Close Popup NARRATIVE" click 540 1510; }

walk() {
    until_logged "CLOUD OUT"
    arrive_by 540 1630 # Play
    read_story
    arrive_by 540 800 # the workshop
    read_story
    for _ in {1..30}; do click 540 1000; done
    click 160 1660 # the prop shop
    sleep 1
    arrive_by 100 100 # back
    arrive_by 540 800
    sleep 1
}

mkfifo "$home/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$home/display" &>/dev/null &
read -r number <"$home/display"
export DISPLAY=:$number XDG_DATA_HOME=$home ALSOFT_DRIVERS=null
unset WAYLAND_DISPLAY RERUDAR_CLOUD_FOLDER
"$programs/playtest" --data "$home/Quorbel/Rerudar" - <<<'put YoungMode {"Age":30}'

bare_starts=()
game_starts=()
for ((run = 0; run < starts; ++run)); do
    start "$programs/bare_window" $width $height
    bare_starts+=("$first_frame")
    sleep 0.5
    bare_peak=$(peak_mib)
    stop
    start "$programs/rerudar"
    game_starts+=("$first_frame")
    stop
done

start "$programs/rerudar"
window=$(xdotool search --onlyvisible --name '^Rerudar$')
walk
game_peak=$(peak_mib)

# With no window manager, unmapping is what minimising comes to.
xdotool windowunmap --sync "$window"
sleep 1
cpu_before=$(cpu_nanoseconds)
sleep $minimised_seconds
cpu_used=$(($(cpu_nanoseconds) - cpu_before))
stop

echo "Load average $(cut -d' ' -f1 /proc/loadavg) on $(nproc) cores"
echo "First frame, ms: the game ${game_starts[*]}; bare ${bare_starts[*]}"
echo "Peak memory, MiB: the game $game_peak; bare $bare_peak"
report "first frame, times the bare window's" "$(median "${game_starts[@]}") / $(median "${bare_starts[@]}")" 2
report "peak memory beyond it, MiB" $((game_peak - bare_peak)) 120
report "CPU while minimised, % of a core" "$cpu_used / $minimised_seconds / 1e7" 1
