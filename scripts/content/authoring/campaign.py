"""The three campaigns: their places, their levels, and what GameData says about them."""

from authoring import city, harbour, hillside, story_one, story_three, story_two

PLACES = {1: city.build, 2: harbour.build, 3: hillside.build}
STORIES = {1: story_one.LEVELS, 2: story_two.LEVELS, 3: story_three.LEVELS}
LEVEL_COUNTS = {1: 25, 2: 25, 3: 5}

_places = {}


def place(story):
    if story not in _places:
        _places[story] = PLACES[story]()
    return _places[story]


class LevelError(Exception):
    pass


def documents(story, level, resources):
    """The files of one level: path → document. Raises LevelError when someone in it stands on
    nothing."""
    folder = resources / f"Map {story}"
    name = f"Level ({level.number})"
    children = level.environment_children(place(story))
    problems = level.unsupported(children)
    if problems:
        raise LevelError("; ".join(f"story {story} level {level.number}: {p}" for p in problems))
    if story == 3:
        return {folder / "Missions" / f"{name}.json": level.mission(story, children)}
    return {folder / "Missions" / f"{name}.json": level.mission(story),
            folder / "Enviroment" / f"{name}.json": level.environment(children)}


KEYS = {1: "StoryOne", 2: "StoryTwo", 3: "StoryThree"}


def game_data(previous, shipped, resources):
    """GameData with the texts and cash of every level described here; entries of levels not
    described are kept as they stand. The level counts are the levels shipped in a row from
    the first."""
    data = {"type": previous["type"], "fields": dict(previous["fields"])}
    f = data["fields"]
    for story, key in KEYS.items():
        objectives = list(f[f"levelObjectives_{key}"])
        hints = list(f[f"levelHints_{key}"])
        cash = list(f[f"levelCash_{key}"])
        for (s, n), level in sorted(shipped.items(), key=lambda kv: kv[0]):
            if s != story:
                continue
            objectives[n - 1], hints[n - 1], cash[n - 1] = level.objective, level.hint, level.cash
        f[f"levelObjectives_{key}"], f[f"levelHints_{key}"], f[f"levelCash_{key}"] = objectives, hints, cash
        count = 0
        def ships(n):
            return (story, n) in shipped or (resources / f"Map {story}/Missions/Level ({n}).json").exists()
        while count < LEVEL_COUNTS[story] and ships(count + 1):
            count += 1
        f[f"levelCount_{key}"] = max(1, min(count, LEVEL_COUNTS[story]))
    return data
