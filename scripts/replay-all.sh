#!/usr/bin/env bash
# Records every shipped level played by the automatic player to a win and to a loss, then replays
# each recording headless, checking its state every game second:
# scripts/replay-all.sh [BUILD_DIR] (default build). Prints one line per replay and a total; the
# exit status is 1 when a level was not won or lost, or a replay differed from its recording.
set -uo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
game="$build/longshot"
[[ -x "$game" ]] || { echo "no game at $game: build it first" >&2; exit 2; }
work="$(mktemp -d "${TMPDIR:-/tmp}/longshot-replays-XXXXXX")"
trap 'rm -rf "$work"' EXIT

# The shipped levels, as the automatic player names them ("StoryOne_Levels level 3", "Survival").
mapfile -t levels < <("$game" --autoplay win --all 2>/dev/null | sed -n 's/^\([A-Za-z_]*\)\( level \([0-9]*\)\)\{0,1\} (win):.*/\1 \3/p')
[[ ${#levels[@]} -gt 0 ]] || { echo "no levels listed by --autoplay win --all" >&2; exit 2; }

failed=0 replays=0 checks=0
start=$(date +%s%N)
for entry in "${levels[@]}"; do
    read -r scene level <<<"$entry"
    for goal in win lose; do
        rec="$work/$scene-${level:-0}-$goal.rec"
        args=(--scene "$scene")
        [[ -n "$level" ]] && args+=(--level "$level")
        if ! "$game" --autoplay "$goal" "${args[@]}" --record "$rec" >"$work/play.txt" 2>&1; then
            echo "FAILED to $goal: $(tail -1 "$work/play.txt")"
            failed=$((failed + 1))
            continue
        fi
        replays=$((replays + 1))
        if out=$("$game" --replay "$rec" 2>&1); then
            n=$(sed -n 's/.*all \([0-9]*\) state checks matched.*/\1/p' <<<"$out" | tail -1)
            checks=$((checks + ${n:-0}))
            echo "$scene ${level:+level $level }($goal): $(tail -1 <<<"$out" | sed "s/^replayed [^:]*: //")"
        else
            echo "DIFFERS $scene ${level:+level $level }($goal): $out"
            failed=$((failed + 1))
        fi
    done
done
ms=$((($(date +%s%N) - start) / 1000000))
printf '%d recordings replayed, %d state checks matched, %d failed, in %d.%03d s\n' "$replays" "$checks" "$failed" $((ms / 1000)) $((ms % 1000))
[[ $failed -eq 0 ]]
