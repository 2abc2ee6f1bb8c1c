"""Story one's place: a city district on a grid of 64 m blocks (52 m lots, 12 m streets), cut by
a canal to the south, with a square and its church, a market street, a park with a pond, a
multi-storey car park, a petrol station, an office quarter to the north-east, tenements to the
west, warehouses south of the canal and a railway viaduct on the west edge.

Map coordinates: x east, z north, metres; block (i, j) has its centre at (64 i, 64 j)."""

import random

from authoring.kit import c
from authoring.place import Place

PITCH, LOT, ROAD = 64, 52, 12
SPAN = 6  # blocks -6..6 each way
CANAL_Z = -96  # the street between block rows -2 and -1 is water
CANAL_W = 14
BRIDGES = (-96, 32, 160)  # x of the streets that cross the canal
VIADUCT_X = -288


def special_blocks():
    return {
        (0, 0): "square", (0, 1): "church", (-2, 0): "park", (-2, 1): "park", (2, -1): "car park", (-3, 1): "petrol",
        (1, -3): "bus station", (-1, -1): "market",
    }


def building_mix(i, j):
    if j <= -2:
        return "south"
    if i >= 2 and j >= 1:
        return "offices"
    if i <= -3:
        return "tenements"
    return "walkups"


MIXES = {
    "walkups": ["City/Walkup 3 Brick", "City/Walkup 4 Brick", "City/Walkup 4 Sand", "City/Walkup 5 Grey", "City/Row 4 Brick",
                "City/Row 3 Sand", "City/Row 5 Grey", "City/Row 4 Grey", "City/Shops Red", "City/Shops Green", "City/Shops Blue",
                "City/Walkup 5 Sand", "City/Row 5 Brick"],
    "tenements": ["City/Tenement 6 Brick", "City/Tenement 8 Brick", "City/Tenement 6 Stucco", "City/Tenement 8 Stucco",
                  "City/Row 5 Brick", "City/Walkup 5 Grey"],
    "offices": ["City/Office 10 Glass", "City/Office 14 Glass", "City/Office 20 Glass", "City/Office 10 Stone",
                "City/Office 14 Stone", "City/Office 20 Stone", "City/Tenement 8 Stucco"],
    "south": ["Harbour/Warehouse Rust", "Harbour/Warehouse Grey", "Harbour/Shed Rust", "City/Walkup 3 Grey", "City/Row 3 Brick",
              "Harbour/Shed Green"],
}


def width_of(path):
    from authoring import kit
    return kit.get(path).size[0], kit.get(path).size[2]


def fill_side(place, rng, mix, cx, cz, side, length, inset, max_depth=16.0):
    """Buildings along one side of a lot, fronts to the street; returns the deepest one. `side`
    is the yaw of the fronts (0: north, 90: east, 180: south, 270: west)."""
    mix = [p for p in mix if width_of(p)[1] <= max_depth]
    pos, deepest = -length / 2, 0.0
    while mix:
        path = rng.choice(mix)
        w, d = width_of(path)
        if pos + w > length / 2 + 0.5:
            # Close the row with the narrowest piece that still fits.
            fits = [p for p in mix if width_of(p)[0] <= length / 2 - pos + 0.5]
            if not fits:
                break
            path = min(fits, key=lambda p: width_of(p)[0])
            w, d = width_of(path)
        along = pos + w / 2
        out = LOT / 2 - inset - d / 2
        if side == 0:
            x, z = cx + along, cz + out
        elif side == 180:
            x, z = cx - along, cz - out
        elif side == 90:
            x, z = cx + out, cz - along
        else:
            x, z = cx - out, cz + along
        place.add(path, (x, z), side, row=(cx, cz, side))
        deepest = max(deepest, d)
        pos += w + rng.uniform(0.0, 1.5)
    return deepest


def perimeter_block(place, rng, i, j, mix):
    cx, cz = i * PITCH, j * PITCH
    inset = 3.0  # the pavement
    if j == -1 or j == -2:
        inset = 5.0  # the canal-side promenade
    inner = LOT - 2 * inset
    if building_mix(i, j) == "south" and rng.random() < 0.6:
        # A warehouse across the middle of the lot, sheds or a row behind it.
        place.add(rng.choice(["Harbour/Warehouse Rust", "Harbour/Warehouse Grey", "Harbour/Warehouse Blue"]),
                  (cx, cz - inner / 2 + 12.5), 180)
        fill_side(place, rng, mix, cx, cz, 0, inner, inset, max_depth=11)
        return
    south = fill_side(place, rng, mix, cx, cz, 180, inner, inset, max_depth=inner / 2 - 1)
    north = fill_side(place, rng, mix, cx, cz, 0, inner, inset, max_depth=inner / 2 - 1)
    # The sides between the two rows, if the rows left room.
    room = inner - south - north - 2
    if room > 12:
        shift = (south - north) / 2
        for side in (90, 270):
            before = len(place.placements)
            fill_side(place, rng, mix, cx, cz + shift, side, room, inset, max_depth=inner / 2 - 8)
    if rng.random() < 0.5:
        place.add("Trees/Broadleaf", (cx + rng.uniform(-4, 4), cz + rng.uniform(-4, 4)), rng.uniform(0, 360))


def street_life(place, rng, i, j):
    """Lamps at the lot corners, parked cars along the kerbs."""
    cx, cz = i * PITCH, j * PITCH
    for sx in (-1, 1):
        for sz in (-1, 1):
            if rng.random() < 0.6:
                place.add("Props/Street Lamp", (cx + sx * (LOT / 2 - 0.6), cz + sz * (LOT / 2 - 0.6)), 90 if sx > 0 else 270)
    cars = ["Vehicles/Car Red", "Vehicles/Car Blue", "Vehicles/Car White", "Vehicles/Car Black", "Vehicles/Car Silver",
            "Vehicles/Van"]
    for k in range(rng.randint(0, 3)):
        along = rng.uniform(-20, 20)
        side = rng.choice((0, 90, 180, 270))
        off = LOT / 2 + 1.6
        if side in (0, 180):
            if j in (-1, -2) and ((side == 180 and j == -1) or (side == 0 and j == -2)):
                continue  # no kerb on the canal side
            place.add(rng.choice(cars), (cx + along, cz + (off if side == 0 else -off)), 90 + rng.choice((0, 180)))
        else:
            place.add(rng.choice(cars), (cx + (off if side == 90 else -off), cz + along), rng.choice((0, 180)))


def square(place, i, j):
    cx, cz = i * PITCH, j * PITCH
    place.flat("Square Paving", (cx, 0.08, cz), (LOT + ROAD * 2, 0.16, LOT + ROAD * 2), c("stone"), collider=True)
    place.add("Props/Fountain", (cx, cz))
    place.feature("fountain", (cx, cz))
    for k, (x, z) in enumerate(((-18, -18), (18, -18), (-18, 18), (18, 18))):
        place.add("Trees/Broadleaf", (cx + x, cz + z), k * 40)
        place.add("Props/Bench", (cx + x * 0.6, cz + z * 0.6), 45 + 90 * k)
    place.add("Props/Kiosk", (cx + 22, cz - 4), 270)
    for x in (-26, 26):
        for z in (-26, 26):
            place.add("Props/Street Lamp", (cx + x, cz + z), 0)


def church_block(place, rng, i, j):
    cx, cz = i * PITCH, j * PITCH
    place.add("City/Church", (cx, cz - 4), 180)
    place.feature("church", (cx, cz - 4), 180)
    place.add("City/Tenement 6 Brick", (cx - 19, cz + 17), 0)
    place.add("City/Tenement 6 Stucco", (cx + 19, cz + 17), 0)
    place.add("Trees/Broadleaf", (cx + 18, cz - 14), 20)
    place.add("Trees/Broadleaf", (cx - 18, cz - 14), 80)


def park(place, rng, i, j):
    cx, cz = i * PITCH, j * PITCH
    place.flat(f"Park Lawn {j}", (cx, 0.05, cz), (LOT, 0.1, LOT + (ROAD if j == 0 else 0)), c("grass"), collider=True)
    if j == 0:
        place.flat("Pond", (cx - 6, 0.12, cz + 6), (22, 0.04, 16), c("water"))
        place.feature("pond", (cx - 6, cz + 6))
    for k in range(9):
        x, z = rng.uniform(-23, 23), rng.uniform(-23, 23)
        if j == 0 and abs(x + 6) < 14 and abs(z - 6) < 11:
            continue
        place.add(rng.choice(["Trees/Broadleaf", "Trees/Broadleaf", "Trees/Pine"]), (cx + x, cz + z), rng.uniform(0, 360))
    for k in range(3):
        place.add("Props/Bench", (cx + rng.uniform(-18, 18), cz - 20 + k * 3), 0)
    place.add("Trees/Hedge", (cx - 24, cz), 90)
    place.add("Trees/Hedge", (cx + 24, cz), 90)


def car_park(place, rng, i, j):
    cx, cz = i * PITCH, j * PITCH
    place.add("City/Car Park", (cx, cz), 0)
    place.feature("car park", (cx, cz))
    cars = ["Vehicles/Car Red", "Vehicles/Car Blue", "Vehicles/Car White", "Vehicles/Car Black", "Vehicles/Car Silver"]
    for k in range(7):
        place.add(rng.choice(cars), (cx + 1 + (k % 2) * 7, cz - 16 + k * 4.5), 90, name="Parked Car")


def petrol(place, rng, i, j):
    cx, cz = i * PITCH, j * PITCH
    place.add("City/Petrol Station", (cx + 10, cz - 12), 180)
    place.feature("petrol", (cx + 10, cz - 12), 180)
    place.add("Vehicles/Car Silver", (cx + 5, cz - 10), 0)
    fill_side(place, rng, MIXES["tenements"], cx, cz, 0, LOT - 6, 3, max_depth=15)


def bus_station(place, rng, i, j):
    cx, cz = i * PITCH, j * PITCH
    place.flat("Bus Station Apron", (cx, 0.06, cz), (LOT, 0.12, LOT), c("asphalt"), collider=True)
    place.feature("bus station", (cx, cz))
    for k in range(4):
        place.add("Props/Bus Shelter", (cx - 15 + k * 10, cz + 8), 180)
        place.add("Vehicles/Bus", (cx - 15 + k * 10, cz - 2), 0 if k % 2 else 180)
    place.add("City/Shops Blue", (cx, cz + 19), 0)
    place.add("Props/Billboard", (cx + 22, cz - 20), 30)


def market(place, rng, i, j):
    """The market block: a low hall and stalls spilling into the street to the north."""
    cx, cz = i * PITCH, j * PITCH
    place.add("City/Shops Red", (cx - 14, cz - 18), 180)
    place.add("City/Shops Green", (cx + 14, cz - 18), 180)
    place.flat("Market Paving", (cx, 0.08, cz + 10), (LOT, 0.16, 32), c("pavement"), collider=True)
    place.feature("market", (cx, cz + 10))
    stalls = ["Props/Market Stall Red", "Props/Market Stall Blue", "Props/Market Stall Yellow"]
    for row, z in enumerate((2, 12, 22)):
        for k in range(5):
            place.add(stalls[(row + k) % 3], (cx - 20 + k * 10, cz + z), 0)


def canal(place):
    north_edge, south_edge = CANAL_Z + CANAL_W / 2, CANAL_Z - CANAL_W / 2
    size = SPAN * PITCH * 2 + PITCH
    north = (size / 2 + north_edge) / 2
    # The ground itself is only a collider: the lots and the streets (streets()) are drawn on it.
    place.flat("Ground North", (0, -0.5, (size / 2 + north_edge) / 2), (size, 1, size / 2 - north_edge), c("asphalt"), collider=True,
               drawn=False)
    place.flat("Ground South", (0, -0.5, (south_edge - size / 2) / 2), (size, 1, south_edge + size / 2), c("asphalt"), collider=True,
               drawn=False)
    place.flat("Canal Bed", (0, -4, CANAL_Z), (size, 1, CANAL_W), c("earth"), collider=True)
    place.flat("Canal Water", (0, -2.2, CANAL_Z), (size, 0.05, CANAL_W), c("water"))
    place.flat("North Quay Wall", (0, -1.7, north_edge - 0.4), (size, 3.4, 0.8), c("stone"), collider=True)
    place.flat("South Quay Wall", (0, -1.7, south_edge + 0.4), (size, 3.4, 0.8), c("stone"), collider=True)
    for x in BRIDGES:
        place.add("Water/Bridge", (x, -3.4, CANAL_Z), 0, scale=(0.75, 1, CANAL_W / 30 + 0.1))
        place.feature(f"bridge {x}", (x, CANAL_Z))
    for k, x in enumerate(range(-360, 361, 40)):
        if all(abs(x - b) > 12 for b in BRIDGES):
            place.add("Props/Street Lamp", (x, north_edge + 1.2), 180)
    place.feature("canal", (0, CANAL_Z))
    return north


def viaduct(place):
    size = SPAN * PITCH * 2 + PITCH
    place.flat("Viaduct Deck", (VIADUCT_X, 8.2, 0), (10, 0.8, size), c("concrete_dark"), collider=True)
    place.flat("Viaduct Rail West", (VIADUCT_X - 4.8, 9.1, 0), (0.4, 1.0, size), c("concrete"))
    place.flat("Viaduct Rail East", (VIADUCT_X + 4.8, 9.1, 0), (0.4, 1.0, size), c("concrete"))
    place.flat("Track", (VIADUCT_X, 8.66, 0), (3, 0.12, size), c("metal_dark"))
    for z in range(-SPAN * PITCH, SPAN * PITCH + 1, 24):
        if abs(z - CANAL_Z) < 8:
            continue
        place.flat(f"Viaduct Pier {z}", (VIADUCT_X, 4, z), (3, 8, 3), c("concrete"), collider=True)
    for k, z in enumerate((40, 54, 68, 82)):
        place.add("Vehicles/Rail Wagon", (VIADUCT_X, 8.6, z), 0)
    place.feature("viaduct", (VIADUCT_X, 0))


def streets(place):
    """The roads between the lots (and round the district's edge), then their centre lines. A road
    along z stops at the canal's quays; the bridges carry it over."""
    size = SPAN * PITCH * 2 + PITCH
    north_edge, south_edge = CANAL_Z + CANAL_W / 2, CANAL_Z - CANAL_W / 2
    end = size / 2 + ROAD / 2
    for k in range(-SPAN - 1, SPAN + 1):
        at = k * PITCH + PITCH / 2
        place.flat(f"Street {k} North", (at, -0.04, (end + north_edge) / 2), (ROAD, 0.1, end - north_edge), c("asphalt"), collider=True)
        place.flat(f"Street {k} South", (at, -0.04, (south_edge - end) / 2), (ROAD, 0.1, south_edge + end), c("asphalt"), collider=True)
        if at != CANAL_Z:
            place.flat(f"Cross Street {k}", (0, -0.04, at), (2 * end, 0.1, ROAD), c("asphalt"), collider=True)
    for k in range(-SPAN, SPAN + 1):
        place.flat(f"Street {k} Line", (k * PITCH + PITCH / 2, 0.02, 0), (0.2, 0.02, size), c("white"))
    for k in range(-SPAN, SPAN + 1):
        if k * PITCH + PITCH / 2 == CANAL_Z:
            continue
        place.flat(f"Cross Street {k} Line", (0, 0.02, k * PITCH + PITCH / 2), (size, 0.02, 0.2), c("white"))


def build():
    place = Place("City", "Map 1")
    canal(place)
    viaduct(place)
    streets(place)
    specials = special_blocks()
    for i in range(-SPAN, SPAN + 1):
        for j in range(-SPAN, SPAN + 1):
            rng = random.Random(i * 1000 + j)
            cx, cz = i * PITCH, j * PITCH
            kind = specials.get((i, j))
            if i * PITCH == VIADUCT_X + PITCH / 2 or abs(cx - VIADUCT_X) < 40:
                pass
            if kind != "square" and kind != "park":
                place.flat(f"Lot {i} {j}", (cx, 0.07, cz), (LOT, 0.14, LOT), c("pavement"), collider=True)
            if kind == "square":
                square(place, i, j)
            elif kind == "church":
                church_block(place, rng, i, j)
            elif kind == "park":
                park(place, rng, i, j)
            elif kind == "car park":
                car_park(place, rng, i, j)
            elif kind == "petrol":
                petrol(place, rng, i, j)
            elif kind == "bus station":
                bus_station(place, rng, i, j)
            elif kind == "market":
                market(place, rng, i, j)
            else:
                perimeter_block(place, rng, i, j, MIXES[building_mix(i, j)])
            if kind not in ("square", "park"):
                street_life(place, rng, i, j)
    # The boulevard north from the square: trees down both kerbs.
    for z in range(40, SPAN * PITCH, 16):
        for x in (PITCH / 2 - 7.5, PITCH / 2 + 7.5):
            place.add("Trees/Broadleaf", (x, z), z * 7)
    return place
