#!/usr/bin/env python3
"""Writes the content of the game modes: the Survival and PVP scenes, and the characters,
vehicle and props they and the scripted story levels use (the story levels themselves are
written by scripts/content/levels.py).

The documents are data, but they are built from a few pieces that repeat (characters derived
from the shared humanoid templates, paths), so they are written from here: edit this script and
run it, never the JSON it writes.

    scripts/content/modes.py           write the files
    scripts/content/modes.py --check   fail when the files differ from what the script writes
"""

import copy
import json
import math
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from authoring import city, kit  # noqa: E402
from authoring.doc import instance, shape  # noqa: E402
from authoring.frame import Frame  # noqa: E402
from authoring.level import piece_at  # noqa: E402
from authoring.sky import SKIES  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
RES = ROOT / "content/resources"
SCENES = ROOT / "content/scenes"
ASSETS = ROOT / "content/assets"

SKIN = [0.86, 0.68, 0.55, 1]
STONE = [0.45, 0.42, 0.4, 1]
CONCRETE = [0.52, 0.52, 0.5, 1]
GRASS = [0.36, 0.38, 0.33, 1]


def load(path):
    return json.loads(path.read_text())


def template(path):
    return load(RES / (path + ".json"))


def root_of(doc):
    return doc["objects"][0]


def walk(obj):
    yield obj
    for child in obj.get("children", []):
        yield from walk(child)


def component(obj, kind):
    for c in obj.get("components", []):
        if c["type"] == kind:
            return c
    return None


def recolour(obj, colour, keep_skin=True):
    """Every mesh of the body in `colour`; skin stays skin unless told otherwise."""
    for o in walk(obj):
        mesh = component(o, "MeshRenderer")
        if not mesh:
            continue
        material = mesh.setdefault("fields", {}).setdefault("material", {})
        if keep_skin and material.get("color") == SKIN:
            continue
        material["color"] = list(colour)


def colour_at(obj, path):
    """The material colour of the mesh at `path` (names from `obj` down)."""
    o = obj
    for name in path.split("/"):
        o = next(c for c in o.get("children", []) if c.get("name") == name)
    return component(o, "MeshRenderer")["fields"]["material"]["color"]


def reclothe(obj, colour, parts=("Hips/Spine/Mesh",)):
    """Repaints the clothes the base wears on `parts` (every mesh of those colours) in `colour`;
    the rest of the base's look (hair, caps, vests, weapons, skin) stays."""
    old = [colour_at(obj, p) for p in parts]
    for o in walk(obj):
        mesh = component(o, "MeshRenderer")
        if mesh and mesh.get("fields", {}).get("material", {}).get("color") in old:
            mesh["fields"]["material"]["color"] = list(colour)


def box(name, position, scale, colour, collider=True, primitive="Cube", rotation=None):
    o = {"name": name, "transform": {"position": rnd(position), "scale": rnd(scale)},
         "components": [{"type": "MeshFilter", "fields": {"primitive": primitive}},
                        {"type": "MeshRenderer", "fields": {"material": {"color": list(colour)}}}]}
    if rotation:
        o["transform"]["rotation"] = rnd(rotation)
    if collider:
        o["components"].append({"type": "BoxCollider", "fields": {"size": [1, 1, 1]}})
    return o


def rnd(values):
    return [round(v, 3) for v in values]


def yaw_to(origin, target):
    return round(math.degrees(math.atan2(target[0] - origin[0], target[2] - origin[2])), 3)


def path(pid, name, points, loop="None"):
    return {"id": pid, "name": name,
            "components": [{"type": "WaypointPath", "fields": {"points": [rnd(p) for p in points], "loopType": loop}}]}


# ---------------------------------------------------------------------------------------------
# Characters


OVERALLS = ("Hips/Spine/Mesh", "Hips/LeftLeg/Mesh")


def derived(base, name, colour, root_changes, tag=None, parts=("Hips/Spine/Mesh",)):
    """A character made from a shared one: its clothes on `parts` in `colour` (None keeps the
    base's look), then `root_changes`."""
    doc = copy.deepcopy(template(base))
    root = root_of(doc)
    root["name"] = name
    if tag:
        root["tag"] = tag
    if colour:
        reclothe(root, colour, parts)
    root_changes(root)
    return doc


def without(root, name):
    """Drops the base's objects called `name` (a weapon the character carries otherwise)."""
    for o in walk(root):
        o["children"] = [c for c in o.get("children", []) if c.get("name") != name]


def prisoner(n):
    """Survival enemy number n: orange overalls, walking its path; 3 to 5 are armed (each at its
    own interval, so their shots do not land together inside the player's hit protection), and 4,
    the ringleader in red, earns the larger reward."""
    armed = n >= 3
    colour = [0.9, 0.45, 0.1, 1] if n != 4 else [0.75, 0.15, 0.1, 1]

    def change(root):
        root["components"].append({"type": "EnemyDetect", "fields": {"enemyNumber": n}})
        root["components"].append({"type": "PathMover", "id": "mover",
                                   "fields": {"speed": 1.6 if armed else 3.2, "turnSpeed": 360}})
        dm = component(root, "DamageManager")["fields"]
        dm["DeadBodyLifeTime"] = 20
        if armed:
            root["components"].append({"type": "AudioSource", "id": "gunAudio", "fields": {"playOnAwake": False}})
            root["components"].append({"type": "EnemyFire", "fields": {
                "timeToShoot": 1 + 2 * n, "damage": 7, "healthToAdd": 3, "SoundShoot": "audio/Player/EnemyShot",
                "ShootFX": {"ref": "prisonerMuzzle", "component": "ParticleSystem"}}})
            spine = next(o for o in walk(root) if o.get("name") == "Spine")
            spine.setdefault("children", []).append(rifle("prisonerMuzzle"))
    return derived("Characters/EnemyRagdoll", f"Prisoner {n}", colour, change, parts=OVERALLS)


def rifle(muzzle_id):
    """A carried rifle whose muzzle plays the enemy flash (and the smoke and jet below it) on each shot."""
    flash_root = root_of(template("Effects/MuzzleFlash"))
    fields = dict(component(flash_root, "ParticleSystem")["fields"], playOnAwake=False, stopAction="None")
    parts = [dict(c, components=[{"type": "ParticleSystem", "fields": dict(component(c, "ParticleSystem")["fields"],
                                                                               playOnAwake=False)}])
             for c in flash_root.get("children", [])]
    return {"name": "Rifle", "transform": {"position": [0.14, 0.32, 0.3]}, "children": [
        box("Body", (0, 0, 0), (0.06, 0.09, 0.75), [0.12, 0.12, 0.12, 1], collider=False),
        {"id": muzzle_id, "name": "Muzzle", "transform": {"position": [0, 0.01, 0.42]},
         "components": [{"type": "ParticleSystem", "fields": fields}], "children": parts}]}


LOOKS = [[0.2, 0.22, 0.25, 1], [0.45, 0.4, 0.22, 1], [0.18, 0.3, 0.2, 1]]
MASK = [0.07, 0.07, 0.08, 1]  # the rivals' balaclava, whatever their look


def rival():
    """PVP rival: suited in look 0 and masked (the wave controller redresses the suit on the root's
    second child); the rifle is the first child so it keeps its own colour."""

    def change(root):
        dm = component(root, "DamageManager")["fields"]
        dm["DeadBodyLifeTime"] = 20
        root["components"].append({"type": "AudioSource", "id": "gunAudio", "fields": {"playOnAwake": False}})
        root["components"].append({"type": "EnemyFire", "fields": {
            "pvpEnemy": True, "damage": 6, "healthToAdd": 4, "SoundShoot": "audio/Player/EnemyShot",
            "ShootFX": {"ref": "rivalMuzzle", "component": "ParticleSystem"}}})
        gear = {"name": "Gear", "transform": {"position": [0, 1.05, 0]}, "children": [rifle("rivalMuzzle")]}
        root["children"].insert(0, gear)

    doc = derived("Characters/EnemyRagdoll", "Rival", None, change)
    body = root_of(doc)["children"][1]
    recolour(body, LOOKS[0])
    head = next(o for o in walk(body) if o.get("name") == "Head")
    head.setdefault("children", []).append(box("Mask", (0, 0.125, -0.005), (0.255, 0.25, 0.255), MASK, collider=False,
                                               primitive="Sphere"))
    return doc


def rival_body(i):
    doc = copy.deepcopy(template("Characters/Ragdoll"))
    root = root_of(doc)
    root["name"] = f"Rival Body {i}"
    recolour(root, LOOKS[i])
    return doc


def officer():
    """A police officer in a shoot-out: his own shots drain his health bar (set per level)."""

    def change(root):
        root["components"].append({"type": "AudioSource", "id": "gunAudio", "fields": {"playOnAwake": False}})
        root["components"].append({"type": "EnemyShoot", "id": "shoot", "fields": {
            "isPolice": True, "health": 5, "damageToPolice": 0.5, "MuzzlePoint": {"ref": "officerMuzzle"},
            "ShootFX": "Effects/GunSmoke", "SoundShoot": "audio/Player/EnemyShot", "Audio": {"ref": "gunAudio"}}})
        spine = next(o for o in walk(root) if o.get("name") == "Spine")
        spine.setdefault("children", []).append(
            {"name": "Pistol", "transform": {"position": [0.16, 0.3, 0.28]}, "children": [
                box("Body", (0, 0, 0), (0.05, 0.08, 0.3), [0.1, 0.1, 0.1, 1], collider=False),
                {"id": "officerMuzzle", "name": "Muzzle", "transform": {"position": [0, 0.01, 0.18]}}]})
    return derived("Characters/Police", "Officer", None, change, tag="Police")


def thug():
    """A rooftop shooter firing at the police, not at the player."""

    def change(root):
        dm = component(root, "DamageManager")["fields"]
        dm["deathType"] = "Ragdoll"
        dm["deadbody"] = ["Characters/Ragdoll"]
        dm["DeadBodyLifeTime"] = 60
        root["components"].append({"type": "AudioSource", "id": "gunAudio", "fields": {"playOnAwake": False}})
        root["components"].append({"type": "EnemyShoot", "fields": {
            "MuzzlePoint": {"ref": "thugMuzzle"}, "ShootFX": "Effects/GunSmoke",
            "SoundShoot": "audio/Player/EnemyShot", "Audio": {"ref": "gunAudio"}}})
        without(root, "Pistol")
        spine = next(o for o in walk(root) if o.get("name") == "Spine")
        spine.setdefault("children", []).append(rifle("thugMuzzle"))
    return derived("Characters/Enemy", "Thug", [0.3, 0.28, 0.26, 1], change)


def staged_controller(name, held_state, held_clip, released_state):
    """The humanoid controller with a staged first state that "finished" (set when a level script
    releases the character) leaves."""
    doc = copy.deepcopy(load(ASSETS / "Characters/HumanoidController.json"))
    f = doc["fields"] if "fields" in doc else doc
    f["parameters"].append({"name": "finished", "type": "bool", "default": False})
    layer = f["layers"][0]
    layer["defaultState"] = held_state
    if held_state not in [s["name"] for s in layer["states"]]:
        layer["states"].insert(0, {"name": held_state, "clip": held_clip})
    layer["transitions"].insert(1, {"from": held_state, "to": released_state, "duration": 0.3,
                                    "conditions": [{"parameter": "finished", "value": True}]})
    return doc


HANDS_UP = {"length": 1.2, "loop": True, "tracks": [
    {"path": "Hips/Spine/LeftArm", "rotation": [[0, 0, 0, 160], [0.6, 0, 0, 165], [1.2, 0, 0, 160]]},
    {"path": "Hips/Spine/RightArm", "rotation": [[0, 0, 0, -160], [0.6, 0, 0, -165], [1.2, 0, 0, -160]]},
    {"path": "Hips/Spine", "rotation": [[0, 8, 0, 0], [0.6, 10, 0, 0], [1.2, 8, 0, 0]]}]}


def hostage_controller():
    doc = staged_controller("Hostage", "HandsUp", "HandsUp", "Idle")
    f = doc["fields"] if "fields" in doc else doc
    f.setdefault("clips", {})["HandsUp"] = HANDS_UP
    return doc


def captor_controller():
    return staged_controller("Captor", "Aim", "humanoid/Aim", "Shoot")


def hostage():
    """A civilian held with her hands up: the level's script watches her death, the kill registry
    fails the level for it."""

    def change(root):
        component(root, "Animator")["fields"]["controller"] = "Characters/HostageController"
    return derived("Characters/Civilian", "Hostage", [0.75, 0.72, 0.62, 1], change)


def captor():
    def change(root):
        component(root, "Animator")["fields"]["controller"] = "Characters/CaptorController"
        spine = next(o for o in walk(root) if o.get("name") == "Spine")
        spine.setdefault("children", []).append(
            {"name": "Pistol", "transform": {"position": [0.16, 0.3, 0.28]},
             "children": [box("Body", (0, 0, 0), (0.05, 0.08, 0.3), [0.1, 0.1, 0.1, 1], collider=False)]})
    return derived("Characters/EnemyRagdoll", "Captor", [0.25, 0.22, 0.3, 1], change)


def runner():
    """An enemy that walks a path of its own: the level gives the path (`mover` override); the
    walk starts with the character (an inactive one starts when it is activated)."""

    def change(root):
        root["components"].append({"type": "PathMover", "id": "mover", "fields": {"onStart": True, "speed": 1.2}})
    return derived("Characters/EnemyRagdoll", "Runner", [0.28, 0.26, 0.24, 1], change)


def car_parts(prefix, colour, wheel_components):
    """A saloon's body, cabin and four wheels (front pair first); `wheel_components` gives each
    wheel its components. Returns the parts and the wheel ids."""
    wheels, ids = [], []
    for i, (x, z) in enumerate(((-0.85, 1.3), (0.85, 1.3), (-0.85, -1.3), (0.85, -1.3))):
        wid = f"{prefix}Wheel{i}"
        ids.append(wid)
        wheels.append({"id": wid, "name": f"Wheel {i}", "transform": {"position": [x, 0.35, z]},
                       "components": wheel_components(),
                       "children": [box("Tyre", (0, 0, 0), (0.7, 0.22, 0.7), [0.08, 0.08, 0.08, 1], collider=False,
                                        primitive="Cylinder", rotation=(0, 0, 90))]})
    body = [box("Body", (0, 0.75, 0), (1.8, 0.7, 4.2), colour, collider=False),
            box("Cabin", (0, 1.35, -0.3), (1.6, 0.55, 2.2), [0.15, 0.18, 0.22, 1], collider=False)]
    return body + wheels, ids


CAR_COLLIDER = {"type": "BoxCollider", "fields": {"center": [0, 0.8, 0], "size": [1.8, 1.2, 4.2]}}


def driven_car():
    """Vehicles/Driven Car: a saloon that drives its path (`mover`: the level gives the path)
    with its four wheels spinning together (`wheels`, a TyreRotate) until an event stops them
    (`Move` false, e.g. at the path's end), and a look target events can hand it (`lookAt`)."""
    parts, ids = car_parts("car", [0.2, 0.24, 0.3, 1], list)
    return {"objects": [{"id": "car", "name": "Driven Car", "components": [
        {"type": "PathMover", "id": "mover", "fields": {"onStart": True, "speed": 8, "turnSpeed": 120}},
        {"type": "TyreRotate", "id": "wheels",
         "fields": {"rotationVector": [1, 0, 0], "speed": 12, "move": True, "tyres": [{"ref": w} for w in ids]}},
        {"type": "LookAt", "id": "lookAt"},
        CAR_COLLIDER], "children": parts}]}


def gas_bottle():
    """Props/Gas Bottle: a prop that blows up when shot (`Intrectable`): its `events` are the
    level's, then it leaves its blast behind."""
    return {"objects": [{"id": "bottle", "name": "Gas Bottle", "components": [
        {"type": "DamageManager", "id": "damage", "fields": {"npcType": "Intrectable", "hp": 1, "haveAction": False}},
        {"type": "Intrectable", "id": "events", "fields": {"events": [[]]}},
        {"type": "Breakable", "id": "breakable", "fields": {"brokenVersion": "Props/Gas Bottle Blast", "brokenLifeTime": 12}}],
        "children": [
            {"name": "Cylinder", "transform": {"position": [0, 0.5, 0], "scale": [0.36, 1, 0.36]}, "components": [
                {"type": "MeshFilter", "fields": {"primitive": "Cylinder"}},
                {"type": "MeshRenderer", "fields": {"material": {"color": [0.8, 0.12, 0.1, 1]}}},
                {"type": "BoxCollider", "fields": {"size": [1, 1, 1]}},
                {"type": "Hit_Box", "fields": {"DamageMult": 1}}]},
            box("Valve", (0, 1.05, 0), (0.1, 0.1, 0.1), [0.7, 0.7, 0.65, 1], collider=False)]}]}


def gas_blast():
    """Props/Gas Bottle Blast: the bang, the harm (a small bottle: it takes whoever stands right
    by it), and the explosion (fireball, debris, smoke, scorch) shared with the other things that
    blow up."""
    return {"objects": [{"name": "Gas Bottle Blast", "components": [
        {"type": "AudioSource", "fields": {"clip": "audio/Enemy/Explosion", "playOnAwake": True}},
        {"type": "Blast", "fields": {"killRadius": 2.2, "hurtRadius": 3.6}}],
        "children": [{"template": "Effects/Explosion", "name": "Explosion"}]}]}


def at(obj_id, tpl, name, position, yaw=180, active=True, overrides=None):
    o = {"id": obj_id, "template": tpl, "name": name, "transform": {"position": rnd(position), "rotation": [0, yaw, 0]}}
    if not active:
        o["active"] = False
    if overrides:
        o["overrides"] = overrides
    return o


# ---------------------------------------------------------------------------------------------
# Survival and PVP scenes


def scene_base(settings_name, player_spots, aim, environment):
    """The parts both wave scenes share: the kill registry, the mission, the settings object with
    its two player variants, and the place."""
    variants = []
    for i, spot in enumerate(player_spots):
        name = "Player" + "AB"[i]
        variants.append({"id": name, "template": "Player/Player", "name": name, "active": False,
                         "transform": {"position": list(spot), "rotation": [0, yaw_to(spot, aim), 0]}})
    return [
        {"id": "enemyManager", "name": "EnemyManager", "components": [{"type": "EnemyManager"}]},
        {"id": "mission", "template": "Mission/Mission"},
        {"id": settings_name, "name": settings_name, "components": [{"type": "LevelManager", "fields": {
            "useTime": False, "onLevelCompleteCash": 0, "isFightWithPlayer": True,
            "player": [{"ref": "PlayerA"}, {"ref": "PlayerB"}]}}], "children": variants},
        environment,
    ]


SURVIVAL_SITE = (-200, -250)  # among the warehouses south of the canal, story one's city
YARD = 0.2  # the yard's floor stands this far above the street


def survival():
    """The prison yard: six cell-block doors, one per enemy number, each with its path across the
    yard; the first wave stands at the doors. Ten kills end the run (total 8). The player's two
    variants each have a watchtower; the city's warehouses and roofs stand round the walls."""
    tower_at = [(-3, -30), (4, -30)]
    # Each variant at the front of its platform, so the rail stays below the view of the yard.
    tower = [(x, kit.get("Hillside/Watchtower").top + YARD, z + 1.5) for x, z in tower_at]
    doors = [(x, YARD, 68) for x in (-25, -15, -5, 5, 15, 25)]
    routes = [[(x, YARD, z) for x, z in route] for route in (
        [(-25, 68), (-28, 40), (-12, 22), (-30, 10)], [(-15, 68), (-20, 48), (0, 30), (-18, 16)],
        [(-5, 68), (-8, 50), (8, 36), (-4, 20)], [(5, 68), (4, 55), (-6, 45), (2, 35)],
        [(15, 68), (14, 56), (20, 44), (10, 38)], [(25, 68), (27, 52), (18, 40), (28, 30)])]
    high = (1, 2, 1)  # prison walls: the compound wall twice as high
    sets = [shape("Yard", (0, YARD / 2, 36), (80, YARD, 116), kit.c("concrete_dark"), collider=True)]
    sets += [instance("Kit/Hillside/Watchtower", f"Watchtower {i}", (x, YARD, z)) for i, (x, z) in enumerate(tower_at)]
    sets += [instance("Kit/Harbour/Warehouse Grey", f"Cell Block {i}", (x, 0, 81.3), 180) for i, x in enumerate((-20.3, 20.3))]
    sets += [instance("Kit/Hillside/Compound Wall", f"South Wall {i}", (x, 0, -22), 0, scale=high) for i, x in enumerate((-30, -10, 10, 30))]
    sets += [instance("Kit/Hillside/Compound Wall", f"North Wall {i}", (x, 0, 94), 0, scale=high) for i, x in enumerate((-30, -10, 10, 30))]
    for side, x in (("West", -40), ("East", 40)):
        sets += [instance("Kit/Hillside/Compound Wall", f"{side} Wall {i}", (x, 0, z), 90, scale=high)
                 for i, z in enumerate((-12, 8, 28, 48, 68, 84))]
    sets += [instance("Kit/Props/Floodlight", f"Floodlight {i}", (x, YARD, z), yaw)
             for i, (x, z, yaw) in enumerate(((-38, -20, 45), (38, -20, -45), (-38, 66, 135), (38, 66, -135)))]
    for i, (x, z) in enumerate(((-20, 30), (12, 24), (-2, 52), (24, 14))):
        sets.append(instance("Kit/Props/Bench", f"Bench {i}", (x, YARD, z), 90 * (i % 2)))
    sets += [instance("Kit/Vehicles/Truck", "Prison Truck", (-31, YARD, -10), 10),
             instance("Kit/Cover/Sandbags", "Sandbags 0", (-3, YARD, -25.5)), instance("Kit/Cover/Sandbags", "Sandbags 1", (4, YARD, -25.5)),
             instance("Kit/Props/Generator", "Generator", (33, YARD, -16), 90), instance("Kit/Cover/Barrier", "Barrier", (0, YARD, -18))]
    for i, (x, y, z) in enumerate(doors):
        sets.append(shape(f"Cell Door {i}", (x, YARD + 1.2, 68.9), (2.2, 2.4, 0.2), kit.c("metal_dark")))
    env = arena(city.build(), Frame(SURVIVAL_SITE, 0), tower[0], [], sets, [(-41, -23, 41, 95)], 220, SKIES["overcast"])
    objects = scene_base("SurvivalSettings", tower, (0, 0, 40), {"name": "Prison Yard", "children": env})
    points, routes_, first_wave = [], [], []
    for n, (door, route) in enumerate(zip(doors, routes)):
        yaw = yaw_to(door, route[1])
        points.append({"id": f"spawn{n}", "name": f"Cell Door {n} Spawn",
                       "transform": {"position": rnd(door), "rotation": [0, yaw, 0]}})
        routes_.append(path(f"route{n}", f"Prisoner Route {n}", route, "PingPong"))
        first_wave.append(at(f"prisoner{n}", f"Characters/Prisoner ({n})", f"Prisoner {n}", door, yaw=yaw,
                             overrides={"mover": {"pathContainer": {"ref": f"route{n}"}, "onStart": True}}))
    waves = {"id": "waves", "name": "Waves", "components": [{"type": "SurvivalModeM", "fields": {
        "totalEnemy": 8,
        "enemyPrefab": [f"Characters/Prisoner ({n})" for n in range(6)],
        "enemySpawnPoints": [{"ref": f"spawn{n}"} for n in range(6)],
        "EnemyPaths": [{"ref": f"route{n}", "component": "WaypointPath"} for n in range(6)]}}],
        "children": points + routes_}
    return {"objects": objects + [waves] + first_wave}


def arena(place, frame, player, lines, sets, keep, reach, sky):
    """An arena's place all round the player: its sky, the ground and the place's pieces within
    `reach` (the view lines kept clear, `keep` areas left to the arena's own `sets`)."""
    taken = place.take(frame, player, [], lines, keep, reach, ahead=180)
    return sky.objects() + place.ground(frame, player, reach, ahead=180) + sets + taken


PVP_SITE = (-64, 192)  # a block of walk-ups north-west of the square, story one's city
PVP_ROOF = "City/Tenement 6 Brick"


def rival_roofs(place, frame, low, high, near=60, far=125, sectors=10):
    """One roof per sector round the player: the city building (top between `low` and `high`)
    nearest 90 m out in each; returns (placement, level position, level yaw)."""
    best = {}
    for pl in place.placements:
        top = pl.piece.top
        if not pl.path.startswith("City/") or top is None or not low <= top <= high:
            continue
        p, yaw, _ = pl.footprint(frame)
        d = math.hypot(p[0], p[2])
        if not near <= d <= far:
            continue
        sector = int(((math.degrees(math.atan2(p[0], p[2])) + 360) % 360) // (360 / sectors))
        if sector not in best or abs(d - 90) < abs(best[sector][0] - 90):
            best[sector] = (d, pl, p, yaw)
    return [best[k][1:] for k in sorted(best)]


def pvp():
    """Rooftops of story one's city round the player's: up to four rivals at once, each on a roof
    no living rival holds, in one of three looks. Point 0, beside the player, is never used. They
    come out quickly: a field cleared before the refills arrive ends the mission (the kill
    registry)."""
    place = city.build()
    frame = Frame(PVP_SITE, 0)
    top = kit.get(PVP_ROOF).top
    roof = [(0, top, -1), (-3, top, -3)]
    roofs = [piece_at(PVP_ROOF, 0, 0, name="Player Roof")]
    spots = [(6, top, -6)]
    for pl, p, yaw in rival_roofs(place, frame, top - 6, top + 7):
        # On the roof, a few metres in from the edge that faces the player.
        d = math.hypot(p[0], p[2])
        spots.append((p[0] - p[0] / d * 3, pl.piece.top, p[2] - p[2] / d * 3))
        roofs.append(piece_at(pl.path, p[0], p[2], yaw, name="Rival Roof " + str(len(roofs)), y=p[1]))
    sets = [o for r in roofs for o in r.objects]
    keep = [k for r in roofs for k in r.keep]
    eye = (0, top + 1.6, 0)
    lines = [(eye, (x, y + 1.3, z)) for x, y, z in spots[1:]]
    env = arena(place, frame, roof[0], lines, sets, keep, 200, SKIES["afternoon"])
    objects = scene_base("PvpSettings", roof, spots[1], {"name": "Rooftops", "children": env})
    points = [{"id": f"spawn{i}", "name": f"Roof Spawn {i}",
               "transform": {"position": rnd(p), "rotation": [0, yaw_to(p, (0, top, 0)), 0]}} for i, p in enumerate(spots)]
    waves = {"id": "waves", "name": "Waves", "components": [{"type": "SurvivalModeM", "fields": {
        "pvpMode": True, "totalEnemy": 12, "TimeBetweenEnemies": 0.75,
        "enemyPrefab": ["Characters/Rival"],
        "enemySpawnPoints": [{"ref": f"spawn{i}"} for i in range(len(spots))],
        "enemyMaterial": [{"color": c, "surface": "Cloth", "tiling": 0.25} for c in LOOKS],
        "ragDoll": [f"Characters/Rival Body ({i})" for i in range(len(LOOKS))]}}], "children": points}
    return {"objects": objects + [waves]}


def build():
    files = {
        RES / "Characters/Runner.json": runner(),
        RES / "Characters/Rival.json": rival(),
        RES / "Characters/Officer.json": officer(),
        RES / "Characters/Thug.json": thug(),
        RES / "Characters/Hostage.json": hostage(),
        RES / "Characters/Captor.json": captor(),
        RES / "Vehicles/Driven Car.json": driven_car(),
        RES / "Props/Gas Bottle.json": gas_bottle(),
        RES / "Props/Gas Bottle Blast.json": gas_blast(),
        ASSETS / "Characters/HostageController.json": hostage_controller(),
        ASSETS / "Characters/CaptorController.json": captor_controller(),
        SCENES / "Survival.json": survival(),
        SCENES / "PVP.json": pvp(),
    }
    for n in range(6):
        files[RES / f"Characters/Prisoner ({n}).json"] = prisoner(n)
    for i in range(len(LOOKS)):
        files[RES / f"Characters/Rival Body ({i}).json"] = rival_body(i)
    return files


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    files = build()
    for file, doc in files.items():
        text = json.dumps(doc, indent=1) + "\n"
        if check:
            if not file.exists() or file.read_text() != text:
                stale.append(file)
        else:
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(text)
    for file in stale:
        print(f"{file.relative_to(ROOT)} differs from what scripts/content/modes.py writes "
              "(run it: it derives its characters from the shared ones)", file=sys.stderr)
    if not check:
        print(f"wrote {len(files)} files")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
