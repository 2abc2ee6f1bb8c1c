"""Window panes round the action: each window bay of the buildings near where the level's people
are, on the faces the player looks at, gets a Kit/Props/Window Pane that a bullet breaks out.
Only there: the panes cost objects, and elsewhere a stray shot is never seen up close."""

import math

from authoring import kit
from authoring.doc import instance, rnd, rotate_y

REACH = 28.0     # metres from a person's path to a bay's middle
TOP = 16.0       # bays higher than this above the ground are out of the action
MOST = 160       # panes in one level at most, the nearest kept
DEPTH = 0.03     # the pane's thickness
# Its middle, out from the wall's face: the band of glass is 0.03 out, the piers 0.07; the opening a
# broken pane leaves stands 9 cm clear of the band so the two never fight for the depth buffer
# within the sniping range.
PROUD = 0.135
EDGE = 0.25      # a bay stops this short of a pier's middle or of a corner

_bays = {}


def bays(path):
    """The window bays of a kit building, in its own frame: (middle, size, face normal); none for a
    piece without window rows split by piers."""
    if path not in _bays:
        _bays[path] = _find_bays(kit.get(path).build())
    return _bays[path]


def _find_bays(doc):
    parts = doc.get("children", [])
    rows = [p for p in parts if p.get("name", "").startswith("Windows ")]
    piers = {"x": [], "z": []}
    for p in parts:
        name = p.get("name", "")
        if name.startswith("Pier x") or name.startswith("Pier z"):
            axis = name[5]
            piers[axis].append(p["transform"]["position"][0 if axis == "x" else 2])
    if not rows or not (piers["x"] or piers["z"]):
        return []
    out = []
    for row in rows:
        (_, y, _), (sw, sh, sd) = row["transform"]["position"], row["transform"]["scale"]
        w, d = sw - 0.06, sd - 0.06
        for axis, length, across in (("x", w, d), ("z", d, w)):
            cuts = [-length / 2] + sorted(piers[axis]) + [length / 2]
            for a, b in zip(cuts, cuts[1:]):
                lo, hi = a + EDGE, b - EDGE
                if hi - lo < 0.4:
                    continue
                mid, span = (lo + hi) / 2, hi - lo
                for side in (1, -1):
                    out_ = across / 2 + PROUD
                    if axis == "x":  # along x: the faces looking along ±z
                        out.append(((mid, y, side * out_), (span, sh - 0.06, DEPTH), (0, 0, side)))
                    else:
                        out.append(((side * out_, y, mid), (DEPTH, sh - 0.06, span), (side, 0, 0)))
    return out


def around(pieces, player, focus):
    """Panes for `pieces` (instances of kit templates, level frame) seen from `player`, within
    REACH of a point of `focus`."""
    found = []
    for inst in pieces:
        template = inst.get("template", "")
        if not template.startswith("Kit/") or inst.get("transform", {}).get("scale"):
            continue
        path = template[4:]
        if path not in kit.PIECES:
            continue
        t = inst.get("transform", {})
        origin = t.get("position", [0, 0, 0])
        yaw = t.get("rotation", [0, 0, 0])[1]
        for middle, size, normal in bays(path):
            if middle[1] > TOP:
                continue
            at = [o + m for o, m in zip(origin, rotate_y(middle, yaw))]
            facing = rotate_y(normal, yaw)
            # Faces turned from the player are never shot.
            if facing[0] * (player[0] - at[0]) + facing[2] * (player[2] - at[2]) <= 0:
                continue
            near = min(math.hypot(at[0] - f[0], at[2] - f[2]) for f in focus)
            if near <= REACH:
                found.append((near, at, yaw, size))
    found.sort(key=lambda f: f[0])
    return [instance("Kit/Props/Window Pane", f"Pane {i + 1}", rnd(at), yaw, scale=rnd(size))
            for i, (_, at, yaw, size) in enumerate(found[:MOST])]
