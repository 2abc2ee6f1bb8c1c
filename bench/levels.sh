#!/usr/bin/env bash
# Headless cost of every shipped story level:
#   bench/levels.sh [BUILD_DIR] [REPEATS]   (defaults build, 3)
# For each level: start-up to the first frame (a one-frame run timed from outside, exit included),
# the engine frame while the level is played (Play pressed on a profile that has answered the
# advertising consent, then 10 s of game time: the enemies walk their paths and, on levels where
# they shoot back, fire) and the peak resident set. The frame cost is the run's own --stats total of a 12 s run less that of a 2 s run,
# over the frames between them, so loading and the first frames cancel out; a level that ends
# sooner (its result screen stops game time) is marked "ended". Each figure is the best of REPEATS
# runs; on a shared machine pin them to one core (taskset -c N bench/levels.sh).
set -uo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
repeats="${2:-3}"
game="$build/longshot"
[[ -x "$game" ]] || { echo "no game at $game: build it first" >&2; exit 2; }
work="$(mktemp -d "${TMPDIR:-/tmp}/longshot-levels-XXXXXX")"
trap 'rm -rf "$work"' EXIT

# A returning player's profile: the advertising consent already answered.
printf '%s\n' "frame 2 call ConsentAllow Button Click" "after 1 frames quit" >"$work/consent.txt"
"$game" --headless --profile "$work/profile.db" --scene StoryOne_Levels --level 1 --script "$work/consent.txt" >/dev/null 2>&1 ||
    { echo "could not answer the consent on a fresh profile" >&2; exit 2; }
echo "frame 2 call Canvas/ObjectiveScreen/PlayButton Button Click" >"$work/play.txt"

# Prints the best of REPEATS runs: wall time (us), the engine's own total frame time (ms, from
# --stats), then that run's frames and seconds of game time (its "after N frames, S s of game time"
# line) and peak resident set (kB).
best_run() {
    local best="" start end t frames seconds total best_total="" best_out
    for ((i = 0; i < repeats; i++)); do
        start=$(date +%s%N)
        /usr/bin/time -f "%M" -o "$work/rss" "$game" --headless --stats --profile "$work/profile.db" "$@" >"$work/out" 2>&1
        end=$(date +%s%N)
        t=$(((end - start) / 1000))
        total=$(sed -n 's/.*frame stats over .*, \([0-9.]*\) ms in all.*/\1/p' "$work/out")
        [[ -z "$best" || $t -lt $best ]] && best=$t
        if [[ -z "$best_total" || "$(bc -l <<<"${total:-0} < $best_total")" == 1 ]]; then
            best_total=${total:-0}
            best_out=$(cat "$work/out")
        fi
    done
    read -r frames seconds < <(sed -n 's/^after \([0-9]*\) frames, \([0-9.]*\) s of game time.*/\1 \2/p' <<<"$best_out")
    echo "$best $best_total ${frames:-0} ${seconds:-0} $(tail -1 "$work/rss")"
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
        read -r startup _ frames _ _ < <(best_run "${args[@]}" --frames 1)
        if [[ "$frames" != 1 ]]; then
            printf '%-18s %5s  does not start\n' "$scene" "$level"
            continue
        fi
        read -r _ short short_frames _ _ < <(best_run "${args[@]}" --script "$work/play.txt" --seconds 2)
        read -r _ long long_frames seconds rss < <(best_run "${args[@]}" --script "$work/play.txt" --seconds 12)
        note=""
        [[ "$(bc -l <<<"$seconds < 11.9")" == 1 ]] && note="ended after $seconds s"
        printf '%-18s %5s %11.1f %9.1f %7.1f %s\n' "$scene" "$level" "$(bc -l <<<"$startup / 1000")" \
            "$(bc -l <<<"($long - $short) * 1000 / ($long_frames - $short_frames)")" "$(bc -l <<<"$rss / 1024")" "$note"
    done
done | sort -k1,1 -k2,2n
