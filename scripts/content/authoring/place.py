"""A place: the layout one campaign's levels share (a city district, a harbour, a hillside), made
of kit pieces on flat ground shapes. A level takes the part of it that its player can see, turned
into the level's frame: pieces standing in the level's own set pieces or in the lines between the
player and the people of the level are left out, near pieces keep their detail and far ones use
their backdrop variant."""

import math

from authoring import kit
from authoring.doc import instance, obj, shape


# How far detail reaches: round the player, round each point of the action, and for small solid
# pieces (cars, kiosks) seen from the player's spot. Behind a point of the action, the scope (4x
# and closer) frames a narrow wedge deep into the distance: detail reaches into it too.
NEAR_PLAYER, NEAR_ACTION, SMALL_REACH = 60, 50, 60
SCOPE_WEDGE, WEDGE_DEPTH = 5.0, 100.0  # degrees either side of the line to the point; metres beyond it
# Beyond this, a row of backdrop buildings (one side of a lot) stands as one box: its middle
# building's backdrop piece stretched along the row.
ROW_REACH = 350
# Foliage keeps this much of the view clear round a view line (radians either side): a tree just
# under the line would cover half the lens at full zoom.
FOLIAGE_CLEAR = math.radians(2.0)


class Placement:
    def __init__(self, path, pos, yaw=0.0, scale=None, name=None, row=None):
        self.path = path
        self.pos = pos if len(pos) == 3 else (pos[0], 0.0, pos[1])
        self.yaw, self.scale, self.name, self.row = yaw, scale, name, row
        self.piece = kit.get(path)

    def footprint(self, frame):
        """Level-frame position, yaw and axis-aligned box (x0, y0, z0, x1, y1, z1)."""
        p = frame.to_level(self.pos)
        yaw = frame.yaw_to_level(self.yaw)
        sx, sy, sz = self.scale or (1, 1, 1)
        w, h, d = self.piece.size[0] * sx, self.piece.size[1] * sy, self.piece.size[2] * sz
        a = math.radians(yaw)
        hx = abs(math.cos(a)) * w / 2 + abs(math.sin(a)) * d / 2
        hz = abs(math.sin(a)) * w / 2 + abs(math.cos(a)) * d / 2
        return p, yaw, (p[0] - hx, p[1], p[2] - hz, p[0] + hx, p[1] + h, p[2] + hz)


class Flat:
    """A ground shape of the place (ground, road, pavement, water), in map coordinates."""

    def __init__(self, name, centre, size, colour, yaw=0.0, collider=False, drawn=True):
        # `drawn=False`: a collider only (the ground under a city's lots and streets, which are
        # drawn on top of it, so no pixel is shaded twice).
        self.name, self.centre, self.size, self.colour, self.yaw, self.collider = name, centre, size, colour, yaw, collider
        self.drawn = drawn


def segment_hits_box(a, b, box, margin):
    lo = (box[0] - margin, box[1] - margin, box[2] - margin)
    hi = (box[3] + margin, box[4] + margin, box[5] + margin)
    t0, t1 = 0.0, 1.0
    for i in range(3):
        d = b[i] - a[i]
        if abs(d) < 1e-9:
            if a[i] < lo[i] or a[i] > hi[i]:
                return False
            continue
        u0, u1 = (lo[i] - a[i]) / d, (hi[i] - a[i]) / d
        if u0 > u1:
            u0, u1 = u1, u0
        t0, t1 = max(t0, u0), min(t1, u1)
        if t0 > t1:
            return False
    return True


def inside(p, box):
    return box[0] <= p[0] <= box[3] and box[1] <= p[1] <= box[4] + 2.5 and box[2] <= p[2] <= box[5]


def top_area(obj):
    """(x0, z0, x1, z1, top) of what can be stood on in a written object: a kit piece's walkable
    top, a ground shape's upper face; None for anything else."""
    t = obj.get("transform", {})
    pos, yaw = t.get("position", [0, 0, 0]), t.get("rotation", [0, 0, 0])[1]
    scale = t.get("scale", [1, 1, 1])
    if "template" in obj:
        path = obj["template"].removeprefix("Kit/")
        if path not in kit.PIECES or kit.get(path).top is None:
            return None
        piece = kit.get(path)
        w, d, top = piece.size[0] * scale[0], piece.size[2] * scale[2], pos[1] + piece.top * scale[1]
    elif obj.get("components", [{}])[0].get("type") == "MeshFilter":
        w, d, top = scale[0], scale[2], pos[1] + scale[1] / 2
    else:
        return None
    a = math.radians(yaw)
    hx = abs(math.cos(a)) * w / 2 + abs(math.sin(a)) * d / 2
    hz = abs(math.sin(a)) * w / 2 + abs(math.cos(a)) * d / 2
    return (pos[0] - hx, pos[2] - hz, pos[0] + hx, pos[2] + hz, top)


def boxes_overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


class Place:
    def __init__(self, name, folder):
        self.name, self.folder = name, folder
        self.placements, self.flats, self.features, self.rows = [], [], {}, {}

    def add(self, path, pos, yaw=0.0, scale=None, name=None, row=None):
        """`row`: a key shared by buildings standing in one row, fronts the same way (`yaw`)."""
        self.placements.append(Placement(path, pos, yaw, scale, name, row))
        if row is not None:
            self.rows[row] = self.rows.get(row, 0) + 1

    def flat(self, *args, **kw):
        self.flats.append(Flat(*args, **kw))

    def feature(self, name, pos, yaw=0.0):
        self.features[name] = (pos if len(pos) == 3 else (pos[0], 0.0, pos[1]), yaw)

    def take(self, frame, player, focus, lines, keep, reach, ahead=78.0, lit=False):
        """The pieces the level shows. `player` is the player's level-frame position, `focus` the
        points the action happens at, `lines` the (from, to) view lines to keep clear, `keep` the
        level-frame (x0, z0, x1, z1) areas of the level's own set pieces, `reach` how far the view
        goes (the fog's end), `ahead` how far to each side of +z it goes (degrees; 180 all round);
        `lit`: windows light (dusk, night)."""
        out = []
        counts = {}
        rows = {}  # row key -> (placement, level position, yaw, box, backdrop path) of far members
        wedges = [(math.degrees(math.atan2(f[0] - player[0], f[2] - player[2])), math.hypot(f[0] - player[0], f[2] - player[2]))
                  for f in focus]
        for pl in self.placements:
            p, yaw, box = pl.footprint(frame)
            dx, dz = p[0] - player[0], p[2] - player[2]
            dist = math.hypot(dx, dz)
            bearing = math.degrees(math.atan2(dx, dz))
            if dist > 80 and (abs(bearing) > ahead or dist > reach):
                continue
            flat_box = (box[0], box[2], box[3], box[5])
            if any(boxes_overlap(flat_box, k) for k in keep):
                continue
            # What the player or the target stands on (its box holds an end of the line) stays.
            margin = max(0.6, dist * FOLIAGE_CLEAR) if pl.path.startswith("Trees/") else 0.6
            if any(segment_hits_box(a, b, box, margin) and not inside(a, box) and not inside(b, box) for a, b in lines):
                continue
            # Detail round the player and round the action (what the scope rests on); the rest is
            # backdrop, and small pieces only stand where they are seen up close.
            near = dist < NEAR_PLAYER or any(math.hypot(p[0] - f[0], p[2] - f[2]) < NEAR_ACTION for f in focus) or any(
                d < dist < d + WEDGE_DEPTH and abs((bearing - b + 180) % 360 - 180) < SCOPE_WEDGE for b, d in wedges)
            path = pl.path
            if not near:
                if not pl.piece.backdrop and (dist > SMALL_REACH or not pl.piece.solid):
                    continue
                for detail in (kit.FAR_LIT, kit.FAR) if lit else (kit.FAR,):
                    if kit.far_path(path, detail) in kit.PIECES:
                        path = kit.far_path(path, detail)
                        break
                if pl.row is not None and dist > ROW_REACH and path != pl.path:
                    rows.setdefault(pl.row, []).append((pl, p, yaw, box, path))
                    continue
            out.append(self.copy(counts, pl.name or path, path, p, yaw, pl.scale))
        for key, members in rows.items():
            merged = self.row_box(members, lines, keep) if len(members) == self.rows[key] else None
            if merged:
                out.append(self.copy(counts, "Row", *merged))
            else:
                out += [self.copy(counts, pl.name or path, path, p, yaw, pl.scale) for pl, p, yaw, box, path in members]
        return out

    @staticmethod
    def copy(counts, name, path, position, yaw, scale):
        n = counts.get(name, 0) + 1
        counts[name] = n
        label = name.split("/")[-1] + (f" {n}" if n > 1 else "")
        return instance("Kit/" + path, name=label, position=position, yaw=yaw, scale=scale)

    @staticmethod
    def row_box(members, lines, keep):
        """One backdrop piece for a whole row: the middle building (by height) stretched along and
        across to the row's footprint; None when that box would stand in a kept area or a view line."""
        x0, z0 = min(m[3][0] for m in members), min(m[3][2] for m in members)
        x1, z1 = max(m[3][3] for m in members), max(m[3][5] for m in members)
        pl, p, yaw, box, path = sorted(members, key=lambda m: m[0].piece.size[1])[len(members) // 2]
        merged = (x0, box[1], z0, x1, box[4], z1)
        if any(boxes_overlap((x0, z0, x1, z1), k) for k in keep):
            return None
        if any(segment_hits_box(a, b, merged, 0.6) and not inside(a, merged) and not inside(b, merged) for a, b in lines):
            return None
        w, _, d = pl.piece.size
        a = math.radians(yaw)
        if min(abs(math.cos(a)), abs(math.sin(a))) > 1e-3:
            return None  # a row turned off the level's axes: its box would not fit it
        along_x = abs(math.cos(a)) > 0.5  # the piece's width runs along the level's x
        sx = (x1 - x0) / w if along_x else (z1 - z0) / w
        sz = (z1 - z0) / d if along_x else (x1 - x0) / d
        centre = ((x0 + x1) / 2, box[1], (z0 + z1) / 2)
        return path, centre, yaw, (round(sx, 3), 1, round(sz, 3))

    def ground(self, frame, player, reach, ahead=78.0):
        out = []
        for f in self.flats:
            c = frame.to_level(f.centre)
            if max(f.size[0], f.size[2]) < 50:  # small ground shapes out of sight are left out; lots stay
                dx, dz = c[0] - player[0], c[2] - player[2]
                dist = math.hypot(dx, dz)
                if dist > 80 and (abs(math.degrees(math.atan2(dx, dz))) > ahead or dist > reach):
                    continue
            rotation = (0, frame.yaw_to_level(f.yaw), 0)
            if f.drawn:
                out.append(shape(f.name, c, f.size, f.colour, collider=f.collider, rotation=rotation))
            else:
                out.append(obj(f.name, c, rotation, f.size, components=[{"type": "BoxCollider"}]))
        return out
