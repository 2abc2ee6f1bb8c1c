#!/usr/bin/env bash
# Kills the first start of the game at random moments and checks that the next start leaves a
# whole first-run profile: scripts/kill-trial.sh [RUNS] [BUILD_DIR] (defaults 300, build).
# Each run starts the headless game on a new profile, sends SIGKILL after a random delay within
# the time a start takes to reach its first frame, then starts it again and checks every
# first-run value (tests/app/scripts/first_run_profile.txt). Profiles left incomplete are kept
# under the work directory it prints; the exit status is 1 when there is any.
set -uo pipefail

runs="${1:-300}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${2:-$root/build}"
game="$build/longshot"
check="$root/tests/app/scripts/first_run_profile.txt"
[[ -x "$game" ]] || { echo "no game at $game: build it first" >&2; exit 2; }
work="$(mktemp -d "${TMPDIR:-/tmp}/longshot-kill-trial-XXXXXX")"

now_ms() { date +%s%3N; }

# How long a start takes to reach its first frame, writing the first-run profile on the way.
start=$(now_ms)
"$game" --headless --profile "$work/timing/profile.db" --frames 1 >/dev/null 2>&1
window=$(($(now_ms) - start))
rm -rf "$work/timing"
echo "kill trial: $runs runs, kills within ${window} ms of the start, in $work"

incomplete=0 before=0 # kills that came before the first-run write was saved
for ((run = 1; run <= runs; run++)); do
    profile="$work/$run/profile.db"
    delay_ms=$((RANDOM % (window + 1)))
    "$game" --headless --profile "$profile" --seconds 10 >/dev/null 2>&1 &
    pid=$!
    sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    mkdir -p "$work/$run"
    if "$game" --headless --profile "$profile" --script "$check" >"$work/$run/restart.txt" 2>&1; then
        # The restart writes the first-run profile itself when the kill came before its commit.
        grep -q 'first-run profile written' "$work/$run/restart.txt" && before=$((before + 1))
        rm -rf "${work:?}/$run"
    else
        incomplete=$((incomplete + 1))
        echo "run $run (killed after $delay_ms ms): profile incomplete, see $work/$run/restart.txt"
    fi
done

echo "kill trial: $runs runs ($before killed before the first-run profile was saved, the rest after):" \
    "$incomplete incomplete profiles"
[[ $incomplete -eq 0 ]] && rm -rf "$work"
[[ $incomplete -eq 0 ]]
