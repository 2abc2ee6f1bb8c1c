#!/usr/bin/env bash
# Restarts a mission many times in one headless process and watches its memory:
# scripts/soak.sh [MISSIONS] [BUILD_DIR] [MAX_GROWTH_KB] (defaults 1000, build, 1024).
# Each mission presses Play, looks around, fires, then Retry reloads the scene. The resident set
# is read from /proc at every tenth of the run; after the first tenth (content loaded, caches
# warm) it may grow by at most MAX_GROWTH_KB, else the exit status is 1.
set -uo pipefail

missions="${1:-1000}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${2:-$root/build}"
bound_kb="${3:-1024}"
game="$build/longshot"
[[ -x "$game" ]] || { echo "no game at $game: build it first" >&2; exit 2; }
work="$(mktemp -d "${TMPDIR:-/tmp}/longshot-soak-XXXXXX")"
trap 'rm -rf "$work"' EXIT

# One mission: Play, look, fire, retry (the scene loads again at the end of that frame).
{
    echo "# $missions missions restarted in one process"
    echo "frame 2 call Canvas/ObjectiveScreen/PlayButton Button Click"
    for ((m = 1; m <= missions; m++)); do
        echo "after 5 frames axis \"Mouse X\" 0.5"
        echo "after 10 frames axis \"Mouse X\" 0"
        echo "after 5 frames press Fire1"
        echo "after 20 frames call GameStateManager GameStateManager RetryButton"
        echo "after 3 frames call Canvas/ObjectiveScreen/PlayButton Button Click"
    done
} >"$work/soak.txt"

: >"$work/run.txt"
"$game" --headless --profile "$work/profile.db" --scene StoryOne_Levels --level 1 --script "$work/soak.txt" \
    >"$work/run.txt" 2>&1 &
pid=$!

# The resident set (kB) each time another tenth of the missions has started.
declare -a rss
step=$((missions / 10 > 0 ? missions / 10 : 1))
next=$step
while kill -0 "$pid" 2>/dev/null; do
    started=$(grep -c "scene 'StoryOne_Levels' loaded" "$work/run.txt")
    if ((started - 1 >= next)); then
        # The run may end between the count and the read: no sample then, rather than an empty one.
        kb=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null)
        [[ -n "$kb" ]] && rss+=("$next $kb")
        next=$((next + step))
    fi
    sleep 0.2
done
wait "$pid"
status=$?
peak=$(grep -c "scene 'StoryOne_Levels' loaded" "$work/run.txt")

echo "soak: $((peak - 1)) restarts, run exited with $status"
for entry in "${rss[@]}"; do
    read -r n kb <<<"$entry"
    echo "  after $n missions: $kb kB resident"
done
if ((${#rss[@]} < 2)); then
    echo "soak: too few samples (the run ended early?)"
    tail -5 "$work/run.txt"
    exit 1
fi
read -r _ first <<<"${rss[0]}"
read -r _ last <<<"${rss[${#rss[@]} - 1]}"
growth=$((last - first))
echo "soak: growth after the first tenth $growth kB (bound $bound_kb kB), $((growth * 1024 / (missions - step))) bytes per mission"
[[ $status -eq 0 && $growth -le $bound_kb ]] || { tail -5 "$work/run.txt"; exit 1; }
