#!/usr/bin/env bash
# Headless cost of every shipped story level, timed from outside:
#   bench/levels.sh [BUILD_DIR] [REPEATS]   (defaults build, 3)
# For each level: start-up to the first frame (a one-frame run, exit included), the frame cost
# while the level is played (Play pressed, then 18 s of game time: the enemies walk their paths
# and, on levels where they shoot back, fire) and the peak resident set. The frame cost is the
# difference between a 20 s and a 2 s run divided by the frames between them, so loading and exit
# cancel out; a level that ends sooner (its result screen stops game time) is marked "ended".
# Each figure is the best of REPEATS runs; on a shared machine pin them to one core
# (taskset -c N bench/levels.sh).
set -uo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
repeats="${2:-3}"
game="$build/longshot"
[[ -x "$game" ]] || { echo "no game at $game: build it first" >&2; exit 2; }
work="$(mktemp -d "${TMPDIR:-/tmp}/longshot-levels-XXXXXX")"
trap 'rm -rf "$work"' EXIT

echo "frame 2 call Canvas/ObjectiveScreen/PlayButton Button Click" >"$work/play.txt"
# The profile exists before the first timed run, as it does for a returning player.
"$game" --headless --profile "$work/profile.db" --frames 1 >/dev/null 2>&1

# Prints the best wall time (us) of REPEATS runs, the run's frames and seconds of game time (from
# its "after N frames, S s of game time" line) and its peak resident set (kB).
best_run() {
    local best="" start end t frames seconds
    for ((i = 0; i < repeats; i++)); do
        start=$(date +%s%N)
        /usr/bin/time -f "%M" -o "$work/rss" "$game" --headless --profile "$work/profile.db" "$@" >"$work/out" 2>&1
        end=$(date +%s%N)
        t=$(((end - start) / 1000))
        [[ -z "$best" || $t -lt $best ]] && best=$t
    done
    read -r frames seconds < <(sed -n 's/^after \([0-9]*\) frames, \([0-9.]*\) s of game time.*/\1 \2/p' "$work/out")
    echo "$best ${frames:-0} ${seconds:-0} $(tail -1 "$work/rss")"
}

scene_of=([1]=StoryOne_Levels [2]=StoryTwo_Levels [3]=StoryThree_Levels)
printf '%-18s %5s %11s %9s %7s\n' scene level startup_ms frame_us rss_mb
for dir in "$root"/content/resources/Map\ */Missions; do
    map=${dir%/Missions}
    map=${map##*Map }
    scene=${scene_of[$map]:-}
    [[ -n "$scene" ]] || continue
    for file in "$dir"/Level\ \(*\).json; do
        level=${file##*(}
        level=${level%).json}
        args=(--scene "$scene" --level "$level")
        read -r startup frames _ _ < <(best_run "${args[@]}" --frames 1)
        if [[ "$frames" != 1 ]]; then
            printf '%-18s %5s  does not start\n' "$scene" "$level"
            continue
        fi
        read -r short short_frames _ _ < <(best_run "${args[@]}" --script "$work/play.txt" --seconds 2)
        read -r long long_frames seconds rss < <(best_run "${args[@]}" --script "$work/play.txt" --seconds 20)
        note=""
        [[ "$(bc -l <<<"$seconds < 19.9")" == 1 ]] && note="ended after $seconds s"
        printf '%-18s %5s %11.1f %9.1f %7.1f %s\n' "$scene" "$level" "$(bc -l <<<"$startup / 1000")" \
            "$(bc -l <<<"($long - $short) / ($long_frames - $short_frames)")" "$(bc -l <<<"$rss / 1024")" "$note"
    done
done | sort -k1,1 -k2,2n
