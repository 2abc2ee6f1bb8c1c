#!/usr/bin/env python3
"""Writes the content of the game modes: the Survival and PVP scenes, the characters and vehicle
they and the scripted story levels use, and the scripted levels of story one (level 2's mission;
levels 4 to 8 with their environments).

The documents are data, but they are built from a few pieces that repeat (characters derived
from the shared humanoid templates, street environments, paths, police health bars), so they
are written from here: edit this script and run it, never the JSON it writes.

    scripts/content/modes.py           write the files
    scripts/content/modes.py --check   fail when the files differ from what the script writes

Coordinates: the player stands on the vantage at z = -60 looking down the street (+z); its eye
is 1.6 above the player's root. A target whose feet are 1.3 above the player's root shows its
chest on the level line, so the levels stand their first target there and aim the player
variants at it.
"""

import copy
import json
import math
import random
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
RES = ROOT / "content/resources"
SCENES = ROOT / "content/scenes"
ASSETS = ROOT / "content/assets"

SKIN = [0.86, 0.68, 0.55, 1]
STONE = [0.45, 0.42, 0.4, 1]
CONCRETE = [0.52, 0.52, 0.5, 1]
ASPHALT = [0.22, 0.22, 0.24, 1]
GRASS = [0.36, 0.38, 0.33, 1]

PLAYER_Y = 8.0
EYE = 1.6
LEDGE = 8.3  # feet of a target whose chest is on the level line (chest 1.3 above the feet)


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


def players(target, spots=((0, PLAYER_Y, -60), (-10, PLAYER_Y, -58))):
    """The level's two player variants, both aimed at `target`'s chest."""
    out = []
    for i, spot in enumerate(spots):
        name = "Player" + "AB"[i]
        out.append({"id": name, "template": "Player/Player", "name": name, "active": False,
                    "transform": {"position": list(spot), "rotation": [0, yaw_to(spot, target), 0]}})
    return out


def path(pid, name, points, loop="None"):
    return {"id": pid, "name": name,
            "components": [{"type": "WaypointPath", "fields": {"points": [rnd(p) for p in points], "loopType": loop}}]}


def trigger(name, position, size, script):
    """A trigger volume that reports to `script` (a component dict placed on the same object)."""
    return {"id": name.replace(" ", ""), "name": name, "transform": {"position": rnd(position)},
            "components": [script,
                           {"type": "BoxCollider", "fields": {"size": rnd(size), "isTrigger": True}},
                           {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}}]}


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


def rival():
    """PVP rival: masked and suited in one look (the wave controller dresses the body, the root's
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
    recolour(root_of(doc)["children"][1], LOOKS[0], keep_skin=False)
    return doc


def rival_body(i):
    doc = copy.deepcopy(template("Characters/Ragdoll"))
    root = root_of(doc)
    root["name"] = f"Rival Body {i}"
    recolour(root, LOOKS[i], keep_skin=False)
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


def car(prefix, path_id, position, yaw):
    """A saloon on a path, its four wheels spinning (a TyreRotation each), spelled out in the
    level so the level's script can reach the wheels. Returns the object and the wheel ids."""
    parts, ids = car_parts(prefix, [0.55, 0.1, 0.1, 1],
                           lambda: [{"type": "TyreRotation", "fields": {"rotationVector": [1, 0, 0], "speed": 9}}])
    obj = {"id": prefix, "name": "Car", "transform": {"position": rnd(position), "rotation": [0, yaw, 0]}, "components": [
        {"type": "PathMover", "id": prefix + "Mover",
         "fields": {"pathContainer": {"ref": path_id}, "onStart": True, "speed": 6, "turnSpeed": 120}},
        CAR_COLLIDER], "children": parts}
    return obj, ids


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
    level's (what the blast does to the people round it), then it leaves its blast behind."""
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
    """Props/Gas Bottle Blast: the bang, and the explosion (fireball, debris, smoke, scorch) shared
    with the other things that blow up."""
    return {"objects": [{"name": "Gas Bottle Blast", "components": [
        {"type": "AudioSource", "fields": {"clip": "audio/Enemy/Explosion", "playOnAwake": True}}],
        "children": [{"template": "Effects/Explosion", "name": "Explosion"}]}]}


# ---------------------------------------------------------------------------------------------
# Environments


def street(index, extras, seed):
    """The street canyon of story one: ground, road, the player's vantage, buildings both sides
    and some props, plus the level's own structures."""
    rng = random.Random(seed)
    objects = [box("Ground", (0, -0.5, 60), (400, 1, 400), GRASS),
               box("Road", (0, 0.02, 60), (14, 0.05, 400), ASPHALT, collider=False),
               box("Vantage", (0, 3.5, -60), (24, 7, 14), STONE)]
    n = 1
    for side in (-1, 1):
        z = 15.0
        while z < 175:
            w, d, h = rng.uniform(10, 16), rng.uniform(10, 14), rng.uniform(6, 26)
            x = side * rng.uniform(21.5, 26)
            shade = rng.uniform(0.9, 1.1)
            objects.append(box(f"Building {n}", (x, h / 2, z), (w, h, d), [round(c * shade, 3) for c in STONE[:3]] + [1]))
            objects.append(box(f"Roof {n}", (x, h + 0.3, z), (w + 0.6, 0.6, d + 0.6),
                               [round(c * 1.1, 3) for c in STONE[:3]] + [1]))
            n += 1
            z += d + rng.uniform(6, 10)
    for i in range(14):
        kind = ("Crate", "Barrel", "Lamp")[i % 3]
        z = rng.uniform(20, 140)
        if kind == "Lamp":
            objects.append(box(f"Lamp {i}", (6.5 * rng.choice((-1, 1)), 2.5, z), (0.15, 5, 0.15), [0.2, 0.2, 0.22, 1],
                               collider=False, primitive="Cylinder"))
        elif kind == "Crate":
            objects.append(box(f"Crate {i}", (rng.uniform(-5.5, 5.5), 0.6, z), (1.2, 1.2, 1.2), [0.55, 0.4, 0.22, 1]))
        else:
            objects.append(box(f"Barrel {i}", (rng.uniform(-5.5, 5.5), 0.6, z), (0.8, 0.6, 0.8), [0.7, 0.35, 0.2, 1],
                               collider=False, primitive="Cylinder"))
    return {"objects": [{"name": f"Environment ({index})", "children": objects + extras}]}


def deck(name, x0, x1, z0, z1, top, colour=CONCRETE, pillars=True):
    """A raised slab with its top at `top`, on pillars."""
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    out = [box(name, (cx, top - 0.2, cz), (x1 - x0, 0.4, z1 - z0), colour)]
    if pillars:
        for i, (px, pz) in enumerate(((x0 + 0.5, z0 + 0.5), (x1 - 0.5, z0 + 0.5), (x0 + 0.5, z1 - 0.5), (x1 - 0.5, z1 - 0.5))):
            out.append(box(f"{name} Pillar {i}", (px, (top - 0.4) / 2, pz), (0.6, top - 0.4, 0.6), colour))
    return out


# ---------------------------------------------------------------------------------------------
# Story levels


def level(index, cash, children, extra_fields=None):
    fields = {"onLevelCompleteCash": cash, "player": [{"ref": "PlayerA"}, {"ref": "PlayerB"}], "seconds": 59.0, "minutes": 4.0}
    fields.update(extra_fields or {})
    return {"objects": [{"id": f"Level_({index})", "name": f"Level ({index})",
                         "components": [{"type": "LevelManager", "id": "missionRoot", "fields": fields}],
                         "children": children}]}


def registry():
    return {"name": "EnemyManager", "components": [{"type": "EnemyManager"}]}


def at(obj_id, tpl, name, position, yaw=180, active=True, overrides=None):
    o = {"id": obj_id, "template": tpl, "name": name, "transform": {"position": rnd(position), "rotation": [0, yaw, 0]}}
    if not active:
        o["active"] = False
    if overrides:
        o["overrides"] = overrides
    return o


def dm(obj_id):
    return {"ref": obj_id, "component": "DamageManager"}


def walker(obj_id, name, points, speed):
    """A civilian pacing a pavement; the first shot sends it running."""
    path_id = obj_id + "Path"
    return [path(path_id, name + " Path", points, "PingPong"),
            {"id": obj_id + "Route", "name": name + " Route", "transform": {"position": rnd(points[0])},
             "components": [
                 {"type": "PathMover", "id": obj_id + "Mover", "fields": {"pathContainer": {"ref": path_id}, "speed": speed}},
                 {"type": "CivilianController", "fields": {"canMove": True, "startSpeed": max(1, round(speed))}},
                 {"type": "RunWhenBulletFire", "fields": {"performActionOn": "WhenBulletFires",
                                                          "spline": {"ref": obj_id + "Mover"}, "speedAfterBullet": 4.0}}],
             "children": [{"id": obj_id, "template": "Characters/Civilian", "name": name}]}]


def crowd():
    return {"id": "crowd", "name": "Crowd", "components": [
        {"type": "AudioSource", "id": "crowdAudio", "fields": {"clip": "audio/Scream", "playOnAwake": False}},
        {"type": "PeopleShouting", "fields": {"performActionOn": "WhenBulletFires", "audioSource": {"ref": "crowdAudio"}}}]}


def rect(anchor_min, anchor_max, size, position):
    return {"type": "RectTransform", "fields": {"anchorMin": anchor_min, "anchorMax": anchor_max, "sizeDelta": size,
                                                "anchoredPosition": position, "pivot": [0.5, 0.5]}}


def health_bars(bars):
    """The officers' health bars, top left of the screen, one labelled bar each."""
    rows = []
    for i, (bar_id, label) in enumerate(bars):
        rows.append({"name": f"{label} Health", "components": [
            rect([0, 1], [0, 1], [320, 26], [200, -70 - 40 * i]),
            {"type": "Image", "fields": {"color": [0.2, 0.22, 0.27, 0.9]}},
            {"type": "Slider", "id": bar_id, "fields": {"minValue": 0, "maxValue": 5, "value": 5,
                                                         "fillRect": {"ref": bar_id + "Fill", "component": "RectTransform"}}}],
            "children": [
                {"id": bar_id + "Fill", "name": "Fill", "components": [
                    rect([0, 0], [1, 1], [0, 0], [0, 0]), {"type": "Image", "fields": {"color": [0.25, 0.45, 0.9, 1]}}]},
                {"name": "Label", "components": [
                    rect([0, 0], [1, 1], [0, 0], [0, 0]),
                    {"type": "Text", "fields": {"text": label, "fontSize": 20, "alignment": "MiddleCenter",
                                                "color": [1, 1, 1, 1]}}]}]})
    return {"name": "PoliceCanvas", "components": [{"type": "Canvas", "fields": {"referenceSize": [1920, 1080]}},
                                                   rect([0, 0], [1, 1], [0, 0], [0, 0])], "children": rows}


def level_two():
    """The hostage on the loading dock: the captor's death frees her, hers frees him."""
    doc = load(RES / "Map 1/Missions/Level (2).json")
    root = root_of(doc)
    captor_at, hostage_at = (1.5, 0, 74), (0.5, 0, 75)
    kept = [c for c in root["children"] if c.get("name") not in ("Captor", "Hostage", "LevelOne", "EnemyManager")]
    for c in kept:
        if c.get("template") == "Player/Player":
            c["transform"]["rotation"] = [0, yaw_to(c["transform"]["position"], captor_at), 0]
    root["children"] = kept + [
        registry(),
        at("captor", "Characters/Captor", "Captor", captor_at, yaw=200),
        at("hostage", "Characters/Hostage", "Hostage", hostage_at, yaw=170),
        {"name": "LevelOne", "components": [{"type": "LevelOne", "fields": {"enemy": dm("captor"), "hostage": dm("hostage")}}]},
    ]
    return doc


def level_four():
    """A lookout on a balcony over a busy street: only a head shot silences him."""
    lookout = (3, LEDGE, 63.5)
    children = players(lookout) + [
        registry(),
        at("lookout", "Characters/Enemy", "Lookout", lookout),
        *walker("walkerOne", "Walker One", [(-6.5, 0, 30), (-6.5, 0, 80)], 1.2),
        *walker("walkerTwo", "Walker Two", [(6.5, 0, 90), (6.5, 0, 40)], 1.0),
        *walker("walkerThree", "Walker Three", [(-6, 0, 70), (-6, 0, 45)], 1.4),
        crowd(),
        {"name": "LevelFour", "components": [{"type": "LevelFour", "fields": {
            "enemy": dm("lookout"), "civilianOne": dm("walkerOne"), "civilianTwo": dm("walkerTwo"),
            "civilianThree": dm("walkerThree")}}]},
    ]
    extras = [box("Balcony", (3, LEDGE - 0.15, 63.5), (4, 0.3, 2), CONCRETE),
              box("Balcony House", (3, 7.5, 69.5), (12, 15, 10), [0.55, 0.47, 0.4, 1]),
              box("Balcony Door", (3, LEDGE + 1.1, 64.45), (1.1, 2.2, 0.1), [0.2, 0.15, 0.1, 1], collider=False)]
    return level(4, 160, children), street(4, extras, 404)


def level_five():
    """The driver parks on the car-park deck and gets out; at the first shot he runs for the
    stairs and the car races off. At the stairs he is gone."""
    door, stairs = (5, LEDGE, 66), (5, LEDGE, 80)
    car_obj, wheels = car("car", "carPath", (9, LEDGE, 110), 180)
    children = players(door) + [
        registry(),
        path("carPath", "Car Path", [(9, LEDGE, 110), (9, LEDGE, 84), (3, LEDGE, 72), (3, LEDGE, 66)]),
        car_obj,
        path("driverPath", "Driver Path", [door, stairs]),
        at("driver", "Characters/Runner", "Driver", door, yaw=0, active=False, overrides={"mover": {
            "pathContainer": {"ref": "driverPath"}, "speed": 1.0,
            "pathEnd": [{"target": {"ref": "ParkingSpot", "component": "LevelSix"}, "operation": "LevelFail"}]}}),
        trigger("Parking Spot", (3, LEDGE + 1, 67), (3, 2, 3), {"type": "LevelSix", "fields": {
            "enemy": dm("driver"), "enemyCar": {"ref": "carMover"},
            "tyres": [{"ref": w, "component": "TyreRotation"} for w in wheels]}}),
    ]
    extras = deck("Car Park Deck", -3, 15, 58, 118, LEDGE) + [
        box("Stair House", (5, LEDGE + 1.5, 82.5), (3.5, 3, 3), CONCRETE),
        box("Stair Door", (5, LEDGE + 1.1, 80.95), (1.2, 2.2, 0.1), [0.15, 0.15, 0.15, 1], collider=False)]
    for i, z in enumerate((62, 70, 78, 90, 100)):
        extras.append(box(f"Bay Line {i}", (1, LEDGE + 0.01, z), (0.15, 0.02, 4), [0.9, 0.9, 0.85, 1], collider=False))
    return level(5, 180, children), street(5, extras, 505)


def level_seven():
    """The courier crosses the footbridge to the tram stop: once there, he is away."""
    start, end = (2, LEDGE, 55), (2, LEDGE, 103)
    children = players(start) + [
        registry(),
        path("courierPath", "Courier Path", [start, end]),
        at("courier", "Characters/Runner", "Courier", start, yaw=0,
           overrides={"mover": {"pathContainer": {"ref": "courierPath"}, "speed": 1.5}}),
        *walker("shopperOne", "Shopper One", [(-6.5, 0, 30), (-6.5, 0, 85)], 1.1),
        *walker("shopperTwo", "Shopper Two", [(6.5, 0, 80), (6.5, 0, 35)], 1.3),
        crowd(),
        trigger("Tram Stop", (2, LEDGE + 1, 100), (3, 2, 3), {"type": "LevelFive", "fields": {
            "enemy": dm("courier"), "civialianOne": dm("shopperOne"), "civialianTwo": dm("shopperTwo")}}),
    ]
    extras = deck("Footbridge", 0.5, 3.5, 48, 106, LEDGE) + [
        box("Tram Shelter", (2, LEDGE + 2.6, 104), (3.2, 0.2, 3), [0.3, 0.45, 0.35, 1]),
        box("Tram Sign", (3.4, LEDGE + 1.4, 104), (0.1, 2.8, 0.1), [0.8, 0.75, 0.2, 1])]
    return level(7, 220, children), street(7, extras, 707)


def level_eight():
    """Two shooters on the pharmacy roof pin down two officers in the street; the officers'
    bars drain with every shot they fire back. The second shooter takes his partner's place when
    the first falls."""
    first, second_start = (2, LEDGE, 62), (7, LEDGE, 66)
    children = players(first) + [
        registry(),
        at("gunmanOne", "Characters/Thug", "Gunman One", first),
        path("gunmanTwoPath", "Gunman Two Path", [second_start, first]),
        {"id": "gunmanTwoRoute", "name": "Gunman Two Route", "transform": {"position": rnd(second_start)},
         "components": [
             {"type": "PathMover", "id": "gunmanTwoMover", "fields": {"pathContainer": {"ref": "gunmanTwoPath"}, "speed": 2.5}},
             {"type": "RunWhenBulletFire", "fields": {"performActionOn": "AfterEnemyDies", "spline": {"ref": "gunmanTwoMover"},
                                                      "speedAfterBullet": 2.5, "isStopped": True}}],
         "children": [{"id": "gunmanTwo", "template": "Characters/Thug", "name": "Gunman Two",
                       "transform": {"rotation": [0, 180, 0]}}]},
        at("officerOne", "Characters/Officer", "Officer One", (-4, 0, 36), yaw=10,
           overrides={"shoot": {"myHealth": {"ref": "officerOneBar"}}}),
        at("officerTwo", "Characters/Officer", "Officer Two", (4.5, 0, 34), yaw=-8,
           overrides={"shoot": {"myHealth": {"ref": "officerTwoBar"}}}),
        health_bars([("officerOneBar", "Officer One"), ("officerTwoBar", "Officer Two")]),
        {"name": "LevelEight", "components": [{"type": "LevelEight", "fields": {
            "enemy1": dm("gunmanOne"), "enemy2": dm("gunmanTwo"), "police1": dm("officerOne"), "police2": dm("officerTwo"),
            "police1Slider": {"ref": "officerOneBar"}, "police2Slider": {"ref": "officerTwoBar"}}}]},
    ]
    extras = [box("Pharmacy", (3, (LEDGE - 0.3) / 2, 67), (14, LEDGE - 0.3, 12), [0.6, 0.62, 0.58, 1]),
              box("Pharmacy Roof", (3, LEDGE - 0.15, 67), (14.4, 0.3, 12.4), CONCRETE),
              box("Police Car One", (-4, 0.7, 39), (1.8, 1.4, 4.2), [0.9, 0.9, 0.92, 1]),
              box("Police Car Two", (4.5, 0.7, 37.5), (1.8, 1.4, 4.2), [0.9, 0.9, 0.92, 1], rotation=(0, 20, 0))]
    return level(8, 240, children), street(8, extras, 808)


def level_six():
    """Three thugs shaking down a shop owner at the kiosk; all three down wins."""
    thugs = [(-1.5, 0, 58), (1.2, 0, 60.5), (3.5, 0, 57)]
    children = players((1.2, 0, 60.5)) + [registry()]
    for i, spot in enumerate(thugs):
        children.append(at(f"thug{i}", "Characters/EnemyRagdoll", f"Thug {i + 1}", spot, yaw=160 + 20 * i))
    # The thugs' car pulls up beside them; at the kerb its wheels stop and it keeps the shop owner
    # as its look target.
    car_path = [(-4.8, 0, 125), (-4.8, 0, 61)]
    children += [at("shopOwner", "Characters/Civilian", "Shop Owner", (1, 0, 62.5), yaw=180),
                 path("thugCarPath", "Thug Car Path", car_path),
                 at("thugCar", "Vehicles/Driven Car", "Thug Car", car_path[0], overrides={"mover": {
                     "pathContainer": {"ref": "thugCarPath"},
                     "pathEnd": [{"target": {"ref": "thugCar", "component": "TyreRotate"}, "operation": "Move",
                                  "arg": {"bool": False}},
                                 {"target": {"ref": "thugCar", "component": "LookAt"}, "operation": "SetLookObject",
                                  "arg": {"object": {"ref": "shopOwner"}}}]}}),
                 # Behind the third thug, off the line to him: shot, it takes him with it.
                 at("gasBottle", "Props/Gas Bottle", "Gas Bottle", (4.3, 0, 58.8), overrides={"events": {
                     "events": [[{"target": dm("thug2"), "operation": "Dead", "arg": {"int": 1}}]]}}),
                 crowd(),
                 {"name": "LevelEleven", "components": [{"type": "LevelEleven", "fields": {
                     "enemy1": dm("thug0"), "enemy2": dm("thug1"), "enemy3": dm("thug2")}}]}]
    extras = [box("Kiosk", (1, 1.4, 65), (5, 2.8, 3), [0.35, 0.5, 0.6, 1]),
              box("Kiosk Awning", (1, 2.9, 63.2), (5.4, 0.15, 1.2), [0.8, 0.3, 0.2, 1])]
    return level(6, 200, children), street(6, extras, 606)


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


def survival():
    """The prison yard: six cell-block doors, one per enemy number, each with its path across the
    yard; the first wave stands at the doors. Ten kills end the run (total 8)."""
    tower = [(0, 8, -30), (5, 8, -29)]
    doors = [(-25, 0, 68), (-15, 0, 68), (-5, 0, 68), (5, 0, 68), (15, 0, 68), (25, 0, 68)]
    routes = [[(-25, 0, 68), (-28, 0, 40), (-12, 0, 22), (-30, 0, 10)],
              [(-15, 0, 68), (-20, 0, 48), (0, 0, 30), (-18, 0, 16)],
              [(-5, 0, 68), (-8, 0, 50), (8, 0, 36), (-4, 0, 20)],
              [(5, 0, 68), (4, 0, 55), (-6, 0, 45), (2, 0, 35)],
              [(15, 0, 68), (14, 0, 56), (20, 0, 44), (10, 0, 38)],
              [(25, 0, 68), (27, 0, 52), (18, 0, 40), (28, 0, 30)]]
    env = [box("Yard", (0, -0.5, 30), (120, 1, 140), [0.42, 0.4, 0.36, 1]),
           box("Tower", (0, 3.5, -30), (12, 7, 6), STONE),
           box("Cell Block", (0, 6, 76), (70, 12, 14), [0.55, 0.5, 0.44, 1]),
           box("West Wall", (-40, 4, 30), (1.5, 8, 110), CONCRETE),
           box("East Wall", (40, 4, 30), (1.5, 8, 110), CONCRETE),
           box("South Wall", (0, 4, -22), (80, 8, 1.5), CONCRETE)]
    for i, (x, y, z) in enumerate(doors):
        env.append(box(f"Cell Door {i}", (x, 1.2, 68.9), (2.2, 2.4, 0.2), [0.25, 0.25, 0.28, 1], collider=False))
    for i, (x, z) in enumerate(((-20, 30), (12, 24), (-2, 52), (24, 14))):
        env.append(box(f"Bench {i}", (x, 0.4, z), (3, 0.8, 0.8), [0.4, 0.3, 0.2, 1]))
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


def pvp():
    """Rooftops around the player's: up to four rivals at once, each on a roof no living rival
    holds, in one of three looks. Point 0, beside the player, is never used. They come out
    quickly: a field cleared before the refills arrive ends the mission (the kill registry)."""
    roof = [(0, 20, 0), (4, 20, 2)]
    env = [box("Ground", (0, -0.5, 0), (500, 1, 500), GRASS),
           box("Player Roof", (0, 9.5, 0), (16, 19, 16), STONE)]
    spots = [(6, 20, -6)]
    rng = random.Random(2020)
    for i in range(10):
        angle = math.radians(36 * i + rng.uniform(-8, 8))
        dist = rng.uniform(70, 120)
        height = rng.uniform(10, 24)
        x, z = dist * math.sin(angle), dist * math.cos(angle)
        shade = rng.uniform(0.9, 1.1)
        env.append(box(f"Roof Block {i}", (x, height / 2, z), (12, height, 12), [round(c * shade, 3) for c in STONE[:3]] + [1]))
        env.append(box(f"Parapet {i}", (x, height + 0.25, z), (12.4, 0.5, 12.4), CONCRETE, collider=False))
        spots.append((x, height, z))
    objects = scene_base("PvpSettings", roof, spots[1], {"name": "Rooftops", "children": env})
    points = [{"id": f"spawn{i}", "name": f"Roof Spawn {i}",
               "transform": {"position": rnd(p), "rotation": [0, yaw_to(p, (0, 20, 0)), 0]}} for i, p in enumerate(spots)]
    waves = {"id": "waves", "name": "Waves", "components": [{"type": "SurvivalModeM", "fields": {
        "pvpMode": True, "totalEnemy": 12, "TimeBetweenEnemies": 0.75,
        "enemyPrefab": ["Characters/Rival"],
        "enemySpawnPoints": [{"ref": f"spawn{i}"} for i in range(len(spots))],
        "enemyMaterial": [{"color": c} for c in LOOKS],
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
        RES / "Map 1/Missions/Level (2).json": level_two(),
    }
    for n in range(6):
        files[RES / f"Characters/Prisoner ({n}).json"] = prisoner(n)
    for i in range(len(LOOKS)):
        files[RES / f"Characters/Rival Body ({i}).json"] = rival_body(i)
    for n, make in ((4, level_four), (5, level_five), (6, level_six), (7, level_seven), (8, level_eight)):
        mission, environment = make()
        files[RES / f"Map 1/Missions/Level ({n}).json"] = mission
        files[RES / f"Map 1/Enviroment/Level ({n}).json"] = environment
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
