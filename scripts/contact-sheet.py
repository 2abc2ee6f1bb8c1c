#!/usr/bin/env python3
"""Renders every shipped level's opening view and its view through the scope in the desktop game
under a virtual display, and tiles them into one contact sheet per campaign (plus the survival
and PVP arenas), for looking at 55 places at once.

    scripts/contact-sheet.py [BUILD_DIR [OUT_DIR]] [--only 2] [--jobs 4]

The opening view is the first moment of play (for a level with a cut scene, the cut scene); the
scoped view is the scope at 8x turned onto the head of the enemy nearest the player (the scenario
step `aim`, with time stopped so the view settles at once), after the cut scene (skipped where the
level lets it be) and its objective screen. Each run uses a fresh profile of a
player who has answered the privacy question and seen the first mission's controls reminder. Fails when a run fails or logs errors, or a picture is blank.
"""

import argparse
import json
import math
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
SCENES = {1: "StoryOne_Levels", 2: "StoryTwo_Levels", 3: "StoryThree_Levels"}
KEYS = {1: "StoryOne", 2: "StoryTwo", 3: "StoryThree"}
PLAY = "frame 2 call Canvas/ObjectiveScreen/PlayButton Button Click\n"
ZOOM = "after 3 frames call ZoomSlider Slider SetValue float:7.5\n"
ENEMY_TYPES = ("Enemy", "EnemyAi")


def placed(objects, offset=(0.0, 0.0, 0.0)):
    """(object, world position) of every object of a level, children placed by their parents' offsets."""
    for o in objects:
        p = [a + b for a, b in zip(offset, o.get("transform", {}).get("position", [0, 0, 0]))]
        yield o, p
        yield from placed(o.get("children", []), p)


def is_enemy(template):
    path = ROOT / f"content/resources/{template}.json"
    if not template.startswith("Characters/") or not path.exists():
        return False
    fields = [c.get("fields", {}) for o in json.loads(path.read_text())["objects"] for c in o.get("components", [])]
    return any(f.get("npcType") in ENEMY_TYPES for f in fields)


def nearest_enemy(mission):
    """The name of the enemy nearest the player's spot, or None."""
    spots = list(placed(mission["objects"]))
    player = next((p for o, p in spots if o.get("template") == "Player/Player"), None)
    enemies = [(math.dist(player, p), o["name"]) for o, p in spots if player and is_enemy(o.get("template", ""))]
    return min(enemies)[1] if enemies else None


def aim(name):
    return f"after 1 frames timescale 0\nafter 0 frames aim \"{name}\" timeout 20\n" if name else ""


def shots(story, level):
    """(name, frames, script, extra args) for a level's two pictures."""
    mission = json.loads((ROOT / f"content/resources/Map {story}/Missions/Level ({level}).json").read_text())
    settings = mission["objects"][0]["components"][0]["fields"]
    args = ["--scene", SCENES[story], "--level", str(level)]
    tag = f"{story}-{level:02d}"
    scope = ZOOM + aim(nearest_enemy(mission))
    if settings.get("haveCutScene"):
        start = float(settings.get("playGame", 6))
        # The cut scene ends on the objective screen's play button (one that need not be watched is
        # skipped); the scope goes up once that screen has gone, before time stops.
        skip = "" if settings.get("mustWatchCutScene") else "frame 2 call Canvas/ObjectiveScreen/SkipButton Button Click\n"
        play = skip + "after 0 frames wait until active Canvas/ObjectiveScreen/PlayButton timeout 30\n" + PLAY.replace("frame 2", "after 1 frames")
        return [(f"{tag}-opening", 45, "", args),
                (f"{tag}-scope", int(start * 30) + 40,
                 play + "after 0 frames wait until inactive Canvas/ObjectiveScreen timeout 30\n" + scope, args)]
    return [(f"{tag}-opening", 14, PLAY, args), (f"{tag}-scope", 20, PLAY + scope, args)]


def arena_shots(scene):
    args = ["--scene", scene]
    return [(f"{scene}-opening", 14, PLAY, args), (f"{scene}-scope", 20, PLAY + ZOOM, args)]


def run(build, out, scratch, shot):
    name, frames, script, args = shot
    script_file = scratch / f"{name}.txt"
    script_file.write_text(script or "# nothing to press\n")
    log = out / f"{name}.log"
    cmd = ["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", str(build / "longshot"), "--window", "--profile",
           str(scratch / f"{name}.db"), "--pref", "GDPRValue=int:2", "--pref", "ControlsPromptShown=float:3", "--screenshot", str(out / f"{name}.png"), "--frames", str(frames), "--script",
           str(script_file)] + args
    env = dict(os.environ, LIBGL_ALWAYS_SOFTWARE="1", SDL_AUDIODRIVER="dummy")
    with open(log, "w") as f:
        status = subprocess.run(cmd, stdout=f, stderr=subprocess.STDOUT, env=env).returncode
    problems = []
    if status != 0:
        problems.append(f"exited with {status}")
    errors = [line for line in log.read_text().splitlines() if line.startswith("[error]")]
    problems += errors[:3]
    if not problems and subprocess.run([str(build / "pngcheck"), str(out / f"{name}.png")], capture_output=True).returncode:
        problems.append("blank picture")
    return name, problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("out", nargs="?", default=None)
    parser.add_argument("--only", type=int, default=None, help="one campaign (1, 2, 3); 0 for the arenas")
    parser.add_argument("--level", type=int, default=None)
    parser.add_argument("--jobs", type=int, default=4)
    a = parser.parse_args()
    build = Path(a.build).resolve()
    out = Path(a.out or build / "contact-sheet").resolve()
    out.mkdir(parents=True, exist_ok=True)
    for tool in ("longshot", "pngcheck", "contactsheet"):
        if not (build / tool).exists():
            sys.exit(f"contact-sheet: {build / tool} is missing (build with -DLONGSHOT_DESKTOP=ON)")
    data = json.loads((ROOT / "content/assets/GameData.json").read_text())["fields"]
    sheets = {}
    for story in (1, 2, 3):
        if a.only not in (None, story):
            continue
        count = data[f"levelCount_{KEYS[story]}"]
        levels = [a.level] if a.level else range(1, count + 1)
        sheets[f"story-{story}"] = [s for n in levels for s in shots(story, n)]
    if a.only in (None, 0) and not a.level:
        sheets["arenas"] = arena_shots("Survival") + arena_shots("PVP")
    failed = False
    with tempfile.TemporaryDirectory() as scratch, ThreadPoolExecutor(a.jobs) as pool:
        jobs = [s for group in sheets.values() for s in group]
        for name, problems in pool.map(lambda s: run(build, out, Path(scratch), s), jobs):
            for p in problems:
                print(f"contact-sheet: {name}: {p}", file=sys.stderr)
            failed = failed or bool(problems)
    for sheet, group in sheets.items():
        tiles = [f"{name}={out / (name + '.png')}" for name, *_ in group]
        subprocess.run([str(build / "contactsheet"), str(out / f"{sheet}.png"), "4"] + tiles, check=False)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
