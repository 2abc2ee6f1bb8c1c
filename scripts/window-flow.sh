#!/usr/bin/env bash
# Plays the menus' main flow in the desktop window the way a player does, with the mouse (or, with
# --touch, through the on-screen touch controls, the mouse acting as a finger), under a virtual
# 1280x720 display driven by xdotool:
#   session 1, a new player: the consent dialog -> main menu (Play by the keys) -> story one ->
#     level 1 won with one head shot through the full zoom (the view is turned onto the gunman by
#     the scenario step `aim`, the rest is the mouse and keys) -> Next -> level 2 -> pause -> main menu -> story
#     one's level list -> back -> Quit;
#   between the sessions the profile gets the cash and progress of further wins (written, so the
#     flow stays short);
#   session 2: snipers -> buy and select rifle 2 -> play level 1 with it -> a new name -> survival
#     -> PVP.
# Screenshots of each step land in OUT_DIR; the script fails when the game logs an error, a scene
# does not load in time, or the profile does not hold what the flow leaves. It takes about 100 s
# (much of it the flow's own pauses between clicks), so CI does not run it.
#   scripts/window-flow.sh [--touch] [BUILD_DIR [OUT_DIR]]
set -euo pipefail
cd "$(dirname "$0")/.."

touch_flag=()
if [[ "${1:-}" == "--touch" ]]; then
  touch_flag=(--touch)
  shift
fi
build=${1:-build}
out=${2:-$build/window-flow${touch_flag:+-touch}}
mkdir -p "$out"
for tool in xdotool Xvfb import; do
  command -v "$tool" >/dev/null || { echo "window-flow: $tool is missing" >&2; exit 1; }
done

export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
scratch=$(mktemp -d)
profile=$scratch/profile.db
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
game=
cleanup() {
  [[ -n $game ]] && kill "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
export DISPLAY=$display
sleep 1

log=
fail() {
  echo "window-flow: $*" >&2
  [[ -n $log ]] && tail -20 "$log" >&2
  exit 1
}
start_game() { # session name [flags]
  log=$out/$1.log
  shift
  # No advertisements in the flow's way (the countdown panels still show, briefly).
  "$build/longshot" --window --profile "$profile" --setting adFillRate=0 "${touch_flag[@]}" "$@" >"$log" 2>&1 &
  game=$!
}
# Waits until the log holds PATTERN at least COUNT times (software rendering is slow: be patient).
wait_log() { # pattern count timeout
  local waited=0
  until [[ $(grep -c -- "$1" "$log" || true) -ge $2 ]]; do
    sleep 0.5
    waited=$((waited + 1))
    ((waited < $3 * 2)) || fail "waited $3 s for '$1' (x$2)"
  done
  sleep 1
}
click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-1}"; }
drag() { # x y0 y1: press, move down in steps, release
  xdotool mousemove "$1" "$2" mousedown 1
  for ((y = $2; y <= $3; y += 20)); do xdotool mousemove "$1" "$y"; sleep 0.03; done
  xdotool mouseup 1
}
shot() { import -window root "$out/$1.png"; }
check_profile() { # scenario lines to check against the saved profile
  local script=$scratch/check.txt
  { for line in "$@"; do echo "frame 1 expect pref $line"; done; } >"$script"
  "$build/longshot" --headless --profile "$profile" --script "$script" >"$scratch/check.log" 2>&1 ||
    { cat "$scratch/check.log" >&2; fail "the profile does not hold what the flow leaves"; }
}
set_profile() {
  local script=$scratch/set.txt
  { for line in "$@"; do echo "frame 1 pref $line"; done; } >"$script"
  "$build/longshot" --headless --profile "$profile" --script "$script" >/dev/null 2>&1 || fail "could not write the profile"
}
play_level_one() { # the objective screen is up: play, steady, zoom, one shot at the gunman
  click 640 526 0.8
  xdotool keydown Shift_L
  drag 100 297 660 # the zoom slider's handle, pulled past the end of its track: full zoom
  # The session's script turns the view onto the gunman's head once the scope is at full zoom
  # (where he stands is the level's, not the flow's) and logs it.
  wait_log "aim: Gunman's head" 1 120
  if [[ ${#touch_flag[@]} -gt 0 ]]; then click 1147 560 0.3; else click 700 300 0.3; fi
  shot level1-shot
}
leave_mission() { # pause, then the pause screen's main-menu button
  click 1226 52
  shot "$1"
  click 640 420
}

# --- Session 1: a new player -------------------------------------------------------------------
# The look onto level 1's gunman is the scenario step `aim` (scripts/shots aim the same way);
# --seconds keeps the game running once the script is done.
aim=$scratch/aim.txt
printf '%s\n' "frame 1 wait until text ZoomLevel \"10.0×\" timeout 900" "after 1 frames aim Gunman timeout 120" >"$aim"
start_game session1 --script "$aim" --seconds 1000000
wait_log "scene 'Menus' loaded" 1 60
shot 00-consent
click 493 506 # Don't allow: asked on the first run only
shot 01-main-menu
# The keys start on the screen's main control: Down, Return is Play (not the name at the top left).
xdotool mousemove 640 700
xdotool key Down
sleep 0.5
shot 01-main-menu-keys
xdotool key Return
sleep 1
shot 02-campaigns
click 173 413 # Story One
shot 03-story-one
click 1080 553 # Play (side bar)
wait_log "scene 'StoryOne_Levels' loaded" 1 60
shot 04-objective
play_level_one
wait_log "completed story one level index 0" 1 60
sleep 4
xdotool keyup Shift_L
shot 05-success
click 840 440 # Next
wait_log "scene 'StoryOne_Levels' loaded" 2 60
sleep 8 # level 2's cut scene must be watched
shot 06-level2-objective
click 640 526 # Play
leave_mission 07-paused
wait_log "scene 'Menus' loaded" 2 60
shot 08-back-in-menus
click 173 413 # Story One: level 2 is the newest open one
shot 09-level-list
click 113 660 # Back to the campaigns
click 113 660 # Back to the main menu
click 1166 660 3 # Quit
kill -0 "$game" 2>/dev/null && fail "Quit did not end the game"
game=
check_profile "int LevelsOfStory_One 2" "int CurrentLevelOfStoryOne 1" "int Cash 275" # 150 for the level, 25 for the head shot

# --- Between the sessions: further wins' cash and progress ---------------------------------------
set_profile "int Cash 620" "int LevelsOfStory_One 4" "int LevelsOfStory_Three 4"

# --- Session 2: a sniper, a name, survival and PVP -----------------------------------------------
start_game session2
wait_log "scene 'Menus' loaded" 1 60
click 640 300 # Play
click 173 413 # Story One
click 999 637 2 # Snipers (side bar)
shot 10-snipers
xdotool mousemove 640 330 mousedown 1 # drag the rifle round
for i in $(seq 1 15); do xdotool mousemove_relative 14 2; sleep 0.03; done
xdotool mouseup 1
click 456 577 # rifle 2
shot 11-rifle-2
click 1113 287 # Buy
click 1113 287 # Select
shot 12-bought
click 167 660 # Back: the campaign choice
click 173 413 # Story One
click 173 400 # level 1
click 1080 553 # Play
wait_log "scene 'StoryOne_Levels' loaded" 1 60
click 640 526 2 # Play
shot 13-rifle-2-in-play
leave_mission 14-paused
wait_log "scene 'Menus' loaded" 2 60
click 113 660 # Back to the main menu
click 133 133 3 # Your Name; the input shows after two seconds
click 640 347 # the input
xdotool type --delay 60 "Ace Marksman"
xdotool key Return
sleep 0.5
click 540 466 # OK
shot 15-named
click 640 300 # Play
shot 16-all-open
click 873 413 # Survival
wait_log "scene 'Survival' loaded" 1 60
shot 17-survival
click 640 526 # Play
leave_mission 18-survival-paused
wait_log "scene 'Menus' loaded" 3 60
click 1106 413 # PVP
wait_log "scene 'PVP' loaded" 1 60
shot 19-pvp
kill "$game"
wait "$game" 2>/dev/null || true
game=
check_profile "int CurrentlySelectedPlayer 1" "int UnlockPlayer1 3" "int Cash 120" 'string PlayerName "Ace Marksman"' "int Map 200"
# With no advertisement to fill it the banner logs its failed load as an error; nothing else may.
for f in "$out"/session*.log; do
  errors=$(grep '^\[error\]' "$f" | grep -v 'Banner view failed to load an ad with error : No fill' || true)
  if [[ -n $errors ]]; then echo "$errors" >&2; fail "the game logged errors"; fi
done
echo "window-flow: passed${touch_flag:+ (touch)}; screenshots in $out"
