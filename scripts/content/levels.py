#!/usr/bin/env python3
"""Writes the story levels and the kit they are built from.

Each level is a compact description in scripts/content/authoring/story_*.py (where it stands in
its campaign's place, its vantage, sky, cast, script and texts); this script expands them into
the content the game loads:

    content/resources/Kit/...                    the kit templates (buildings, props, vehicles,
                                                 trees, cover, water)
    content/textures/Kit/..., content/meshes/Kit/...  the far buildings' pictures, the tree crown
    content/resources/Map N/Missions/Level (n)   mission content of every story level
    content/resources/Map N/Enviroment/Level (n) environment content (stories one and two)
    content/assets/GameData.json                 objectives, hints, level cash and level counts

Edit the descriptions (or the kit) and run this; never edit the JSON it writes.

    scripts/content/levels.py           write the files
    scripts/content/levels.py --check   fail when the files differ from what the script writes
"""

import json
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from authoring import campaign, kit  # noqa: E402
from authoring.outputs import write_or_check  # noqa: E402

ROOT = HERE.parents[1]
RES = ROOT / "content/resources"
GAME_DATA = ROOT / "content/assets/GameData.json"


def dump(doc, indent=None):
    if indent:
        return json.dumps(doc, indent=indent, ensure_ascii=False) + "\n"
    return json.dumps(doc, separators=(",", ":")) + "\n"


def outputs():
    files = {}
    templates, textures = kit.kit_files(RES)
    for path, doc in templates.items():
        files[path.resolve()] = dump(doc)
    for path, data in textures.items():
        files[path.resolve()] = data
    shipped = {}
    for story, levels in campaign.STORIES.items():
        for level in levels:
            for p, doc in campaign.documents(story, level, RES).items():
                files[p.resolve()] = dump(doc)
            shipped[(story, level.number)] = level
    files[GAME_DATA.resolve()] = dump(campaign.game_data(json.loads(GAME_DATA.read_text()), shipped, RES), indent=2)
    return files


def leftovers(files):
    """Kit templates on disk that the kit no longer has (the kit folder is this script's alone)."""
    found = list((RES / "Kit").rglob("*.json")) + list((ROOT / "content/textures/Kit").rglob("*.png")) + \
        list((ROOT / "content/meshes/Kit").rglob("*.obj"))
    return sorted(p for p in found if p.resolve() not in files)


def main():
    check = "--check" in sys.argv[1:]
    try:
        files = outputs()
    except campaign.LevelError as e:
        print(f"levels.py: {e}", file=sys.stderr)
        return 1
    status, stale = write_or_check("levels.py", files, check)
    old = leftovers(files)
    if check:
        for p in old:
            print(f"levels.py: {p.relative_to(ROOT)} is no longer in the kit; run scripts/content/levels.py", file=sys.stderr)
        return 1 if old else status
    for p in old:
        p.unlink()
    print(f"levels.py: {len(files)} files, {len(stale)} written, {len(old)} removed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
