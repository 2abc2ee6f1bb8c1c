"""The level kit: buildings, props, vehicles, trees, cover and water as templates under
content/resources/Kit/, each a root with a few primitives at real size (metres).

Levels and places copy these in by path and never restyle a copy, so changing a piece here (or
its template file, for a look that outgrows primitives) changes it everywhere it stands. Every
piece is built on the ground at its origin, facing +z (its front), and knows its footprint and
the height of its walkable top, which the places use to keep streets and lines of sight clear and
to stand people on roofs.
"""

import math
import random

from authoring.doc import instance, obj, shape, template_doc
from authoring.png import png

# Colours: plain material colours, named so a piece says what it is made of.
PAL = {
    "brick": (0.55, 0.3, 0.24), "brick_dark": (0.42, 0.24, 0.2), "sand": (0.76, 0.68, 0.54), "stucco": (0.82, 0.78, 0.7),
    "grey": (0.58, 0.58, 0.56), "stone": (0.66, 0.62, 0.55), "concrete": (0.62, 0.62, 0.6), "concrete_dark": (0.45, 0.45, 0.44),
    "white": (0.9, 0.89, 0.85), "ochre": (0.8, 0.62, 0.36), "terracotta": (0.66, 0.33, 0.22), "slate": (0.3, 0.32, 0.36),
    "glass": (0.16, 0.22, 0.28), "glass_blue": (0.24, 0.36, 0.46), "glass_lit": (0.95, 0.82, 0.5),
    "trim": (0.86, 0.84, 0.8), "roof": (0.32, 0.31, 0.3), "tar": (0.2, 0.2, 0.21), "door": (0.26, 0.18, 0.12),
    "metal": (0.5, 0.52, 0.55), "metal_dark": (0.22, 0.23, 0.25), "rust": (0.5, 0.28, 0.16), "steel_blue": (0.26, 0.38, 0.52),
    "steel_green": (0.28, 0.42, 0.32), "yellow": (0.85, 0.68, 0.12), "red": (0.7, 0.14, 0.12), "blue": (0.16, 0.3, 0.6),
    "green": (0.18, 0.45, 0.26), "orange": (0.85, 0.42, 0.12), "black": (0.08, 0.08, 0.09), "tyre": (0.07, 0.07, 0.07),
    "wood": (0.5, 0.36, 0.22), "wood_dark": (0.34, 0.24, 0.15), "leaf": (0.26, 0.4, 0.2), "leaf_dark": (0.18, 0.3, 0.16),
    "leaf_olive": (0.42, 0.46, 0.3), "bark": (0.32, 0.24, 0.17), "grass": (0.34, 0.42, 0.26), "dry_grass": (0.6, 0.56, 0.38),
    "earth": (0.5, 0.4, 0.3), "rock": (0.5, 0.48, 0.45), "asphalt": (0.2, 0.2, 0.22), "pavement": (0.56, 0.55, 0.52),
    "water": (0.12, 0.26, 0.34), "sand_beach": (0.78, 0.72, 0.56), "canvas": (0.45, 0.42, 0.3), "lamp": (1.6, 1.45, 1.0),
}

# The lit colour stands in for light of its own at dusk and night: bright enough to read in the
# dark under the low ambient light.
LIT = (3.0, 2.6, 1.7)


# What each colour is made of: the renderer draws the kind's generated pattern (bricks, tiles,
# window bays, planks ...) tinted by the colour. Colours not named here stay plain (paintwork).
SURFACE = {
    "brick": "Brick", "brick_dark": "Brick", "sand": "Plaster", "stucco": "Plaster", "white": "Plaster", "ochre": "Plaster",
    "grey": "Concrete", "stone": "Concrete", "concrete": "Concrete", "concrete_dark": "Concrete", "trim": "Concrete",
    "roof": "Concrete", "rock": "Concrete", "terracotta": "Roof", "slate": "Roof", "tar": "Asphalt", "asphalt": "Asphalt",
    "glass": "Glass", "glass_blue": "Glass", "glass_lit": "Glass", "door": "Wood", "wood": "Wood", "wood_dark": "Wood",
    "bark": "Wood", "metal": "Metal", "metal_dark": "Metal", "rust": "Metal", "steel_blue": "Metal", "steel_green": "Metal",
    "leaf": "Foliage", "leaf_dark": "Foliage", "leaf_olive": "Foliage", "grass": "Ground", "dry_grass": "Ground",
    "earth": "Ground", "sand_beach": "Ground", "pavement": "Paving", "water": "Water", "canvas": "Cloth",
}
# Light of their own at dusk and night: a share of the window panes, every lamp head.
WINDOW_GLOW = (1.5, 1.15, 0.62)
GLOW = {"glass": (WINDOW_GLOW, 0.35), "glass_blue": (WINDOW_GLOW, 0.25), "glass_lit": (WINDOW_GLOW, 1.0),
        "lamp": ((2.4, 2.0, 1.3), 1.0)}


class Paint(tuple):
    """A palette colour that knows its material fields besides the colour (doc.material adds them);
    `rgb` gives it another colour while its material stays the name's."""

    def __new__(cls, name, rgb=None):
        paint = super().__new__(cls, rgb or PAL[name])
        paint.look = {}
        if name in SURFACE:
            paint.look["surface"] = SURFACE[name]
        if name in GLOW:
            glow, share = GLOW[name]
            paint.look["glow"] = list(glow)
            if share < 1.0:
                paint.look["glowShare"] = share
        return paint


def c(name):
    return Paint(name)


class Piece:
    """A kit template: `build` gives its root; `size` is (width x, height y, depth z) around its
    origin on the ground; `top` is the height people stand at on it (None: not walkable)."""

    def __init__(self, path, size, build, top=None, solid=True, backdrop=None):
        self.path, self.size, self.build, self.top, self.solid = path, size, build, top, solid
        # Big enough to stand in the backdrop, far from the action.
        self.backdrop = backdrop if backdrop is not None else size[0] * size[2] > 150 or size[1] > 12


PIECES = {}
TEXTURES = {}  # content path → PNG bytes (and the few generated models, OBJ text as bytes)


def piece(path, size, top=None, solid=True):
    def register(build):
        PIECES[path] = Piece("Kit/" + path, size, build, top, solid)
        return build
    return register


def get(path):
    return PIECES[path]


def root(name, children):
    return obj(name, children=children)


# ---------------------------------------------------------------------------------------------
# Façades


def windows_grid(w, d, base, floors, floor_h, wall, glass, bay=3.0, shop=False, detail=True):
    """Window rows wrapping the four faces; in detail, split into windows by piers that run
    through the wall (one pier shows on two opposite faces)."""
    out = []
    top = base + floors * floor_h
    for f in range(floors):
        y0 = base + f * floor_h
        if f == 0 and shop:
            out.append(shape("Shopfront", (0, y0 + 1.5, 0), (w + 0.08, 2.4, d + 0.08), glass))
        else:
            out.append(shape(f"Windows {f + 1}", (0, y0 + floor_h * 0.55, 0), (w + 0.06, floor_h * 0.45, d + 0.06), glass))
    if not detail:
        return out
    span = top - base - 0.3
    cy = base + span / 2 + (0.3 if shop else 0)
    if shop:
        span -= 0.6
    for axis, length, across in (("x", w, d), ("z", d, w)):
        n = max(1, round(length / bay))
        step = length / n
        for i in range(1, n):
            p = -length / 2 + i * step
            if axis == "x":
                out.append(shape(f"Pier {axis}{i}", (p, cy, 0), (0.5, span, across + 0.14), wall))
            else:
                out.append(shape(f"Pier {axis}{i}", (0, cy, p), (across + 0.14, span, 0.5), wall))
    return out


def parapet(w, d, y, colour, h=0.9, detail=True):
    """The low wall round a flat roof; from afar, a plain slab."""
    if not detail:
        return [shape("Parapet", (0, y + h / 2, 0), (w + 0.3, h, d + 0.3), colour)]
    t = 0.3
    return [shape("Parapet N", (0, y + h / 2, d / 2), (w + t, h, t), colour),
            shape("Parapet S", (0, y + h / 2, -d / 2), (w + t, h, t), colour),
            shape("Parapet E", (w / 2, y + h / 2, 0), (t, h, d - t), colour),
            shape("Parapet W", (-w / 2, y + h / 2, 0), (t, h, d - t), colour)]


def roof_slab(w, d, y, colour):
    """The walkable roof inside the parapet, a touch above the walls' top."""
    return shape("Roof", (0, y + 0.05, 0), (w - 0.2, 0.1, d - 0.2), colour)


# A building's levels of detail: the piece itself; for the backdrop by day, its massing with the
# window rows painted on ("Far/..."); for the backdrop at dusk and night, with window rows of glass
# whose panes light ("Far Lit/...").
NEAR, FAR, FAR_LIT = "near", "far", "far lit"
FAR_FOLDERS = {FAR: "Far", FAR_LIT: "Far Lit"}


# A far façade's picture: pixels a metre up it; its width is one texel, stretched round the walls.
FACADE_TEXELS = 6


def far_facade(name, w, d, h, wall, bands, coping):
    """A backdrop building as one box whose picture has the window rows (`bands`: (bottom, top,
    colour) in metres) on the wall colour, under a coping slab."""
    path = f"textures/Kit/Far/{name}.png"
    texels = max(2, round(h * FACADE_TEXELS))
    rows = []
    for i in range(texels):
        y = (texels - i - 0.5) * h / texels
        colour = next((col for y0, y1, col in bands if y0 <= y < y1), wall)
        rows.append([tuple(colour)] * 2)
    TEXTURES[path] = png(2, rows)
    facade = Paint("white", (1, 1, 1))
    facade.look = {"mainTexture": path}
    return [shape("Walls", (0, h / 2, 0), (w, h, d), facade, collider=True, cid="walls"),
            shape("Coping", (0, h - 0.15, 0), (w + 0.3, 0.4, d + 0.3), coping)]


def far_block_building(name, w, d, floors, floor_h, wall, glass, trim, shop=False, lit=False):
    """The backdrop variants of block_building: its massing with window rows painted on; `lit`,
    every other floor's row (which ones, by the name) of glass whose panes light too."""
    bands, lights = [], []
    for f in range(floors):
        y0 = f * floor_h
        if f == 0 and shop:
            bands.append((0.3, 2.7, glass))
        else:
            bands.append((y0 + floor_h * 0.325, y0 + floor_h * 0.775, glass))
        if lit and (f + len(name)) % 2 == 0:
            y0, y1 = bands[-1][:2]
            lights.append(shape(f"Lights {f + 1}", (0, (y0 + y1) / 2, 0), (w + 0.06, y1 - y0, d + 0.06), glass))
    # Each picture is the day variant's: the lit one shares it.
    return root(name, far_facade(name, w, d, floors * floor_h + 0.9, wall, bands, trim) + lights)


def block_building(name, w, d, floors, floor_h, wall, glass, trim, roof_props=(), shop=False, door=True, detail=NEAR):
    if detail in (FAR, FAR_LIT):
        return far_block_building(name, w, d, floors, floor_h, wall, glass, trim, shop, lit=detail == FAR_LIT)
    detail = detail == NEAR
    h = floors * floor_h
    parts = [shape("Walls", (0, h / 2, 0), (w, h, d), wall, collider=True, cid="walls")]
    parts += windows_grid(w, d, 0, floors, floor_h, wall, glass, shop=shop, detail=detail)
    parts += parapet(w, d, h, trim, detail=detail)
    if detail:
        parts.append(shape("Cornice", (0, h - 0.15, 0), (w + 0.4, 0.3, d + 0.4), trim))
        parts.append(roof_slab(w, d, h, c("roof")))
        if door:
            parts.append(shape("Door", (0, 1.15, d / 2 + 0.06), (1.6, 2.3, 0.12), c("door")))
        for prop, (px, pz) in roof_props:
            parts.append(instance("Kit/" + prop, position=(px, h + 0.1, pz)))
    return root(name, parts)


def building(path, size, top, backdrop=None, lit=True):
    """Registers `build(detail)` as a building's pieces; without `lit`, its far piece serves at
    night too."""
    def register(build):
        PIECES[path] = Piece("Kit/" + path, size, lambda: build(NEAR), top, backdrop=backdrop)
        for detail in (FAR, FAR_LIT) if lit else (FAR,):
            far = far_path(path, detail)
            PIECES[far] = Piece("Kit/" + far, size, lambda detail=detail: build(detail), top, backdrop=backdrop)
        return build
    return register


def far_path(path, detail):
    return path.replace("/", f"/{FAR_FOLDERS[detail]}/", 1)


# City: walk-ups and rows, tenements, office towers, shop rows.
WALKUP_COLOURS = {"Brick": ("brick", "trim"), "Sand": ("sand", "white"), "Grey": ("grey", "trim")}
for floors in (3, 4, 5):
    for cname, (wall, trim) in WALKUP_COLOURS.items():
        for kind, w in (("Walkup", 12), ("Row", 24)):
            def build(detail, floors=floors, wall=wall, trim=trim, cname=cname, kind=kind, w=w):
                props = [("Props/Water Tank", (w / 2 - 3.5, -1.5))] if floors >= 4 else [("Props/Chimney", (3 - w / 2, 2))]
                if w > 12:
                    props.append(("Props/Air Unit", (-3, 0)))
                return block_building(f"{kind} {floors} {cname}", w, 10, floors, 3.2, c(wall), c("glass"), c(trim), props,
                                      shop=kind == "Row", detail=detail)
            building(f"City/{kind} {floors} {cname}", (w + 0.6, floors * 3.2 + 0.9, 10.6), floors * 3.2 + 0.1)(build)

for floors in (6, 8):
    for cname, (wall, trim) in {"Brick": ("brick_dark", "stone"), "Stucco": ("stucco", "grey")}.items():
        def build(detail, floors=floors, wall=wall, trim=trim, cname=cname):
            props = [("Props/Water Tank", (-4, 3)), ("Props/Air Unit", (4, -3)), ("Props/Antenna", (5, 4))]
            return block_building(f"Tenement {floors} {cname}", 16, 14, floors, 3.1, c(wall), c("glass"), c(trim), props,
                                  shop=True, detail=detail)
        building(f"City/Tenement {floors} {cname}", (16.6, floors * 3.1 + 0.9, 14.6), floors * 3.1 + 0.1)(build)

for floors in (10, 14, 20):
    for cname, (wall, glass) in {"Glass": ("glass_blue", "glass"), "Stone": ("stone", "glass_blue")}.items():
        def build(detail, floors=floors, wall=wall, glass=glass, cname=cname):
            h = floors * 3.6
            band = c("trim") if cname == "Glass" else c(glass)
            if detail == FAR:
                bands = [((f + 1) * 3.6 - 0.25, (f + 1) * 3.6 + 0.25, band) for f in range(0, floors, 2)]
                return root(f"Office {floors} {cname}", far_facade(f"Office {floors} {cname}", 20, 20, h + 1.2, c(wall), bands,
                                                                   c("metal")))
            parts = [shape("Walls", (0, h / 2, 0), (20, h, 20), c(wall), collider=True, cid="walls")]
            # A band every other floor keeps the piece small; a far glass tower at night is its
            # panes alone (the lit ones show its floors).
            if detail == NEAR or cname == "Stone":
                for f in range(0, floors, 2):
                    parts.append(shape(f"Band {f}", (0, (f + 1) * 3.6, 0), (20.1, 0.5, 20.1), band))
            parts += parapet(20, 20, h, c("metal"), 1.2, detail == NEAR)
            if detail == NEAR:
                for i, p in enumerate((-5, 0, 5)):
                    parts.append(shape(f"Fin x{i}", (p, h / 2, 0), (0.4, h, 20.3), c("metal")))
                    parts.append(shape(f"Fin z{i}", (0, h / 2, p), (20.3, h, 0.4), c("metal")))
                parts += [shape("Lobby", (0, 2.2, 0), (20.2, 4.4, 20.2), c("glass")), roof_slab(20, 20, h, c("roof")),
                          shape("Plant Room", (0, h + 1.8, -3), (8, 3.6, 6), c("concrete"), collider=True),
                          instance("Kit/Props/Antenna", position=(5, h + 0.1, 5))]
            return root(f"Office {floors} {cname}", parts)
        building(f"City/Office {floors} {cname}", (20.4, floors * 3.6 + 3.7, 20.4), floors * 3.6 + 0.1)(build)

for cname, awning in {"Red": "red", "Green": "green", "Blue": "blue"}.items():
    def build(detail, cname=cname, awning=awning):
        parts = block_building(f"Shops {cname}", 18, 10, 2, 3.4, c("stucco"), c("glass"), c("white"), [("Props/Air Unit", (3, 0))],
                               shop=True, door=False, detail=detail)["children"]
        if detail == NEAR:
            for i, x in enumerate((-6, 0, 6)):
                parts.append(shape(f"Awning {i}", (x, 3.0, 5.6), (5.2, 0.15, 1.4), c(awning), rotation=(12, 0, 0)))
                parts.append(shape(f"Sign {i}", (x, 3.55, 5.08), (4, 0.6, 0.1), c("white")))
        return root(f"Shops {cname}", parts)
    building(f"City/Shops {cname}", (18.6, 7.7, 12.0), 6.9)(build)


@piece("City/Church", (18, 34, 34), top=None)
def church():
    s = c("stone")
    return root("Church", [
        shape("Nave", (0, 6, 4), (14, 12, 26), s, collider=True, cid="walls"),
        shape("Roof Left", (-3.6, 14.2, 4), (8.2, 0.5, 27), c("slate"), rotation=(0, 0, 35)),
        shape("Roof Right", (3.6, 14.2, 4), (8.2, 0.5, 27), c("slate"), rotation=(0, 0, -35)),
        shape("Tower", (0, 11, -12), (7, 22, 7), s, collider=True),
        shape("Belfry", (0, 24, -12), (7.4, 4, 7.4), c("stone")),
        shape("Belfry Openings", (0, 24, -12), (7.6, 2.6, 3), c("black")),
        shape("Belfry Openings 2", (0, 24, -12), (3, 2.6, 7.6), c("black")),
        shape("Belfry Floor", (0, 22.05, -12), (6.6, 0.1, 6.6), c("roof")),
        shape("Spire", (0, 29.5, -12), (5.6, 7, 5.6), c("slate"), primitive="Cylinder", rotation=(0, 45, 0)),
        shape("Rose Window", (0, 8, 17.05), (3, 3, 0.1), c("glass_blue"), primitive="Cylinder", rotation=(90, 0, 0)),
        shape("Door", (0, 2, 17.05), (2.4, 4, 0.12), c("door")),
    ])


@piece("City/Car Park", (30, 10.6, 40), top=9.6)
def car_park():
    parts = []
    for level, y in enumerate((0.2, 3.4, 6.6, 9.6)):
        parts.append(shape(f"Deck {level}", (0, y - 0.2, 0), (30, 0.4, 40), c("concrete"), collider=True))
        if level:  # the rim round the deck: walls, so what stands on the deck shows whole
            parts += [shape(f"Barrier {level} N", (0, y + 0.5, 19.95), (30.2, 1.0, 0.3), c("concrete_dark")),
                      shape(f"Barrier {level} S", (0, y + 0.5, -19.95), (30.2, 1.0, 0.3), c("concrete_dark")),
                      shape(f"Barrier {level} E", (14.95, y + 0.5, 0), (0.3, 1.0, 39.6), c("concrete_dark")),
                      shape(f"Barrier {level} W", (-14.95, y + 0.5, 0), (0.3, 1.0, 39.6), c("concrete_dark"))]
    for x in (-14, -5, 5, 14):
        for z in (-19, -6.5, 6.5, 19):
            parts.append(shape(f"Column {x} {z}", (x, 4.8, z), (0.6, 9.6, 0.6), c("concrete_dark")))
    parts.append(shape("Ramp", (-9, 4.9, 0), (6, 0.4, 30), c("concrete"), rotation=(6.2, 0, 0)))
    parts.append(shape("Stair House", (12, 11.1, 17), (4, 3, 4), c("concrete_dark"), collider=True))
    return root("Car Park", parts)


@piece("City/Depot", (20, 8.8, 14), top=8.0)
def depot():
    """A two-storey brick depot with a flat roof at 8 m and a low parapet."""
    return block_building("Depot", 20, 14, 2, 3.95, c("brick"), c("glass"), c("stone"), [("Props/Air Unit", (5, -3))])


@piece("City/Gatehouse", (8.4, 9.2, 6.4), top=8.3)
def gatehouse():
    return root("Gatehouse", [shape("Walls", (0, 4.15, 0), (8, 8.3, 6), c("concrete"), collider=True, cid="walls"),
                              shape("Windows", (0, 5.6, 0), (8.06, 1.2, 6.06), c("glass")),
                              shape("Door", (0, 1.1, -3.05), (1.2, 2.2, 0.1), c("door")),
                              shape("Roof", (0, 8.32, 0), (7.8, 0.04, 5.8), c("tar")),
                              shape("Sign", (0, 7.2, -3.06), (5, 0.8, 0.06), c("yellow"))]
                + parapet(8, 6, 8.3, c("concrete_dark"), h=0.4))


@piece("City/Petrol Station", (24, 6, 18), top=None)
def petrol_station():
    parts = [shape("Forecourt", (0, 0.03, 0), (24, 0.06, 18), c("pavement")),
             shape("Canopy", (0, 5.2, 2), (16, 0.6, 9), c("white"), collider=True),
             shape("Canopy Band", (0, 5.2, 2), (16.1, 0.3, 9.1), c("red")),
             shape("Kiosk", (0, 1.8, -6.5), (12, 3.6, 5), c("white"), collider=True, cid="walls"),
             shape("Kiosk Glass", (0, 1.6, -3.98), (10, 2.2, 0.06), c("glass")),
             shape("Sign Pole", (10, 4, 7.5), (0.4, 8, 0.4), c("metal")),
             shape("Sign", (10, 7.5, 7.5), (2.4, 2, 0.3), c("red"))]
    for i, x in enumerate((-5, 0, 5)):
        parts.append(shape(f"Pillar {i}", (x, 2.5, 2), (0.4, 5, 0.4), c("white")))
        parts.append(shape(f"Pump {i}", (x, 0.8, 2), (0.8, 1.6, 0.5), c("red"), collider=True))
    return root("Petrol Station", parts)


# Harbour: sheds, warehouses, offices, tanks, cranes, containers, ships.
# In the backdrop a warehouse keeps its massing and the clerestory that lights at night, a shed its
# walls and roof: the doors, lamps and ribs only read from near.
for cname, wall in {"Rust": "rust", "Blue": "steel_blue", "Grey": "metal"}.items():
    def build(detail, cname=cname, wall=wall):
        parts = [shape("Walls", (0, 6, 0), (40, 12, 24), c(wall), collider=True, cid="walls"),
                 shape("Roof", (0, 12.4, 0), (40.6, 0.8, 24.6), c("metal_dark")),
                 shape("Roof Ridge", (0, 13.2, 0), (40.6, 0.8, 12), c("metal_dark")),
                 shape("Clerestory", (0, 10, 0), (40.08, 1.2, 24.08), c("glass"))]
        if detail != NEAR:
            return root(f"Warehouse {cname}", parts)
        for i, x in enumerate((-12, 0, 12)):
            parts.append(shape(f"Roller Door {i}", (x, 3.5, 12.05), (7, 7, 0.12), c("metal_dark")))
            parts.append(shape(f"Door Light {i}", (x, 7.6, 12.2), (0.6, 0.3, 0.3), c("lamp")))
        for i, x in enumerate((-18, -6, 6, 18)):
            parts.append(shape(f"Rib {i}", (x, 6, 0), (0.4, 12, 24.2), c("metal_dark")))
        return root(f"Warehouse {cname}", parts)
    building(f"Harbour/Warehouse {cname}", (40.6, 13.6, 24.6), 12.8, lit=False)(build)

for cname, wall in {"Rust": "rust", "Green": "steel_green"}.items():
    def build(detail, cname=cname, wall=wall):
        parts = [shape("Walls", (0, 3, 0), (14, 6, 10), c(wall), collider=True, cid="walls"),
                 shape("Roof", (0, 6.25, 0), (14.6, 0.5, 10.6), c("metal_dark"))]
        if detail == NEAR:
            parts += [shape("Door", (0, 2, 5.05), (3, 4, 0.1), c("metal_dark")),
                      shape("Window", (4, 3.6, 5.05), (2.4, 1.2, 0.1), c("glass"))]
        return root(f"Shed {cname}", parts)
    building(f"Harbour/Shed {cname}", (14.6, 6.5, 10.6), 6.5, lit=False)(build)

piece("Harbour/Office", (14.6, 10.5, 10.6), top=9.7)(
    lambda: block_building("Harbour Office", 14, 10, 3, 3.2, c("concrete"), c("glass_blue"), c("white"),
                           [("Props/Air Unit", (3, 0)), ("Props/Antenna", (-5, 3))]))


@piece("Harbour/Fuel Tank", (18, 14, 18), top=13.2)
def fuel_tank():
    return root("Fuel Tank", [
        shape("Tank", (0, 6.5, 0), (18, 6.5, 18), c("white"), primitive="Cylinder", collider=False, cid="walls"),
        {"name": "Tank Collider", "transform": {"position": [0, 6.5, 0]}, "components": [{"type": "BoxCollider", "fields": {"size": [15, 13, 15]}}]},
        shape("Band", (0, 10, 0), (18.1, 0.4, 18.1), c("red"), primitive="Cylinder"),
        shape("Lid", (0, 13.1, 0), (17, 0.15, 17), c("metal"), primitive="Cylinder"),
        shape("Stair", (8.2, 6.5, 3), (0.8, 13, 1.2), c("metal_dark"), rotation=(0, 0, 8))])


@piece("Harbour/Gantry Crane", (22, 46, 30), top=40.0)
def gantry_crane():
    y = c("yellow")
    parts = []
    for x in (-10, 10):
        for z in (-6, 6):
            parts.append(shape(f"Leg {x} {z}", (x, 17, z), (1.2, 34, 1.2), y, collider=True))
        parts.append(shape(f"Sill {x}", (x, 1, 0), (1.6, 2, 14), y))
    parts += [shape("Portal Beam", (0, 34, -6), (22, 2, 1.6), y), shape("Portal Beam 2", (0, 34, 6), (22, 2, 1.6), y),
              shape("Boom", (0, 37, 10), (2.4, 2, 50), y, collider=True),
              shape("Machinery House", (0, 37.5, -4), (8, 5, 8), c("white"), collider=True),
              shape("Cab", (0, 32.5, 18), (3, 2.5, 3), c("glass")),
              shape("Spreader", (0, 22, 24), (2.6, 1, 12), c("metal_dark")),
              shape("Cable", (0, 29, 24), (0.2, 14, 0.2), c("black"))]
    return root("Gantry Crane", parts)


for cname, colour in {"Red": "red", "Blue": "blue", "Green": "green", "Orange": "orange", "Grey": "metal", "White": "white"}.items():
    def build(detail, cname=cname, colour=colour):
        parts = [shape("Box", (0, 1.3, 0), (2.44, 2.6, 12.2), c(colour), collider=True, cid="walls")]
        if detail == NEAR:
            parts += [shape("Ribs", (0, 1.3, 0), (2.5, 2.3, 11.2), tuple(v * 0.8 for v in c(colour))),
                      shape("Doors", (0, 1.3, 6.12), (2.3, 2.4, 0.06), tuple(v * 0.7 for v in c(colour)))]
        return root(f"Container {cname}", parts)
    building(f"Harbour/Container {cname}", (2.5, 2.6, 12.2), 2.6, backdrop=True, lit=False)(build)


@piece("Harbour/Cargo Ship", (24, 30, 120), top=9)
def cargo_ship():
    parts = [shape("Hull", (0, 4, 0), (22, 8, 110), c("red"), collider=True, cid="walls"),
             shape("Hull Top", (0, 7, 0), (22.2, 2, 110.2), c("black")),
             shape("Bow", (0, 4.5, 58), (15, 9, 15), c("black"), rotation=(0, 45, 0)),
             shape("Deck", (0, 8.05, 0), (21.6, 0.1, 109), c("metal")),
             shape("Bridge", (0, 14, -44), (18, 12, 10), c("white"), collider=True),
             shape("Bridge Windows", (0, 18, -44), (18.1, 1.4, 10.1), c("glass")),
             shape("Bridge Deck", (0, 20.05, -44), (17.6, 0.1, 9.6), c("roof")),
             shape("Funnel", (0, 22, -50), (4, 6, 4), c("orange"), primitive="Cylinder")]
    rng = random.Random(7)
    colours = ["red", "blue", "green", "orange", "metal", "white"]
    for row, z in enumerate(range(-30, 50, 13)):
        h = 2.6 * rng.randint(2, 4)
        parts.append(shape(f"Bay {row}", (0, 8.1 + h / 2, z), (19.5, h, 12.2), c(rng.choice(colours)), collider=True))
        parts.append(shape(f"Bay {row} Seams", (0, 8.1 + h / 2, z), (19.6, h - 0.4, 11.4), tuple(v * 0.8 for v in c(rng.choice(colours)))))
    return root("Cargo Ship", parts)


@piece("Harbour/Tug", (6, 7, 16), top=3)
def tug():
    return root("Tug", [
        shape("Hull", (0, 1.2, 0), (5.6, 2.4, 15), c("black"), collider=True),
        shape("Stripe", (0, 2.2, 0), (5.7, 0.4, 15.1), c("red")),
        shape("Cabin", (0, 3.8, 1), (3.6, 2.8, 5), c("white"), collider=True),
        shape("Cabin Windows", (0, 4.4, 1), (3.7, 0.8, 5.1), c("glass")),
        shape("Stack", (0, 5.8, -1.5), (1.2, 1.6, 1.2), c("orange"), primitive="Cylinder")])


@piece("Harbour/Lighthouse", (6, 24, 6), top=20.4)
def lighthouse():
    return root("Lighthouse", [
        shape("Tower", (0, 10, 0), (5, 10, 5), c("white"), primitive="Cylinder", collider=True),
        shape("Band", (0, 12, 0), (5.1, 1.5, 5.1), c("red"), primitive="Cylinder"),
        shape("Gallery", (0, 20.2, 0), (6.4, 0.4, 6.4), c("metal_dark"), primitive="Cylinder"),
        shape("Lantern", (0, 21.6, 0), (3, 1.2, 3), c("lamp"), primitive="Cylinder"),
        shape("Cap", (0, 23.2, 0), (3.4, 0.6, 3.4), c("red"), primitive="Sphere")])


# Hillside: villas, houses, walls, towers, masts.
for cname, wall in {"White": "white", "Ochre": "ochre"}.items():
    def build(cname=cname, wall=wall):
        w, d, h = 14, 11, 7
        parts = [shape("Walls", (0, h / 2, 0), (w, h, d), c(wall), collider=True, cid="walls"),
                 shape("Windows", (0, 4.9, 0), (w + 0.06, 1.3, d + 0.06), c("glass")),
                 shape("Windows Low", (0, 1.6, 0), (w + 0.06, 1.3, d + 0.06), c("glass"))]
        for i, x in enumerate((-6.8, -3.5, 0, 3.5, 6.8)):
            parts.append(shape(f"Pier {i}", (x, 3.5, 0), (1.4, 6.6, d + 0.12), c(wall)))
        for i, z in enumerate((-5.3, 0, 5.3)):
            parts.append(shape(f"Side Pier {i}", (0, 3.5, z), (w + 0.12, 6.6, 1.6), c(wall)))
        parts += [shape("Roof Front", (0, h + 1.4, d / 4 + 0.2), (w + 1, 0.35, d / 2 + 1.6), c("terracotta"), rotation=(-24, 0, 0)),
                  shape("Roof Back", (0, h + 1.4, -d / 4 - 0.2), (w + 1, 0.35, d / 2 + 1.6), c("terracotta"), rotation=(24, 0, 0)),
                  shape("Gable", (0, h + 0.9, 0), (w - 0.1, 1.8, d - 2), c(wall)),
                  shape("Terrace", (0, 0.2, d / 2 + 2.5), (w, 0.4, 5), c("stone"), collider=True),
                  shape("Terrace Rail", (0, 0.9, d / 2 + 4.9), (w, 1.0, 0.2), c(wall)),
                  shape("Door", (0, 1.15, d / 2 + 0.06), (1.6, 2.3, 0.12), c("door"))]
        return root(f"Villa {cname}", parts)
    piece(f"Hillside/Villa {cname}", (15, 10, 16), top=None)(build)

for cname, wall in {"White": "white", "Ochre": "ochre", "Stone": "stone"}.items():
    def build(cname=cname, wall=wall):
        return root(f"House {cname}", [
            shape("Walls", (0, 2.8, 0), (8, 5.6, 7), c(wall), collider=True, cid="walls"),
            shape("Windows", (0, 3.8, 0), (8.06, 1.1, 7.06), c("glass")),
            shape("Pier A", (-1.4, 3.8, 0), (1.2, 1.2, 7.12), c(wall)), shape("Pier B", (1.4, 3.8, 0), (1.2, 1.2, 7.12), c(wall)),
            shape("Pier C", (0, 3.8, 0), (8.12, 1.2, 1.4), c(wall)),
            shape("Roof", (0, 5.75, 0), (8.4, 0.3, 7.4), c("terracotta")),
            shape("Roof Top", (0, 5.95, 0), (7.6, 0.1, 6.6), c("terracotta")),
            shape("Door", (1.8, 1.1, 3.56), (1.2, 2.2, 0.1), c("door"))] + parapet(8, 7, 5.85, c(wall), h=0.5))
    piece(f"Hillside/House {cname}", (8.4, 6.4, 7.4), top=6.0)(build)


@piece("Hillside/Compound Wall", (20, 3.4, 1), top=3.4)
def compound_wall():
    return root("Compound Wall", [shape("Wall", (0, 1.6, 0), (20, 3.2, 0.8), c("ochre"), collider=True, cid="walls"),
                                  shape("Coping", (0, 3.3, 0), (20.2, 0.2, 1.0), c("stone"))])


@piece("Hillside/Watchtower", (5, 11, 5), top=8.1)
def watchtower():
    parts = []
    for x in (-1.8, 1.8):
        for z in (-1.8, 1.8):
            parts.append(shape(f"Leg {x} {z}", (x, 4, z), (0.35, 8, 0.35), c("wood_dark"), collider=True))
    parts += [shape("Platform", (0, 7.9, 0), (4.6, 0.3, 4.6), c("wood"), collider=True),
              shape("Rail North", (0, 8.6, 2.2), (4.6, 1.0, 0.15), c("wood")),
              shape("Rail West", (-2.2, 8.6, 0), (0.15, 1.0, 4.6), c("wood")),
              shape("Rail East", (2.2, 8.6, 0), (0.15, 1.0, 4.6), c("wood")),
              shape("Rail South", (0, 8.6, -2.2), (4.6, 1.0, 0.15), c("wood")),
              shape("Roof", (0, 10.6, 0), (5, 0.3, 5), c("terracotta")),
              shape("Post A", (-2.2, 9.6, -2.2), (0.2, 2, 0.2), c("wood_dark")), shape("Post B", (2.2, 9.6, 2.2), (0.2, 2, 0.2), c("wood_dark")),
              shape("Post C", (-2.2, 9.6, 2.2), (0.2, 2, 0.2), c("wood_dark")), shape("Post D", (2.2, 9.6, -2.2), (0.2, 2, 0.2), c("wood_dark")),
              shape("Searchlight", (1.4, 8.6, 1.4), (0.5, 0.4, 0.5), c("lamp"))]
    return root("Watchtower", parts)


@piece("Hillside/Radio Mast", (8, 62, 8), top=None)
def radio_mast():
    parts = [shape("Base", (0, 0.5, 0), (6, 1, 6), c("concrete"), collider=True)]
    for i in range(12):
        parts.append(shape(f"Section {i}", (0, 1 + 5 * i + 2.5, 0), (1.4 - 0.06 * i, 5, 1.4 - 0.06 * i), c("red") if i % 2 else c("white")))
    parts.append(shape("Beacon", (0, 61.5, 0), (0.6, 0.6, 0.6), c("lamp"), primitive="Sphere"))
    parts.append(shape("Dish", (0.9, 40, 0), (2.4, 2.4, 0.4), c("white"), primitive="Cylinder", rotation=(90, 90, 0)))
    return root("Radio Mast", parts)


@piece("Hillside/Water Tower", (8, 18, 8), top=16)
def water_tower():
    parts = [shape("Tank", (0, 14, 0), (7, 2, 7), c("metal"), primitive="Cylinder", collider=True),
             shape("Tank Top", (0, 16.05, 0), (6, 0.1, 6), c("metal_dark"), primitive="Cylinder")]
    for i, (x, z) in enumerate(((-2.5, -2.5), (2.5, -2.5), (-2.5, 2.5), (2.5, 2.5))):
        parts.append(shape(f"Leg {i}", (x, 6, z), (0.4, 12, 0.4), c("metal_dark"), collider=True))
    return root("Water Tower", parts)


@piece("Hillside/Terrace Wall", (30, 4, 1.2), top=None)
def terrace_wall():
    return root("Terrace Wall", [shape("Wall", (0, 2, 0), (30, 4, 1.2), c("stone"), collider=True, cid="walls")])


# ---------------------------------------------------------------------------------------------
# Props and street furniture


@piece("Props/Street Lamp", (0.6, 6, 0.6), solid=False)
def street_lamp():
    return root("Street Lamp", [shape("Post", (0, 3, 0), (0.16, 3, 0.16), c("metal_dark"), primitive="Cylinder"),
                                shape("Arm", (0, 5.9, 0.5), (0.12, 0.12, 1.2), c("metal_dark")),
                                shape("Lamp", (0, 5.75, 1.0), (0.5, 0.18, 0.35), c("lamp")),
                                lamp_light("Light", (0, 5.5, 1.0), 16)])


def lamp_light(name, position, reach, colour=(1.0, 0.78, 0.5), intensity=1.4):
    """A pool of warm light round a lamp, on at dusk and night."""
    return obj(name, position, components=[{"type": "Light", "fields": {
        "type": "Point", "color": list(colour), "intensity": intensity, "range": reach, "nightOnly": True}}])


@piece("Props/Traffic Light", (0.5, 4, 0.5), solid=False)
def traffic_light():
    return root("Traffic Light", [shape("Post", (0, 1.8, 0), (0.14, 1.8, 0.14), c("metal_dark"), primitive="Cylinder"),
                                  shape("Head", (0, 3.8, 0), (0.35, 1.0, 0.3), c("black")),
                                  shape("Red", (0, 4.1, 0.16), (0.2, 0.2, 0.04), c("red")),
                                  shape("Green", (0, 3.5, 0.16), (0.2, 0.2, 0.04), c("green"))])


@piece("Props/Bench", (2, 1, 0.7), solid=False)
def bench():
    return root("Bench", [shape("Seat", (0, 0.45, 0), (1.8, 0.08, 0.5), c("wood")),
                          shape("Back", (0, 0.8, -0.22), (1.8, 0.5, 0.06), c("wood")),
                          shape("Legs", (0, 0.22, 0), (1.6, 0.44, 0.4), c("metal_dark"))])


@piece("Props/Bus Shelter", (4.2, 2.8, 1.8), solid=False)
def bus_shelter():
    return root("Bus Shelter", [shape("Roof", (0, 2.6, 0), (4, 0.12, 1.6), c("metal")),
                                shape("Back", (0, 1.3, -0.75), (4, 2.4, 0.06), c("glass_blue")),
                                shape("Post L", (-1.95, 1.3, 0.7), (0.1, 2.6, 0.1), c("metal")),
                                shape("Post R", (1.95, 1.3, 0.7), (0.1, 2.6, 0.1), c("metal")),
                                shape("Advert", (1.9, 1.3, 0), (0.1, 1.8, 1.2), c("lamp"))])


@piece("Props/Kiosk", (3, 3, 3))
def kiosk():
    return root("Kiosk", [shape("Booth", (0, 1.3, 0), (2.6, 2.6, 2.4), c("green"), collider=True),
                          shape("Counter", (0, 1.4, 1.25), (2.2, 1.0, 0.1), c("glass")),
                          shape("Roof", (0, 2.75, 0.2), (3, 0.2, 3), c("white"))])


@piece("Props/Fountain", (10, 3, 10), solid=False)
def fountain():
    return root("Fountain", [shape("Basin", (0, 0.4, 0), (10, 0.4, 10), c("stone"), primitive="Cylinder", collider=True),
                             shape("Water", (0, 0.75, 0), (9.2, 0.05, 9.2), c("water"), primitive="Cylinder"),
                             shape("Column", (0, 1.5, 0), (1, 1.5, 1), c("stone"), primitive="Cylinder"),
                             shape("Bowl", (0, 3, 0), (3, 0.2, 3), c("stone"), primitive="Cylinder")])


for cname, colour in {"Red": "red", "Blue": "blue", "Yellow": "yellow"}.items():
    def build(cname=cname, colour=colour):
        return root(f"Market Stall {cname}", [
            shape("Table", (0, 0.9, 0), (3, 0.1, 2), c("wood")), shape("Goods", (0, 1.1, 0), (2.6, 0.3, 1.6), c("orange")),
            shape("Post A", (-1.4, 1.2, -0.9), (0.08, 2.4, 0.08), c("metal")), shape("Post B", (1.4, 1.2, -0.9), (0.08, 2.4, 0.08), c("metal")),
            shape("Post C", (-1.4, 1.2, 0.9), (0.08, 2.4, 0.08), c("metal")), shape("Post D", (1.4, 1.2, 0.9), (0.08, 2.4, 0.08), c("metal")),
            shape("Awning", (0, 2.5, 0), (3.4, 0.1, 2.4), c(colour), rotation=(8, 0, 0))])
    piece(f"Props/Market Stall {cname}", (3.4, 2.6, 2.4), solid=False)(build)


@piece("Props/Billboard", (8, 9, 1))
def billboard():
    return root("Billboard", [shape("Post", (0, 3, 0), (0.5, 6, 0.5), c("metal_dark"), collider=True),
                              shape("Board", (0, 7, 0), (8, 3.5, 0.3), c("white"), collider=True),
                              shape("Poster", (0, 7, 0.16), (7.6, 3.1, 0.02), c("orange"))])


@piece("Props/Water Tank", (3, 4.5, 3), solid=False)
def water_tank():
    return root("Water Tank", [shape("Tank", (0, 3, 0), (2.6, 1.2, 2.6), c("wood_dark"), primitive="Cylinder", collider=True),
                               shape("Cap", (0, 4.3, 0), (2.8, 0.3, 2.8), c("roof"), primitive="Cylinder"),
                               shape("Stand", (0, 0.9, 0), (2.2, 1.8, 2.2), c("metal_dark"))])


@piece("Props/Air Unit", (2, 1.2, 1.4), solid=False)
def air_unit():
    return root("Air Unit", [shape("Box", (0, 0.6, 0), (1.8, 1.2, 1.2), c("metal"), collider=True),
                             shape("Fan", (0, 1.22, 0), (0.9, 0.03, 0.9), c("metal_dark"), primitive="Cylinder")])


@piece("Props/Chimney", (1, 2, 1), solid=False)
def chimney():
    return root("Chimney", [shape("Stack", (0, 1, 0), (0.9, 2, 0.9), c("brick_dark"), collider=True)])


@piece("Props/Antenna", (1, 5, 1), solid=False)
def antenna():
    return root("Antenna", [shape("Mast", (0, 2.5, 0), (0.08, 2.5, 0.08), c("metal"), primitive="Cylinder"),
                            shape("Cross", (0, 4.2, 0), (1.6, 0.06, 0.06), c("metal"))])


@piece("Props/Floodlight", (1, 12, 1), solid=False)
def floodlight():
    return root("Floodlight", [shape("Mast", (0, 6, 0), (0.3, 6, 0.3), c("metal"), primitive="Cylinder"),
                               shape("Lamps", (0, 12, 0.2), (1.6, 0.8, 0.4), c("lamp"))])


@piece("Props/Bollard", (0.6, 0.8, 0.6), solid=False)
def bollard():
    return root("Bollard", [shape("Post", (0, 0.35, 0), (0.5, 0.35, 0.5), c("black"), primitive="Cylinder")])


@piece("Props/Satellite Dish", (3, 3, 3), solid=False)
def satellite_dish():
    return root("Satellite Dish", [shape("Stand", (0, 0.8, 0), (0.3, 1.6, 0.3), c("metal_dark")),
                                   shape("Dish", (0, 2, 0.2), (2.6, 2.6, 0.3), c("white"), primitive="Cylinder", rotation=(70, 0, 0))])


@piece("Props/Generator", (2.4, 1.6, 1.4))
def generator():
    return root("Generator", [shape("Box", (0, 0.8, 0), (2.2, 1.6, 1.2), c("yellow"), collider=True),
                              shape("Exhaust", (0.8, 1.9, 0), (0.12, 0.3, 0.12), c("black"), primitive="Cylinder")])


@piece("Props/Tent", (5, 2.6, 4), solid=False)
def tent():
    return root("Tent", [shape("Left", (-1.2, 1.3, 0), (0.1, 3.2, 4), c("canvas"), rotation=(0, 0, -38)),
                         shape("Right", (1.2, 1.3, 0), (0.1, 3.2, 4), c("canvas"), rotation=(0, 0, 38))])


# ---------------------------------------------------------------------------------------------
# Cover


@piece("Cover/Crate", (1.2, 1.2, 1.2))
def crate():
    return root("Crate", [shape("Box", (0, 0.6, 0), (1.2, 1.2, 1.2), c("wood"), collider=True),
                          shape("Bands", (0, 0.6, 0), (1.24, 0.2, 1.24), c("wood_dark"))])


@piece("Cover/Crate Stack", (2.6, 2.4, 1.4), top=2.4)
def crate_stack():
    return root("Crate Stack", [instance("Kit/Cover/Crate", position=(-0.65, 0, 0)), instance("Kit/Cover/Crate", position=(0.65, 0, 0), yaw=8),
                                instance("Kit/Cover/Crate", position=(0, 1.2, 0), yaw=-6)])


for cname, colour in {"Red": "red", "Blue": "blue", "Green": "green"}.items():
    def build(cname=cname, colour=colour):
        return root(f"Barrel {cname}", [shape("Drum", (0, 0.45, 0), (0.6, 0.45, 0.6), c(colour), primitive="Cylinder", collider=True),
                                         shape("Rim", (0, 0.88, 0), (0.62, 0.02, 0.62), c("metal_dark"), primitive="Cylinder")])
    piece(f"Cover/Barrel {cname}", (0.7, 0.9, 0.7))(build)


@piece("Cover/Sandbags", (3, 1.1, 1))
def sandbags():
    return root("Sandbags", [shape("Bags", (0, 0.45, 0), (3, 0.9, 0.9), c("canvas"), collider=True),
                             shape("Top", (0, 0.98, 0), (2.6, 0.25, 0.7), c("canvas"))])


@piece("Cover/Barrier", (3, 1, 0.8))
def barrier():
    return root("Barrier", [shape("Base", (0, 0.3, 0), (3, 0.6, 0.7), c("concrete"), collider=True),
                            shape("Top", (0, 0.8, 0), (3, 0.4, 0.3), c("concrete"))])


@piece("Cover/Low Wall", (6, 1.2, 0.5))
def low_wall():
    return root("Low Wall", [shape("Wall", (0, 0.6, 0), (6, 1.2, 0.4), c("stone"), collider=True)])


@piece("Cover/Fence", (10, 2.2, 0.2), solid=False)
def fence():
    parts = [shape("Mesh", (0, 1.1, 0), (10, 2.0, 0.03), c("metal_dark"))]
    for i, x in enumerate((-5, 0, 5)):
        parts.append(shape(f"Post {i}", (x, 1.1, 0), (0.1, 2.2, 0.1), c("metal")))
    return root("Fence", parts)


@piece("Cover/Pallets", (1.2, 0.8, 1.2))
def pallets():
    return root("Pallets", [shape("Stack", (0, 0.4, 0), (1.2, 0.8, 1.0), c("wood"), collider=True),
                            shape("Wrap", (0, 0.55, 0), (1.1, 0.5, 0.9), c("canvas"))])


# ---------------------------------------------------------------------------------------------
# Vehicles: the body only, wheels included, facing +z. A scripted vehicle whose wheels spin is
# built in the level from a body without wheels and four Kit/Vehicles/Wheel copies.


def car_body(name, colour, wheels=True, roof=None):
    parts = [shape("Body", (0, 0.75, 0), (1.8, 0.7, 4.3), colour, collider=True, cid="body"),
             shape("Cabin", (0, 1.35, -0.3), (1.6, 0.55, 2.2), c("glass")),
             shape("Roof", (0, 1.64, -0.3), (1.58, 0.06, 1.9), colour),
             shape("Lights", (0, 0.8, 2.16), (1.5, 0.15, 0.02), c("lamp"))]
    if roof:
        parts.append(roof)
    if wheels:
        for i, z in enumerate((1.35, -1.35)):
            parts.append(shape(f"Axle {i}", (0, 0.35, z), (0.7, 0.95, 0.7), c("tyre"), primitive="Cylinder", rotation=(0, 0, 90)))
    return root(name, parts)


for cname, colour in {"Red": "red", "Blue": "blue", "White": "white", "Black": "black", "Silver": "metal"}.items():
    piece(f"Vehicles/Car {cname}", (1.9, 1.7, 4.4))(lambda colour=colour, cname=cname: car_body(f"Car {cname}", c(colour)))
    piece(f"Vehicles/Car Body {cname}", (1.9, 1.7, 4.4))(
        lambda colour=colour, cname=cname: car_body(f"Car Body {cname}", c(colour), wheels=False))

piece("Vehicles/Police Car", (1.9, 1.9, 4.4))(lambda: car_body(
    "Police Car", c("white"), roof=shape("Light Bar", (0, 1.75, -0.3), (1.2, 0.15, 0.3), c("blue"))))


@piece("Vehicles/Van", (2.1, 2.5, 5.2))
def van():
    return root("Van", [shape("Body", (0, 1.35, -0.3), (2, 2, 4.4), c("white"), collider=True, cid="body"),
                        shape("Nose", (0, 0.95, 2.3), (2, 1.2, 0.8), c("white")),
                        shape("Windscreen", (0, 1.9, 1.88), (1.8, 0.7, 0.05), c("glass")),
                        shape("Stripe", (0, 1.2, -0.3), (2.02, 0.3, 4.3), c("blue")),
                        shape("Axle 0", (0, 0.35, 1.7), (0.7, 1.05, 0.7), c("tyre"), primitive="Cylinder", rotation=(0, 0, 90)),
                        shape("Axle 1", (0, 0.35, -1.6), (0.7, 1.05, 0.7), c("tyre"), primitive="Cylinder", rotation=(0, 0, 90))])


@piece("Vehicles/Truck", (2.5, 3.6, 9))
def truck():
    return root("Truck", [shape("Cab", (0, 1.6, 3.3), (2.4, 2.2, 2.2), c("red"), collider=True, cid="body"),
                          shape("Windscreen", (0, 2.1, 4.42), (2.2, 0.8, 0.05), c("glass")),
                          shape("Box", (0, 2.0, -1.2), (2.5, 2.9, 6.4), c("white"), collider=True),
                          shape("Chassis", (0, 0.6, 0), (2.2, 0.4, 8.8), c("black")),
                          shape("Axle 0", (0, 0.5, 3.2), (1.0, 1.25, 1.0), c("tyre"), primitive="Cylinder", rotation=(0, 0, 90)),
                          shape("Axle 1", (0, 0.5, -2.6), (1.0, 1.25, 1.0), c("tyre"), primitive="Cylinder", rotation=(0, 0, 90)),
                          shape("Axle 2", (0, 0.5, -3.8), (1.0, 1.25, 1.0), c("tyre"), primitive="Cylinder", rotation=(0, 0, 90))])


@piece("Vehicles/Bus", (2.6, 3.2, 12))
def bus():
    return root("Bus", [shape("Body", (0, 1.75, 0), (2.5, 2.7, 11.8), c("yellow"), collider=True, cid="body"),
                        shape("Windows", (0, 2.3, 0), (2.54, 0.9, 11), c("glass")),
                        shape("Windscreen", (0, 2.0, 5.92), (2.3, 1.4, 0.05), c("glass")),
                        shape("Axle 0", (0, 0.5, 4), (1.0, 1.3, 1.0), c("tyre"), primitive="Cylinder", rotation=(0, 0, 90)),
                        shape("Axle 1", (0, 0.5, -3.8), (1.0, 1.3, 1.0), c("tyre"), primitive="Cylinder", rotation=(0, 0, 90))])


@piece("Vehicles/Helicopter", (3, 3.6, 12))
def helicopter():
    return root("Helicopter", [shape("Cabin", (0, 1.7, 0.8), (2.2, 2.0, 4.4), c("metal_dark"), primitive="Sphere", collider=True, cid="body"),
                               shape("Canopy", (0, 1.9, 2.4), (1.8, 1.3, 1.6), c("glass"), primitive="Sphere"),
                               shape("Tail", (0, 2.0, -3.5), (0.4, 0.5, 5), c("metal_dark")),
                               shape("Fin", (0, 2.7, -5.8), (0.1, 1.4, 0.8), c("metal_dark")),
                               shape("Mast", (0, 3.0, 0.6), (0.3, 0.5, 0.3), c("black")),
                               shape("Rotor", (0, 3.3, 0.6), (11, 0.05, 0.3), c("black")),
                               shape("Rotor 2", (0, 3.3, 0.6), (0.3, 0.05, 11), c("black")),
                               shape("Skid L", (-1, 0.1, 0.6), (0.1, 0.1, 3.6), c("metal")),
                               shape("Skid R", (1, 0.1, 0.6), (0.1, 0.1, 3.6), c("metal"))])


@piece("Vehicles/Speedboat", (2.4, 1.8, 7))
def speedboat():
    return root("Speedboat", [shape("Hull", (0, 0.4, 0), (2.3, 0.8, 6.4), c("white"), collider=True, cid="body"),
                              shape("Bow", (0, 0.45, 3.2), (1.6, 0.7, 1.6), c("white"), rotation=(0, 45, 0)),
                              shape("Stripe", (0, 0.55, 0), (2.32, 0.15, 6.42), c("red")),
                              shape("Screen", (0, 1.1, 0.8), (1.8, 0.5, 0.05), c("glass")),
                              shape("Engine", (0, 0.7, -3.3), (0.6, 0.8, 0.5), c("black"))])


@piece("Vehicles/Jeep", (2, 2, 4))
def jeep():
    return root("Jeep", [shape("Body", (0, 0.9, 0), (1.8, 0.8, 3.8), c("steel_green"), collider=True, cid="body"),
                         shape("Screen", (0, 1.6, 0.6), (1.7, 0.6, 0.05), c("glass")),
                         shape("Roll Bar", (0, 1.8, -0.7), (1.7, 0.08, 0.08), c("black")),
                         shape("Spare", (0, 1.0, -1.95), (0.7, 0.12, 0.7), c("tyre"), primitive="Cylinder", rotation=(90, 0, 0)),
                         shape("Axle 0", (0, 0.4, 1.2), (0.8, 1.0, 0.8), c("tyre"), primitive="Cylinder", rotation=(0, 0, 90)),
                         shape("Axle 1", (0, 0.4, -1.2), (0.8, 1.0, 0.8), c("tyre"), primitive="Cylinder", rotation=(0, 0, 90))])


@piece("Vehicles/Rail Wagon", (3, 4, 14), top=4.0)
def rail_wagon():
    return root("Rail Wagon", [shape("Box", (0, 2.4, 0), (2.9, 2.8, 13.6), c("rust"), collider=True, cid="body"),
                               shape("Roof", (0, 3.9, 0), (3.0, 0.2, 13.7), c("metal_dark")),
                               shape("Bogie 0", (0, 0.5, 4.8), (2.2, 1.0, 2.4), c("black")),
                               shape("Bogie 1", (0, 0.5, -4.8), (2.2, 1.0, 2.4), c("black"))])


# ---------------------------------------------------------------------------------------------
# Explosives: vehicles and tanks that blow up when a round strikes them. The prop goes and its
# wreck takes its place: the blast (`Blast`: whom it kills, whom it hurts, how hard it throws
# them), the explosion, fire and smoke, a scorch, and the burnt-out shell, which still stops
# bullets. The prop's `events` are the level's (e.g. a tank that must not be hit).


def struck(part, mult=1.0):
    """`part` with a box that bullets strike and a zone that hands the hit to the prop."""
    part.setdefault("components", [])
    if not any(comp["type"] == "BoxCollider" for comp in part["components"]):
        part["components"].append({"type": "BoxCollider"})
    part["components"].append({"type": "Hit_Box", "fields": {"DamageMult": mult}})
    return part


def zone(name, position, size):
    """A box bullets strike round a part whose own box would not fit it (a lying cylinder)."""
    return obj(name, position, components=[{"type": "BoxCollider", "fields": {"size": list(size)}},
                                           {"type": "Hit_Box", "fields": {"DamageMult": 1}}])


def metal(name):
    """A paint that takes bullets like sheet metal: sparks, not dust."""
    paint = c(name)
    paint.look["surface"] = "Metal"
    return paint


def explosive(name, wreck, parts):
    return obj(name, children=parts, components=[
        {"type": "DamageManager", "id": "damage", "fields": {"npcType": "Intrectable", "hp": 100, "haveAction": False}},
        {"type": "Intrectable", "id": "events", "fields": {"events": [[]]}},
        {"type": "Breakable", "id": "breakable", "fields": {"brokenVersion": "Kit/" + wreck}}])


def wreck(name, parts, kill, hurt, blasts, fires, scorch):
    """`blasts` and `fires`: where explosions and fires start; `scorch`: the burnt ground's
    width and length."""
    effects = ([instance("Effects/Explosion", f"Explosion {i}", p) for i, p in enumerate(blasts)]
               + [instance("Effects/WreckFire", f"Fire {i}", p) for i, p in enumerate(fires)])
    # Over the highest paving a place lays (0.16 m): the street's own surface carries no collider
    # to find, and from a sniper's height a disc a hand above the ground reads as the ground.
    ground = obj("Scorch", (0, 0.17, 0), scale=(scorch[0], 0.01, scorch[1]), components=[
        {"type": "MeshFilter", "fields": {"primitive": "Cylinder"}},
        {"type": "MeshRenderer", "fields": {"material": {"color": [0.04, 0.035, 0.03, 0.9]}}}])
    return obj(name, children=parts + effects + [ground], components=[
        {"type": "AudioSource", "fields": {"clip": "audio/Enemy/Explosion", "playOnAwake": True}},
        {"type": "Blast", "fields": {"killRadius": kill, "hurtRadius": hurt}}])


for cname, colour in {"Red": "red", "Blue": "blue", "White": "white", "Black": "black", "Silver": "metal"}.items():
    def build(colour=colour, cname=cname):
        # Struck where the plain car stops bullets, so it blocks no more of the view than it did.
        body = car_body(f"Car {cname}", metal(colour))
        for part in body["children"]:
            if part["name"] == "Body":
                struck(part)
        return explosive(f"Car {cname}", "Explosives/Car Wreck", body["children"])
    piece(f"Explosives/Car {cname}", (1.9, 1.7, 4.4))(build)


@piece("Explosives/Car Wreck", (1.9, 1.6, 4.4))
def car_wreck():
    parts = [shape("Body", (0, 0.62, 0), (1.8, 0.62, 4.3), metal("metal_dark"), collider=True),
             shape("Cabin", (0, 1.18, -0.3), (1.5, 0.5, 2.1), c("black")),
             shape("Roof", (0, 1.45, -0.35), (1.52, 0.06, 1.8), c("rust"), rotation=(4, 0, 3)),
             shape("Bonnet", (0, 1.0, 1.5), (1.7, 0.06, 1.1), c("rust"), rotation=(-12, 0, 0))]
    for i, z in enumerate((1.35, -1.35)):
        parts.append(shape(f"Axle {i}", (0, 0.26, z), (0.5, 0.92, 0.5), c("metal_dark"), primitive="Cylinder", rotation=(0, 0, 90)))
    return wreck("Car Wreck", parts, 3.5, 7, [(0, 0, 0.4)], [(0, 0.9, 1.2), (0, 0.8, -1.2)], (3.6, 5.8))


@piece("Explosives/Fuel Truck", (2.5, 3.4, 9))
def fuel_truck():
    tank = metal("metal")
    parts = [struck(shape("Cab", (0, 1.6, 3.3), (2.4, 2.2, 2.2), metal("white"))),
             shape("Windscreen", (0, 2.1, 4.42), (2.2, 0.8, 0.05), c("glass")),
             shape("Chassis", (0, 0.6, 0), (2.2, 0.4, 8.8), c("black")),
             shape("Tank", (0, 2.05, -1.2), (2.3, 3.0, 2.3), tank, primitive="Cylinder", rotation=(90, 0, 0)),
             zone("Tank Shell", (0, 2.05, -1.2), (2.3, 2.3, 6.0)),
             shape("Band Front", (0, 2.05, 1.2), (2.36, 0.12, 2.36), c("red"), primitive="Cylinder", rotation=(90, 0, 0)),
             shape("Band Back", (0, 2.05, -3.6), (2.36, 0.12, 2.36), c("red"), primitive="Cylinder", rotation=(90, 0, 0)),
             shape("Hatch", (0, 3.25, -1.2), (0.7, 0.12, 0.7), c("metal_dark"), primitive="Cylinder"),
             shape("Hazard Plate", (0, 2.05, -4.24), (0.6, 0.6, 0.04), c("orange"))]
    for i, z in enumerate((3.2, -2.6, -3.8)):
        parts.append(shape(f"Axle {i}", (0, 0.5, z), (1.0, 1.25, 1.0), c("tyre"), primitive="Cylinder", rotation=(0, 0, 90)))
    return explosive("Fuel Truck", "Explosives/Fuel Truck Wreck", parts)


@piece("Explosives/Fuel Truck Wreck", (2.5, 3, 9))
def fuel_truck_wreck():
    parts = [shape("Cab", (0, 1.45, 3.3), (2.3, 1.9, 2.1), metal("metal_dark"), collider=True),
             shape("Chassis", (0, 0.45, 0), (2.2, 0.4, 8.8), c("black")),
             shape("Tank", (0, 1.7, -1.2), (2.2, 2.6, 2.0), metal("rust"), primitive="Cylinder", rotation=(90, 0, 0), collider=True),
             shape("Rent", (0, 2.65, -1.0), (1.4, 0.2, 3.2), c("black"), rotation=(0, 0, 4))]
    for i, z in enumerate((3.2, -2.6, -3.8)):
        parts.append(shape(f"Axle {i}", (0, 0.4, z), (0.7, 1.2, 0.7), c("metal_dark"), primitive="Cylinder", rotation=(0, 0, 90)))
    return wreck("Fuel Truck Wreck", parts, 7.5, 14, [(0, 0.6, -2.6), (0, 0.6, 0.2), (0, 0, 3.2)],
                 [(0, 2.6, -2.0), (0, 2.6, 0.2), (0, 2.2, 3.2)], (7, 11))


@piece("Explosives/Fuel Tank", (3, 4.4, 3), solid=False)
def fuel_tank_prop():
    return explosive("Fuel Tank", "Explosives/Fuel Tank Wreck", [
        shape("Stand", (0, 0.6, 0), (2.2, 1.2, 2.2), c("metal_dark")),
        shape("Tank", (0, 2.6, 0), (2.6, 1.4, 2.6), metal("white"), primitive="Cylinder"),
        shape("Band", (0, 3.2, 0), (2.64, 0.1, 2.64), c("red"), primitive="Cylinder"),
        shape("Cap", (0, 4.05, 0), (1.0, 0.1, 1.0), c("metal_dark"), primitive="Cylinder"),
        shape("Hazard Plate", (0, 2.5, -1.32), (0.6, 0.6, 0.04), c("orange")),
        zone("Tank Shell", (0, 2.05, 0), (2.6, 4.1, 2.6))])


@piece("Explosives/Fuel Tank Wreck", (3, 2.6, 3), solid=False)
def fuel_tank_wreck():
    parts = [shape("Stand", (0, 0.45, 0), (2.2, 0.9, 2.2), c("metal_dark"), rotation=(0, 0, 5)),
             shape("Tank", (0, 1.5, 0.2), (2.5, 0.65, 2.5), metal("rust"), primitive="Cylinder", rotation=(14, 0, 8), collider=True),
             shape("Rent", (0.2, 2.1, 0.3), (1.5, 0.1, 1.2), c("black"), rotation=(14, 30, 8))]
    return wreck("Fuel Tank Wreck", parts, 5, 10, [(0, 1.2, 0), (0, 2.6, 0)], [(0, 2.0, 0)], (6, 6))


# Window panes: the glass of a window bay, which a bullet breaks out, leaving the dark opening.
# Levels set them in the window bays round the action (authoring/panes.py), scaled to the bay. The
# building's own row of glass shows the pane: a second sheet just in front of it would fight it for
# the depth buffer at sniping range, so the pane is only what the bullet strikes.


@piece("Props/Window Pane", (1, 1, 0.03), solid=False)
def window_pane():
    return obj("Window Pane", components=[
        {"type": "BoxCollider"},
        {"type": "BreakOnHit", "fields": {"action": False, "hitParticle": "Effects/PaneBreak", "particleLifeTime": 3}},
        {"type": "Breakable", "fields": {"brokenVersion": "Kit/Props/Pane Hole"}}])


@piece("Props/Pane Hole", (1, 1, 0.03), solid=False)
def pane_hole():
    return obj("Pane Hole", components=[
        {"type": "MeshFilter"}, {"type": "MeshRenderer", "fields": {"material": {"color": [0.025, 0.025, 0.03, 1]}}},
        {"type": "BoxCollider"}])


# ---------------------------------------------------------------------------------------------
# Trees and planting


def crown_model():
    """A leafy crown: a once-subdivided icosahedron of diameter 1 (80 faces; the sphere primitive
    has 720), smooth-shaded. Crowns are most of a park's triangles, and a crown is a lump."""
    t = (1 + 5 ** 0.5) / 2
    points = [(-1, t, 0), (1, t, 0), (-1, -t, 0), (1, -t, 0), (0, -1, t), (0, 1, t), (0, -1, -t), (0, 1, -t),
              (t, 0, -1), (t, 0, 1), (-t, 0, -1), (-t, 0, 1)]
    faces = [(0, 11, 5), (0, 5, 1), (0, 1, 7), (0, 7, 10), (0, 10, 11), (1, 5, 9), (5, 11, 4), (11, 10, 2), (10, 7, 6),
             (7, 1, 8), (3, 9, 4), (3, 4, 2), (3, 2, 6), (3, 6, 8), (3, 8, 9), (4, 9, 5), (2, 4, 11), (6, 2, 10),
             (8, 6, 7), (9, 8, 1)]
    points = [tuple(v / math.sqrt(sum(q * q for q in p)) for v in p) for p in points]
    middles = {}

    def middle(a, b):
        key = (min(a, b), max(a, b))
        if key not in middles:
            m = [(points[a][i] + points[b][i]) / 2 for i in range(3)]
            n = math.sqrt(sum(v * v for v in m))
            points.append(tuple(v / n for v in m))
            middles[key] = len(points) - 1
        return middles[key]

    split = []
    for a, b, c_ in faces:
        ab, bc, ca = middle(a, b), middle(b, c_), middle(c_, a)
        split += [(a, ab, ca), (b, bc, ab), (c_, ca, bc), (ab, bc, ca)]
    lines = ["# Generated by scripts/content/authoring/kit.py: a tree crown."]
    lines += [f"v {p[0] / 2:.4f} {p[1] / 2:.4f} {p[2] / 2:.4f}" for p in points]
    lines += [f"vn {p[0]:.4f} {p[1]:.4f} {p[2]:.4f}" for p in points]
    # Corners counter-clockwise seen from outside, as OBJ files have them.
    for a, b, c_ in split:
        u = [points[b][i] - points[a][i] for i in range(3)]
        v = [points[c_][i] - points[a][i] for i in range(3)]
        n = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
        if sum(n[i] * points[a][i] for i in range(3)) < 0:
            b, c_ = c_, b
        lines.append(f"f {a + 1}//{a + 1} {b + 1}//{b + 1} {c_ + 1}//{c_ + 1}")
    return ("\n".join(lines) + "\n").encode()


CROWN = "meshes/Kit/Crown.obj"
TEXTURES[CROWN] = crown_model()


def crown(name, position, size, colour):
    part = shape(name, position, size, colour)
    part["components"][0] = {"type": "MeshFilter", "fields": {"mesh": CROWN, "primitive": "Sphere"}}
    return part



@piece("Trees/Broadleaf", (5, 8, 5), solid=False)
def broadleaf():
    return root("Broadleaf", [shape("Trunk", (0, 1.6, 0), (0.45, 1.6, 0.45), c("bark"), primitive="Cylinder", collider=True),
                              crown("Crown", (0, 5, 0), (4.6, 4.2, 4.6), c("leaf")),
                              crown("Crown Top", (0.6, 6.6, 0.3), (3, 2.6, 3), c("leaf_dark"))])


@piece("Trees/Pine", (4, 11, 4), solid=False)
def pine():
    return root("Pine", [shape("Trunk", (0, 2.5, 0), (0.4, 2.5, 0.4), c("bark"), primitive="Cylinder", collider=True),
                         shape("Lower", (0, 4.5, 0), (3.8, 1.6, 3.8), c("leaf_dark"), primitive="Cylinder"),
                         shape("Middle", (0, 7, 0), (2.8, 1.4, 2.8), c("leaf_dark"), primitive="Cylinder"),
                         shape("Top", (0, 9.4, 0), (1.6, 1.2, 1.6), c("leaf_dark"), primitive="Cylinder")])


@piece("Trees/Cypress", (2, 14.5, 2), solid=False)  # the crown capsule reaches 14.5 m
def cypress():
    return root("Cypress", [shape("Trunk", (0, 0.8, 0), (0.3, 0.8, 0.3), c("bark"), primitive="Cylinder", collider=True),
                            shape("Crown", (0, 5.5, 0), (1.8, 9, 1.8), c("leaf_dark"), primitive="Capsule", rotation=(0, 0, 0))])


@piece("Trees/Olive", (5, 5, 5), solid=False)
def olive():
    return root("Olive", [shape("Trunk", (0, 1, 0), (0.5, 1, 0.5), c("bark"), primitive="Cylinder", collider=True),
                          crown("Crown", (0, 3.2, 0), (4.4, 2.6, 4.4), c("leaf_olive"))])


@piece("Trees/Palm", (4, 10, 4), solid=False)
def palm():
    return root("Palm", [shape("Trunk", (0, 4, 0), (0.4, 4, 0.4), c("bark"), primitive="Cylinder", collider=True),
                         shape("Fronds", (0, 8.2, 0), (5, 0.4, 1.2), c("leaf"), rotation=(0, 0, 10)),
                         shape("Fronds 2", (0, 8.2, 0), (1.2, 0.4, 5), c("leaf"), rotation=(10, 0, 0))])


@piece("Trees/Hedge", (4, 1.4, 1.2), solid=False)
def hedge():
    return root("Hedge", [shape("Hedge", (0, 0.7, 0), (4, 1.4, 1.1), c("leaf_dark"))])


@piece("Trees/Rock", (3, 1.6, 3), solid=False)
def rock():
    return root("Rock", [shape("Rock", (0, 0.6, 0), (3, 1.8, 2.4), c("rock"), primitive="Sphere", collider=True)])


# ---------------------------------------------------------------------------------------------
# Water


@piece("Water/Water", (100, 0.1, 100), solid=False)
def water():
    """A hundred metres square of still water; places scale it to their basins."""
    return root("Water", [shape("Surface", (0, 0, 0), (100, 0.05, 100), c("water"), cid="surface")])


@piece("Water/Quay", (20, 3, 4), top=3)
def quay():
    return root("Quay", [shape("Wall", (0, 1.0, 0), (20, 4, 4), c("concrete"), collider=True, cid="walls"),
                         shape("Edge", (0, 3.05, 1.8), (20, 0.1, 0.4), c("yellow"))])


@piece("Water/Pier", (6, 3, 30), top=3)
def pier():
    parts = [shape("Deck", (0, 2.8, 0), (6, 0.4, 30), c("wood"), collider=True)]
    for i, z in enumerate(range(-14, 15, 7)):
        parts.append(shape(f"Piles {i}", (0, 1, z), (6.2, 2, 0.5), c("wood_dark")))
    return root("Pier", parts)


@piece("Water/Bridge", (16, 8, 30), top=3.4)
def bridge():
    return root("Bridge", [shape("Deck", (0, 3, 0), (16, 0.8, 30), c("stone"), collider=True, cid="walls"),
                           shape("Road", (0, 3.42, 0), (10, 0.05, 30), c("asphalt")),
                           shape("Rail L", (-7.7, 4.0, 0), (0.5, 1.2, 30), c("stone"), collider=True),
                           shape("Rail R", (7.7, 4.0, 0), (0.5, 1.2, 30), c("stone"), collider=True),
                           shape("Arch", (0, 0.8, 0), (14, 3.2, 6), c("stone"))])


def buried_by(piece, doc):
    """Names of the drawn slabs that lie over the whole of a walkable top without stopping anyone:
    whoever stands there (a gunman, his body once he falls) shows through them only in part or
    not at all. A rim round a roof is walls, not a box over it."""
    far = any(f"/{folder}/" in piece.path for folder in FAR_FOLDERS.values())
    if piece.top is None or far:
        return []
    w, _, d = piece.size
    out = []
    stack = [doc]
    while stack:
        o = stack.pop()
        stack.extend(o.get("children", []))
        t = o.get("transform", {})
        pos, size = t.get("position"), t.get("scale")
        solid = any(comp["type"].endswith("Collider") for comp in o.get("components", []))
        if not pos or not size or "rotation" in t or solid:
            continue
        covers = size[0] >= 0.9 * w and size[2] >= 0.9 * d
        if covers and pos[1] - size[1] / 2 < piece.top + 0.05 and pos[1] + size[1] / 2 > piece.top + 0.1:
            out.append(o.get("name"))
    return out


def kit_files(resources):
    """Every kit template, path → document."""
    docs = {p: p.build() for p in PIECES.values()}
    for p, doc in docs.items():
        if names := buried_by(p, doc):
            raise ValueError(f"kit: {p.path}: {', '.join(names)} cover(s) the top people stand on")
    files = {resources / f"{p.path}.json": template_doc(doc) for p, doc in docs.items()}
    return files, {resources.parent / path: data for path, data in TEXTURES.items()}
