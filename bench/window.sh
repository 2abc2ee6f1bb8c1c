#!/usr/bin/env bash
# Frame cost of one level in the window under Xvfb (1280x720, mesa's software renderer):
#   bench/window.sh [-b BUILD_DIR] [-f FRAMES] [-s SKIP] [-r REPEATS] [-l SCENE:LEVEL] PRESET...
#   (defaults build, 400 frames, 60 skipped, 1 repeat, StoryOne_Levels:21)
# Each run presses Play on a profile that has answered the advertising consent and steps a fixed
# 1/30 s a frame (a screenshot run, so frame N is the same moment every time); the first SKIP
# frames (loading, first-use shader builds) are left out. Runs of the presets are interleaved,
# REPEATS rounds of them, so a change in the machine's load touches all alike. One line a run:
# the level, wall mean and p95, the process's CPU time per frame (every thread) and the main
# thread's (where the software renderer bins the whole frame before its threads shade it), draw
# calls, the triangles the cameras and the sun's pass send a frame, the load average.
# LP_NUM_THREADS from the environment reaches the renderer (unset: one thread per core).
set -uo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build" frames=400 skip=60 repeats=1 level="StoryOne_Levels:21"
while getopts "b:f:s:r:l:" opt; do
    case $opt in
    b) build=$OPTARG ;;
    f) frames=$OPTARG ;;
    s) skip=$OPTARG ;;
    r) repeats=$OPTARG ;;
    l) level=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
(($# > 0)) || { echo "usage: bench/window.sh [-b BUILD] [-f FRAMES] [-s SKIP] [-r REPEATS] [-l SCENE:LEVEL] PRESET..." >&2; exit 2; }
game="$build/longshot"
[[ -x "$game" ]] || { echo "no game at $game: build it first" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (scripts/deps.sh --ci)" >&2; exit 2; }
work="$(mktemp -d "${TMPDIR:-/tmp}/longshot-window-XXXXXX")"
trap 'rm -rf "$work"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
echo "frame 2 call Canvas/ObjectiveScreen/PlayButton Button Click" >"$work/play.txt"

for ((round = 0; round < repeats; round++)); do
    for preset in "$@"; do
        rm -f "$work/profile.db"
        xvfb-run -a -s "-screen 0 1280x720x24" "$game" --window --profile "$work/profile.db" --pref GDPRValue=int:2 \
            --pref "Quality=int:$preset" --scene "${level%%:*}" --level "${level##*:}" --script "$work/play.txt" \
            --screenshot "$work/shot.png" --frames "$frames" --stats-skip "$skip" >"$work/out" 2>&1 ||
            { echo "preset $preset: the game failed" >&2; cat "$work/out" >&2; exit 1; }
        line=$(grep 'frame stats' "$work/out")
        read -r load _ </proc/loadavg
        # (a build from before the triangles were counted gives "-" for them)
        triangles=$(sed -nE "s/.* ([0-9]+) triangles per frame in the cameras, ([0-9]+) in the sun.*/\1 \2/p" <<<"$line")
        sed -E "s/.*frame ([0-9.]+) ms mean, ([0-9.]+) ms p95.*CPU ([0-9.]+) ms per frame \(([0-9.]+) ms on the main thread\); ([0-9.]+) draw calls.*/\1 \2 \3 \4 \5 ${triangles:-- -}/" \
            <<<"$line" | { read -r mean p95 cpu main calls cameras sun
            printf '%s  preset %s  threads %s  frame %s ms mean  %s ms p95  CPU %s ms/frame  main thread %s ms/frame  %s draw calls  triangles %s + %s sun  load %s\n' \
                "$level" "$preset" "${LP_NUM_THREADS:-all}" "$mean" "$p95" "$cpu" "$main" "$calls" "$cameras" "$sun" "$load"; }
    done
done
