"""A story level as a compact description, and its expansion into the content the game loads: the
mission content (settings object, player variants, registry, cast, script, cut scene) and the
environment content (the place seen from the level's vantage, the level's set pieces, its sky).
Story three has no environment path, so its levels carry their environment in the mission."""

import math

from authoring import kit, panes
from authoring.cast import CHEST, crowd, fight_back
from authoring.place import top_area
from authoring.doc import call, obj, instance, ref, yaw_to, rnd, rotate_y
from authoring.frame import Frame
from authoring.sky import SKIES

EYE = 1.6


class Vantage:
    """Where the player stands. `piece` is a kit piece set under the player at `origin` (x, z,
    level frame) turned by `yaw`, and `spots` are the two player variants' places on its top,
    relative to its origin; without a piece the spots are absolute (x, y, z)."""

    def __init__(self, spots, piece=None, origin=(0, 0), yaw=0.0, what="", in_place=False, y=0.0):
        # `in_place`: the player stands on a piece of the place itself (a lighthouse, a crane),
        # which must stay.
        # `y`: the height of the ground the piece stands on (a terrace, a quay).
        self.piece, self.origin, self.yaw, self.what, self.in_place, self.y = piece, origin, yaw, what, in_place, y
        if piece:
            top = kit.get(piece).top + y
            turned = [rotate_y((s[0], 0, s[1]), yaw) for s in spots]
            self.spots = [(origin[0] + t[0], top, origin[1] + t[2]) for t in turned]
        else:
            self.spots = [tuple(s) for s in spots]

    def settle(self, aim):
        """Moves each spot toward `aim` (a level-frame point) until the line from its eye clears
        the piece's parapet (up to 1.2 m above its top) where it leaves the piece's footprint."""
        if not self.piece:
            return
        w, _, d = kit.get(self.piece).size
        settled = []
        for s in self.spots:
            eye = s[1] + EYE
            for _ in range(40):
                dx, dz = aim[0] - s[0], aim[2] - s[2]
                reach = math.hypot(dx, dz)
                # The way out of the footprint along the line, in the piece's own axes.
                lx, lz = rotate_y((s[0] - self.origin[0], 0, s[2] - self.origin[1]), -self.yaw)[::2]
                ux, uz = rotate_y((dx / reach, 0, dz / reach), -self.yaw)[::2]
                out = min((w / 2 - lx) / ux if ux > 1e-6 else (-w / 2 - lx) / ux if ux < -1e-6 else 1e9,
                          (d / 2 - lz) / uz if uz > 1e-6 else (-d / 2 - lz) / uz if uz < -1e-6 else 1e9)
                if out <= 1.0 or eye - (eye - aim[1]) * out / reach >= s[1] + 1.4:
                    break
                s = (s[0] + dx / reach * 0.5, s[1], s[2] + dz / reach * 0.5)
            settled.append(s)
        self.spots = settled

    def objects(self):
        if not self.piece:
            return []
        return [instance("Kit/" + self.piece, "Vantage", (self.origin[0], self.y, self.origin[1]), self.yaw)]

    def keep(self):
        if self.in_place:
            return []
        out = [(s[0] - 4, s[2] - 4, s[0] + 4, s[2] + 4) for s in self.spots]
        if self.piece:
            w, _, d = kit.get(self.piece).size
            a = math.radians(self.yaw)
            hx = abs(math.cos(a)) * w / 2 + abs(math.sin(a)) * d / 2
            hz = abs(math.sin(a)) * w / 2 + abs(math.cos(a)) * d / 2
            out.append((self.origin[0] - hx, self.origin[1] - hz, self.origin[0] + hx, self.origin[1] + hz))
        return out


def rule(kind, **fields):
    """A level script: the object `script` carrying the `kind` component with `fields` (its
    references). Fail entries are reached as `ref("script", kind)`."""
    return lambda level: [obj(kind, oid="script", components=[{"type": kind, "fields": fields}])]


def fail_entry(kind, entry="LevelFail"):
    """The call a path's end or a prop makes to fail the level through its script."""
    return [call(ref("script", kind), entry)]


class SetPiece:
    """Structures the level adds to its place (a balcony, a barricade, a parked van), level frame;
    the place keeps its own pieces out of `keep`."""

    def __init__(self, objects, keep=()):
        self.objects, self.keep = objects, list(keep)


def piece_at(path, x, z, yaw=0.0, name=None, y=0.0, scale=None):
    """A kit piece as a set piece, keeping the place's pieces off its footprint."""
    w, _, d = kit.get(path).size
    if scale:
        w, d = w * scale[0], d * scale[2]
    a = math.radians(yaw)
    hx = abs(math.cos(a)) * w / 2 + abs(math.sin(a)) * d / 2
    hz = abs(math.sin(a)) * w / 2 + abs(math.cos(a)) * d / 2
    return SetPiece([instance("Kit/" + path, name or path.split("/")[-1], (x, y, z), yaw, scale=scale)],
                    [(x - hx, z - hz, x + hx, z + hz)])


class Level:
    def __init__(self, number, objective, hint, cash, site, heading, sky, vantage, cast, target=None, time=(4, 59),
                 script=None, sets=(), fight=False, cut=None, extra=(), use_action=True, props=(), focus=(), title=""):
        self.number, self.objective, self.hint, self.cash = number, objective, hint, cash
        self.frame = Frame(site, heading)
        self.vantage, self.cast, self.script = vantage, list(cast), script
        self.target = target or next(a for a in self.cast if a.role == "enemy")
        self.vantage.settle(self.target.chest())
        eye = self.players()[0]
        self.sky = SKIES[sky].clear_at(math.dist((eye[0], eye[1] + EYE, eye[2]), self.target.chest()))
        self.time, self.sets, self.fight, self.cut = time, list(sets), fight, cut
        self.extra, self.use_action, self.focus, self.title = list(extra), use_action, list(focus), title

    # The level as the checks and the place see it.
    def players(self):
        return self.vantage.spots

    def people(self):
        return [a for a in self.cast if a.role != "prop"]

    def distances(self):
        p = self.players()[0]
        return [math.dist(p, q) for a in self.people() for q in a.points()]

    def lines(self):
        out = []
        for s in self.players():
            eye = (s[0], s[1] + EYE, s[2])
            for a in self.cast:
                pts = a.points()
                if len(pts) > 1:  # along a path, every few metres
                    dense = []
                    for u, v in zip(pts, pts[1:]):
                        n = max(1, int(math.dist(u, v) / 6))
                        dense += [tuple(u[i] + (v[i] - u[i]) * k / n for i in range(3)) for k in range(n)]
                    pts = dense + [pts[-1]]
                for q in pts:
                    out.append((eye, (q[0], q[1] + CHEST, q[2])))
        return out

    def keep(self):
        out = self.vantage.keep()
        for s in self.sets:
            out += s.keep
        for a in self.cast:
            for q in a.points():
                out.append((q[0] - 1.5, q[2] - 1.5, q[0] + 1.5, q[2] + 1.5))
        return out

    # The documents.
    def player_objects(self):
        aim = self.target.chest()
        out = []
        for i, spot in enumerate(self.players()):
            name = "Player" + "AB"[i]
            eye = (spot[0], spot[1] + EYE, spot[2])
            pitch = math.degrees(math.atan2(eye[1] - aim[1], math.hypot(aim[0] - eye[0], aim[2] - eye[2])))
            o = instance("Player/Player", name, spot, rotation=(pitch, yaw_to(spot, aim), 0), oid=name, active=False)
            if self.fight:
                o["overrides"] = {"getHit": {"isBloodEffect": True}}
            out.append(o)
        return out

    def settings(self):
        f = {"onLevelCompleteCash": self.cash, "player": [ref("PlayerA"), ref("PlayerB")]}
        if self.time:
            f["minutes"], f["seconds"] = float(self.time[0]), float(self.time[1])
        else:
            f["useTime"] = False
        if self.fight:
            f["isFightWithPlayer"] = True
        if not self.use_action:
            f["setThreeToUseAction"] = 0
        if self.cut:
            f.update(self.cut.settings())
        return f

    def mission(self, story, environment_children=None):
        children = self.player_objects() + [obj("EnemyManager", components=[{"type": "EnemyManager"}])]
        for a in self.cast:
            children += a.objects()
        if any(a.role == "civilian" for a in self.cast):
            children.append(crowd())
        if self.fight:
            children.append(fight_back())
        if self.script:
            children += self.script(self)
        if self.cut:
            children += self.cut.objects(self)
        children += self.extra
        if environment_children is not None:
            children.append(obj(f"Environment ({self.number})", children=environment_children))
        root = obj(f"Level ({self.number})", oid=f"Level_({self.number})", children=children,
                   components=[{"type": "LevelManager", "id": "missionRoot", "fields": self.settings()}])
        return {"objects": [root]}

    def environment_children(self, place):
        focus = [q for a in self.people() for q in a.points()] + list(self.focus)
        reach = min(self.sky.fog_end + 60, max(self.distances()) + 260)
        taken = place.take(self.frame, self.players()[0], focus, self.lines(), self.keep(), reach, lit=self.sky.lit)
        sets = []
        for s in self.sets:
            sets += s.objects
        glass = panes.around(taken + sets, self.players()[0], focus)
        return self.sky.objects() + place.ground(self.frame, self.players()[0], reach) + self.vantage.objects() + sets + taken + glass

    def unsupported(self, environment_children):
        """The people of the level standing above the ground on nothing its environment shows (the
        place leaves out its pieces under people's points, so what they stand on must be a set
        piece, the vantage or a piece kept for the view)."""
        areas = [a for a in map(top_area, environment_children) if a]
        trusted = [k for s in self.sets for k in s.keep]  # set pieces: the level put them there
        out = []
        for a in self.people():
            for q in a.points():
                if q[1] < 0.3 or any(k[0] <= q[0] <= k[2] and k[1] <= q[2] <= k[3] for k in trusted):
                    continue
                if not any(x0 <= q[0] <= x1 and z0 <= q[2] <= z1 and abs(top - q[1]) < 0.6 for x0, z0, x1, z1, top in areas):
                    out.append(f"{a.name} stands on nothing at {tuple(round(v, 2) for v in q)}")
        return out

    def environment(self, children):
        return {"objects": [obj(f"Environment ({self.number})", children=children)]}


class CutScene:
    """An opening shot: a camera gliding along `points` (level frame) while looking the way of
    `look`, for `length` seconds; `must_watch` keeps the automatic start from cutting it short."""

    def __init__(self, points, look, length=6.0, must_watch=False, speed=None):
        self.points, self.look, self.length, self.must_watch = points, look, length, must_watch
        total = sum(math.dist(a, b) for a, b in zip(points, points[1:]))
        self.speed = speed or max(0.5, total / length)

    def settings(self):
        return {"haveCutScene": True, "mustWatchCutScene": self.must_watch, "cutSceneCam": ref("cutCam"),
                "skipTime": min(4.0, self.length), "playGame": self.length}

    def objects(self, level):
        start = self.points[0]
        yaw = yaw_to(start, self.look)
        pitch = -math.degrees(math.atan2(self.look[1] - start[1], math.hypot(self.look[0] - start[0], self.look[2] - start[2])))
        return [obj("Cut Scene Path", oid="cutPath", components=[{"type": "WaypointPath", "fields": {
                    "points": [rnd(p) for p in self.points], "loopType": "None"}}]),
                obj("CutSceneCamera", start, (pitch, yaw, 0), oid="cutCam", components=[
                    {"type": "Camera", "fields": {"fieldOfView": 50.0, "depth": 1.0}},
                    {"type": "PathMover", "fields": {"pathContainer": ref("cutPath"), "onStart": True, "speed": round(self.speed, 2),
                                                     "orientToPath": False}}]),
                obj("CutSceneTimeline", components=[{"type": "CutSceneTimeline", "fields": {"length": self.length}}])]
