"""Story three's place: a hillside above a valley town. The slope climbs north in terraces held by
stone walls; villas and houses stand on them among olives and cypresses, a road climbs past a
small railway halt, and at the top a walled compound with watchtowers, barracks, a villa and a
radio mast looks down on everything.

Map coordinates: x east, z north, metres; terrace k spans z = 70 k .. 70 (k + 1) at height 7 k."""

import random

from authoring import kit
from authoring.kit import c
from authoring.place import Place

WIDTH = 1000
STEP_Z, STEP_Y = 70, 7.0
TERRACES = 7  # 0..6; the compound stands on the top one


def terrace_y(z):
    k = max(0, min(TERRACES - 1, int(z // STEP_Z))) if z >= 0 else 0
    return k * STEP_Y


def ground(place):
    place.flat("Valley Floor", (0, -0.5, -200), (WIDTH, 1, 400), c("dry_grass"), collider=True)
    for k in range(TERRACES):
        top = k * STEP_Y
        z0 = k * STEP_Z
        depth = STEP_Z if k < TERRACES - 1 else 260
        place.flat(f"Terrace {k}", (0, top / 2 - 0.5, z0 + depth / 2), (WIDTH, top + 1, depth), c("dry_grass" if k % 2 else "grass"),
                   collider=True)
        if k:
            place.flat(f"Terrace Wall {k}", (0, top / 2 - 0.4, z0 + 0.6), (WIDTH, top + 0.8, 1.4), c("stone"), collider=True)
    # The road: up the valley, then along each terrace and up a ramp at alternating ends.
    place.flat("Valley Road", (0, 0.03, -120), (9, 0.06, 240), c("asphalt"))
    for k in range(TERRACES):
        top = k * STEP_Y
        place.flat(f"Terrace Road {k}", (0, top + 0.03, k * STEP_Z + 12), (WIDTH * 0.7, 0.06, 8), c("asphalt"))


def town(place, rng):
    """The valley town below the first terrace: houses round a little square."""
    houses = ["Hillside/House White", "Hillside/House Ochre", "Hillside/House Stone"]
    place.flat("Town Square", (0, 0.06, -70), (40, 0.12, 30), c("stone"))
    place.add("Props/Fountain", (0, -70), 0)
    place.feature("town square", (0, -70))
    for row, z in enumerate((-30, -110, -150, -190)):
        x = -300
        while x < 300:
            if abs(x) < 26 and row < 2:
                x += 30
                continue
            place.add(rng.choice(houses), (x, z + rng.uniform(-3, 3)), 0 if row % 2 else 180)
            x += rng.uniform(11, 18)
    for k in range(40):
        x, z = rng.uniform(-450, 450), rng.uniform(-290, -40)
        if abs(x) < 320:
            continue
        place.add(rng.choice(["Trees/Olive", "Trees/Olive", "Trees/Cypress"]), (x, z), rng.uniform(0, 360))
    place.add("Props/Market Stall Red", (-12, -78), 0)
    place.add("Props/Market Stall Yellow", (12, -78), 0)


def slopes(place, rng):
    """Villas and houses on the terraces, olives between, cypresses along the roads."""
    for k in range(0, TERRACES - 1):
        top = k * STEP_Y
        z0 = k * STEP_Z
        x = -420 + rng.uniform(0, 30)
        while x < 420:
            r = rng.random()
            if r < 0.3:
                place.add(rng.choice(["Hillside/Villa White", "Hillside/Villa Ochre"]), (x, top, z0 + 40 + rng.uniform(-4, 6)), 180)
                x += 30
            elif r < 0.55:
                place.add(rng.choice(["Hillside/House White", "Hillside/House Ochre", "Hillside/House Stone"]), (x, top, z0 + 35), 180)
                x += 16
            else:
                for t in range(3):
                    place.add("Trees/Olive", (x + rng.uniform(-6, 6), top, z0 + 30 + rng.uniform(0, 30)), rng.uniform(0, 360))
                x += 20
        for x in range(-330, 331, 22):
            if rng.random() < 0.6:
                place.add("Trees/Cypress", (x, top, z0 + 18), 0)
    place.feature("villas", (0, 2 * STEP_Z + 40))


def railway_halt(place, rng):
    """A single-track railway along the second terrace with a small halt."""
    top, z = 2 * STEP_Y, 2 * STEP_Z + 60
    place.flat("Railway", (0, top + 0.08, z), (WIDTH, 0.16, 3), c("metal_dark"))
    place.flat("Platform", (-120, top + 0.5, z - 4), (60, 1.0, 4), c("concrete"), collider=True)
    place.add("Harbour/Shed Green", (-120, top, z - 12), 180, name="Station House")
    place.add("Props/Bus Shelter", (-130, top + 1.0, z - 4.5), 0, name="Platform Shelter")
    place.add("Props/Bench", (-110, top + 1.0, z - 5), 0, name="Platform Bench")
    for k in range(3):
        place.add("Vehicles/Rail Wagon", (120 + k * 15, top + 0.1, z), 90)
    place.feature("halt", (-120, z - 4))


def compound(place, rng):
    """The walled compound on the top terrace."""
    top = (TERRACES - 1) * STEP_Y
    z0 = (TERRACES - 1) * STEP_Z + 40
    cx, w, d = 0, 160, 120
    for k in range(8):
        x = cx - w / 2 + 10 + k * 20
        place.add("Hillside/Compound Wall", (x, top, z0), 0)
        place.add("Hillside/Compound Wall", (x, top, z0 + d), 0)
    for k in range(6):
        z = z0 + 10 + k * 20
        place.add("Hillside/Compound Wall", (cx - w / 2, top, z), 90)
        place.add("Hillside/Compound Wall", (cx + w / 2, top, z), 90)
    for x, z in ((cx - w / 2, z0), (cx + w / 2, z0), (cx - w / 2, z0 + d), (cx + w / 2, z0 + d)):
        place.add("Hillside/Watchtower", (x, top, z), 0)
    place.feature("compound gate", (cx, z0))
    place.add("Hillside/Villa White", (cx, top, z0 + 70), 180, name="Residence")
    place.feature("residence", (cx, z0 + 70))
    for k, x in enumerate((-55, -30)):
        place.add("Harbour/Shed Green", (x, top, z0 + 28), 0, name="Barracks")
    place.add("Hillside/Radio Mast", (50, top, z0 + 30), 0)
    place.feature("radio mast", (50, z0 + 30))
    place.add("Hillside/Water Tower", (60, top, z0 + 95), 0)
    place.add("Vehicles/Jeep", (20, top, z0 + 20), 30)
    place.add("Vehicles/Truck", (-10, top, z0 + 45), 90)
    place.flat("Helipad", (-45, top + 0.05, z0 + 85), (18, 0.1, 18), c("concrete"))
    place.feature("helipad", (-45, z0 + 85))
    for k in range(10):
        place.add("Trees/Pine", (rng.uniform(-400, 400), top, z0 + 140 + rng.uniform(0, 80)), 0)


def build():
    place = Place("Hillside", "Map 3")
    rng = random.Random(3)
    ground(place)
    town(place, rng)
    slopes(place, rng)
    railway_halt(place, rng)
    compound(place, rng)
    return place
