#!/usr/bin/env bash
# Plays the desktop game in a virtual display (1280x720 unless a shot names another) on mesa's
# software renderer and takes screenshots at fixed frames (a screenshot run steps 1/30 s a frame,
# so frame N is the same moment on any machine). Fails when a run exits non-zero, logs an error,
# or leaves a blank picture.
#   scripts/screenshots.sh [BUILD_DIR [OUT_DIR]]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
out=${2:-$build/screenshots}
mkdir -p "$out"
for tool in "$build/longshot" "$build/pngcheck"; do
  [[ -x $tool ]] || { echo "screenshots: $tool is missing (build with -DLONGSHOT_DESKTOP=ON)" >&2; exit 1; }
done
command -v xvfb-run >/dev/null || { echo "screenshots: xvfb-run is missing (scripts/deps.sh --ci)" >&2; exit 1; }

export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# name, frames, program, an optional screen=WxH (the virtual display's size, default 1280x720;
# with --fullscreen the window fills it) and extra flags. The start-up waits 3 s (frame 90) before loading the
# menus: frame 60 is the waiting screen, 92 the progress ring part-way, 120 the menus ("consent":
# with the first run's consent dialog).
# The menu screens are reached by scripts pressing their buttons from 3.5 s on. "story-play" is a
# new player's first mission, at the first start's quality 0 with the controls reminder; the other
# play views are of a player who has seen it and plays at the settings' middle quality (3), one at
# the highest (5). The scoped views aim at a character's head (scripts/shots/scope-*.txt) and print
# its distance and size measured in the scene. "story-explosion" and "story-pane-break" are held in
# slow motion through the scope: a gas bottle going up beside a thug, a round breaking a window.
# "story-fight-back-4x3" is the fight-back view full screen on a 4:3 display.
seen="--pref ControlsPromptShown=float:3 --pref Quality=int:3"
shots=(
  "startup 60 longshot"
  "loading 92 longshot"
  "menus 120 longshot"
  "consent 120 longshot"
  "menu-levels 110 longshot --script scripts/shots/menu-levels.txt"
  "menu-story-one 130 longshot --script scripts/shots/menu-story-one.txt"
  "menu-snipers 120 longshot --script scripts/shots/menu-snipers.txt"
  "menu-skins 120 longshot --script scripts/shots/menu-skins.txt"
  "menu-need-cash 120 longshot --script scripts/shots/menu-need-cash.txt"
  "menu-free-coins 110 longshot --script scripts/shots/menu-free-coins.txt"
  "menu-name 170 longshot --script scripts/shots/menu-name.txt"
  "menu-privacy 110 longshot --script scripts/shots/menu-privacy.txt"
  "menu-settings 110 longshot --script scripts/shots/menu-settings.txt"
  "story-objective 10 longshot --scene StoryOne_Levels --level 1"
  "story-play 20 longshot --scene StoryOne_Levels --level 1 --script scripts/shots/press-play.txt"
  "story-fight-back 153 longshot --scene StoryOne_Levels --level 3 $seen --script scripts/shots/fight-back.txt"
  "scope-150m-mid 90 longshot --scene StoryOne_Levels --level 9 $seen --script scripts/shots/scope-150-mid.txt"
  "scope-150m-full 90 longshot --scene StoryOne_Levels --level 9 $seen --script scripts/shots/scope-150-full.txt"
  "scope-300m-mid 90 longshot --scene StoryOne_Levels --level 23 $seen --script scripts/shots/scope-300-mid.txt"
  "scope-300m-full 90 longshot --scene StoryOne_Levels --level 23 $seen --script scripts/shots/scope-300-full.txt"
  "scope-300m-full-rifle-4 90 longshot --scene StoryOne_Levels --level 23 $seen --pref CurrentlySelectedPlayer=int:4 --script scripts/shots/scope-300-full.txt"
  "story-bullet-camera 100 longshot --scene StoryOne_Levels --level 1 $seen --script scripts/shots/kill-shot.txt"
  "story-kill-camera 200 longshot --scene StoryOne_Levels --level 1 $seen --script scripts/shots/kill-shot.txt"
  "story-explosion 90 longshot --scene StoryOne_Levels --level 6 $seen --script scripts/shots/explosion.txt"
  "story-pane-break 120 longshot --scene StoryOne_Levels --level 4 $seen --script scripts/shots/pane-break.txt"
  "story-one-play 20 longshot --scene StoryOne_Levels --level 1 $seen --script scripts/shots/press-play.txt"
  "story-two-play 20 longshot --scene StoryTwo_Levels --level 1 $seen --script scripts/shots/press-play.txt"
  "story-three-play 20 longshot --scene StoryThree_Levels --level 1 $seen --script scripts/shots/press-play.txt"
  "survival-play 20 longshot --scene Survival $seen --script scripts/shots/press-play.txt"
  "pvp-play 20 longshot --scene PVP $seen --script scripts/shots/press-play.txt"
  "story-dusk 20 longshot --scene StoryTwo_Levels --level 7 $seen --script scripts/shots/press-play.txt"
  "story-night 20 longshot --scene StoryOne_Levels --level 14 $seen --script scripts/shots/press-play.txt"
  "story-night-quality-5 20 longshot --scene StoryOne_Levels --level 14 $seen --pref Quality=int:5 --script scripts/shots/press-play.txt"
  "story-fight-back-4x3 153 longshot screen=1024x768 --fullscreen --scene StoryOne_Levels --level 3 $seen --script scripts/shots/fight-back.txt"
)
[[ -x $build/longshot_render_demo ]] && shots+=("render-demo 30 longshot_render_demo --touch")

# One shot: its picture, its log, and a line per problem on stderr; exits non-zero on any.
take() {
  local name frames program extra screen=1280x720
  read -r name frames program extra <<<"$1"
  if [[ $extra == screen=* ]]; then
    read -r screen extra <<<"$extra"
    screen=${screen#screen=}
  fi
  local log="$out/$name.log"
  # A fresh profile each time, so every run is a first start; all but "consent" of a player who
  # has answered the privacy question (its dialog would cover the start-up screens too).
  local answered="--pref GDPRValue=int:2"
  [[ $program != longshot || $name == consent ]] && answered=
  # shellcheck disable=SC2086 # the flags are words
  if ! xvfb-run -a -s "-screen 0 ${screen}x24" "$build/$program" --window --profile "$scratch/$name.db" \
      --screenshot "$out/$name.png" --frames "$frames" --stats $answered ${extra:-} >"$log" 2>&1; then
    echo "screenshots: $name: the game exited with an error" >&2
    cat "$log" >&2
    return 1
  fi
  local status=0
  if grep -q '^\[error\]' "$log"; then
    echo "screenshots: $name: the game logged errors" >&2
    grep '^\[error\]' "$log" >&2
    status=1
  fi
  grep -E 'frame stats|\] aim: ' "$log" | sed -e 's/^\[info\] //' -e "s/^/screenshots: $name: /" || true
  "$build/pngcheck" "$out/$name.png" || status=1
  return $status
}

# A few runs at a time: each is one process on the software renderer, mostly waiting on its own
# frames (SCREENSHOT_JOBS, default 3).
jobs=${SCREENSHOT_JOBS:-3}
failed=0
running=0
for shot in "${shots[@]}"; do
  if ((running >= jobs)); then
    wait -n || failed=1
    running=$((running - 1))
  fi
  take "$shot" &
  running=$((running + 1))
done
while ((running > 0)); do
  wait -n || failed=1
  running=$((running - 1))
done
exit $failed
