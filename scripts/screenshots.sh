#!/usr/bin/env bash
# Plays the desktop game in a virtual 1280x720 display on mesa's software renderer and takes
# screenshots at fixed frames (a screenshot run steps 1/30 s a frame, so frame N is the same moment
# on any machine). Fails when a run exits non-zero, logs an error, or leaves a blank picture.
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

# name, frames, program and extra flags. The start-up waits 3 s (frame 90) before loading the
# menus: frame 60 is the waiting screen, 92 the progress ring part-way, 120 the menus ("consent":
# with the first run's consent dialog; the other screens are of a player who has answered it).
# The menu screens are reached by scripts pressing their buttons from 3.5 s on.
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
  "story-fight-back 153 longshot --scene StoryOne_Levels --level 3 --script scripts/shots/fight-back.txt"
  "story-scope-mid 40 longshot --scene StoryOne_Levels --level 1 --script scripts/shots/scope-mid.txt"
  "story-scope-full 40 longshot --scene StoryOne_Levels --level 1 --script scripts/shots/scope-full.txt"
  "story-bullet-camera 100 longshot --scene StoryOne_Levels --level 1 --script scripts/shots/kill-shot.txt"
  "story-kill-camera 200 longshot --scene StoryOne_Levels --level 1 --script scripts/shots/kill-shot.txt"
  "story-two-play 20 longshot --scene StoryTwo_Levels --level 1 --script scripts/shots/press-play.txt"
  "story-three-play 20 longshot --scene StoryThree_Levels --level 1 --script scripts/shots/press-play.txt"
  "story-dusk 20 longshot --scene StoryTwo_Levels --level 7 --script scripts/shots/press-play.txt"
  "story-night 20 longshot --scene StoryOne_Levels --level 14 --script scripts/shots/press-play.txt"
)
[[ -x $build/longshot_render_demo ]] && shots+=("render-demo 30 longshot_render_demo --touch")

failed=0
for shot in "${shots[@]}"; do
  read -r name frames program extra <<<"$shot"
  log="$out/$name.log"
  # A fresh profile each time, so every run is a first start.
  answered="--pref GDPRValue=int:2"
  [[ $program != longshot || $name == startup || $name == loading || $name == consent ]] && answered=
  if ! xvfb-run -a -s "-screen 0 1280x720x24" "$build/$program" --window --profile "$scratch/$name.db" \
      --screenshot "$out/$name.png" --frames "$frames" --stats $answered ${extra:-} >"$log" 2>&1; then
    echo "screenshots: $name: the game exited with an error" >&2
    cat "$log" >&2
    failed=1
    continue
  fi
  if grep -q '^\[error\]' "$log"; then
    echo "screenshots: $name: the game logged errors" >&2
    grep '^\[error\]' "$log" >&2
    failed=1
  fi
  grep 'frame stats' "$log" | sed "s/^/screenshots: $name: /" || true
  "$build/pngcheck" "$out/$name.png" || failed=1
done
exit $failed
