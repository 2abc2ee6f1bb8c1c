"""Story two's place: an industrial harbour. The sea lies to the north of the quay line (z = 0);
along it, from west to east, a beach, a row of warehouses, the fishing basin with its finger
piers, the harbour office, and the container terminal with its gantry cranes and a cargo ship at
the berth. Inland: the fuel tank farm, the rail yard, the port gate under the elevated highway,
and a strip of sheds and walk-ups beyond it. A breakwater with a lighthouse closes the basin.

Map coordinates: x east, z north, metres."""

import random

from authoring.kit import c
from authoring.place import Place

SIZE = 1100
QUAY_Y = 0.0
SEA_Y = -2.4
HIGHWAY_Z = -330
HIGHWAY_Y = 10.0
CONTAINERS = ["Red", "Blue", "Green", "Orange", "Grey", "White"]


def sea_and_land(place):
    place.flat("Land", (0, -0.5, -SIZE / 4), (SIZE, 1, SIZE / 2), c("concrete_dark"), collider=True)
    place.flat("Sea Bed", (0, -8, SIZE / 4), (SIZE, 1, SIZE / 2), c("earth"), collider=True)
    place.flat("Sea", (0, SEA_Y, SIZE / 4), (SIZE, 0.05, SIZE / 2), c("water"))
    place.flat("Quay Face", (0, -4, 0.4), (SIZE, 8, 0.8), c("concrete"), collider=True)
    place.flat("Quay Edge", (0, 0.02, -0.6), (SIZE, 0.04, 0.5), c("yellow"))
    place.flat("Beach", (-450, -1.2, 30), (200, 1, 70), c("sand_beach"), collider=True)
    # The breakwater: a mole out to the lighthouse.
    place.flat("Breakwater", (260, -1.0, 300), (420, 5, 12), c("concrete"), collider=True)
    place.flat("Breakwater Top", (260, 1.52, 300), (420, 0.05, 6), c("pavement"))
    place.add("Harbour/Lighthouse", (470, 1.5, 300), 0)
    place.feature("lighthouse", (470, 300))
    place.feature("breakwater", (260, 300))
    for k, x in enumerate(range(80, 440, 60)):
        place.add("Props/Street Lamp", (x, 1.5, 296), 0)


def quay_life(place, rng, x0, x1):
    for x in range(int(x0), int(x1), 16):
        place.add("Props/Bollard", (x + 0.5, -1.2), 0)


def warehouses(place, rng):
    for k, x in enumerate(range(-400, -150, 48)):
        place.add(f"Harbour/Warehouse {rng.choice(['Rust', 'Blue', 'Grey'])}", (x, -30), 0)
        place.add("Props/Floodlight", (x + 22, -12), 0)
        for j in range(rng.randint(1, 3)):
            place.add(rng.choice(["Cover/Crate Stack", "Cover/Pallets", "Cover/Barrel Blue"]), (x + rng.uniform(-16, 16), -10 + rng.uniform(-3, 3)),
                      rng.uniform(0, 360))
    place.feature("warehouses", (-280, -30))
    quay_life(place, rng, -400, -150)
    for x in range(-400, -150, 40):
        place.add(rng.choice(["Harbour/Shed Rust", "Harbour/Shed Green", "City/Walkup 3 Grey"]), (x + 10, -70), 180)


def basin(place, rng):
    """The fishing basin: finger piers with boats, the fish market on the quay."""
    for k, x in enumerate((-120, -70, -20, 30)):
        place.add("Water/Pier", (x, -3, 17), 0)
        place.add("Water/Pier", (x, -3, 47), 0)
        boats = ["Harbour/Tug", "Vehicles/Speedboat", "Vehicles/Speedboat"]
        for side in (-1, 1):
            if rng.random() < 0.7:
                b = rng.choice(boats)
                place.add(b, (x + side * (7 if b == "Harbour/Tug" else 5), SEA_Y, 20 + rng.uniform(0, 30)), rng.choice((0, 180)))
    place.feature("basin", (-45, 30))
    place.add("Harbour/Shed Green", (-95, -14), 0, name="Fish Market")
    place.add("Harbour/Shed Green", (-45, -14), 0, name="Fish Market")
    place.feature("fish market", (-70, -14))
    for k in range(6):
        place.add("Props/Market Stall Blue", (-110 + k * 14, -4), 0)
    place.add("Harbour/Office", (10, -22), 0)
    place.feature("harbour office", (10, -22))
    place.add("Props/Floodlight", (-5, -6), 0)
    quay_life(place, rng, -150, 80)


def terminal(place, rng):
    """The container terminal: stacks in rows behind the quay, gantry cranes at the edge, a ship."""
    for k, x in enumerate(range(110, 420, 62)):
        place.add("Harbour/Gantry Crane", (x, 0, -4), 0)
    place.feature("cranes", (110, -4))
    for row in range(6):
        z = -40 - row * 18
        for col in range(18):
            x = 100 + col * 3.2 + (col // 6) * 14
            if rng.random() < 0.12:
                continue
            levels = rng.choice((1, 2, 2, 3, 3))
            for h in range(levels):
                place.add(f"Harbour/Container {rng.choice(CONTAINERS)}", (x, 2.6 * h, z), 0)
        for col in range(12):
            x = 275 + col * 3.2 + (col // 6) * 14
            if rng.random() < 0.15:
                continue
            for h in range(rng.choice((1, 2, 3))):
                place.add(f"Harbour/Container {rng.choice(CONTAINERS)}", (x, 2.6 * h, z), 0)
    place.feature("container stacks", (200, -85))
    place.add("Harbour/Cargo Ship", (250, SEA_Y - 2, 22), 90)
    place.feature("cargo ship", (250, 22))
    quay_life(place, rng, 80, 430)
    for x in range(100, 420, 60):
        place.add("Props/Floodlight", (x, -150), 0)


def tank_farm(place, rng):
    for k, (x, z) in enumerate(((-340, -130), (-310, -165), (-280, -130), (-250, -165), (-220, -130), (-190, -165))):
        place.add("Harbour/Fuel Tank", (x, z), 0)
    place.feature("tank farm", (-265, -148))
    for k, x in enumerate(range(-365, -160, 10)):
        place.add("Cover/Fence", (x + 5, -105), 0)
    place.add("Harbour/Shed Rust", (-160, -140), 90, name="Pump House")


def rail_yard(place, rng):
    for t, z in enumerate((-200, -212, -224, -236)):
        place.flat(f"Track {t}", (20, 0.06, z), (420, 0.12, 2.6), c("metal_dark"))
        x = -160 + rng.uniform(0, 60)
        while x < 220:
            if rng.random() < 0.65:
                place.add("Vehicles/Rail Wagon", (x, 0, z), 90)
            x += 15
    place.feature("rail yard", (20, -218))
    place.add("Harbour/Shed Rust", (250, -218), 90, name="Engine Shed")


def gate_and_highway(place, rng):
    place.flat("Highway Deck", (0, HIGHWAY_Y, HIGHWAY_Z), (SIZE, 0.8, 16), c("concrete_dark"), collider=True)
    place.flat("Highway Road", (0, HIGHWAY_Y + 0.42, HIGHWAY_Z), (SIZE, 0.05, 14), c("asphalt"))
    place.flat("Highway Rail N", (0, HIGHWAY_Y + 1.0, HIGHWAY_Z + 7.8), (SIZE, 1.2, 0.4), c("concrete"))
    place.flat("Highway Rail S", (0, HIGHWAY_Y + 1.0, HIGHWAY_Z - 7.8), (SIZE, 1.2, 0.4), c("concrete"))
    for x in range(-520, 521, 30):
        place.flat(f"Highway Pier {x}", (x, HIGHWAY_Y / 2, HIGHWAY_Z), (3, HIGHWAY_Y, 3), c("concrete"), collider=True)
    place.feature("highway", (0, HIGHWAY_Z))
    cars = ["Vehicles/Car Red", "Vehicles/Car White", "Vehicles/Van", "Vehicles/Truck", "Vehicles/Car Black"]
    for k in range(14):
        place.add(rng.choice(cars), (rng.uniform(-500, 500), HIGHWAY_Y + 0.45, HIGHWAY_Z + rng.choice((-3.5, 3.5))), 90)
    place.add("City/Gatehouse", (0, -290), 0, name="Port Gatehouse")
    place.add("Cover/Barrier", (8, -292), 0)
    place.add("Cover/Barrier", (-8, -292), 0)
    place.feature("port gate", (0, -290))
    place.flat("Port Road", (0, 0.03, -160), (14, 0.06, 300), c("asphalt"))
    place.flat("Quay Road", (0, 0.03, -8), (SIZE, 0.06, 10), c("asphalt"))
    # Beyond the highway, the edge of town.
    mix = ["City/Walkup 4 Grey", "City/Row 3 Brick", "Harbour/Shed Rust", "City/Walkup 3 Sand", "City/Tenement 6 Brick",
           "City/Shops Blue", "Harbour/Warehouse Grey"]
    x = -500
    while x < 500:
        path = rng.choice(mix)
        from authoring import kit
        w = kit.get(path).size[0]
        place.add(path, (x + w / 2, HIGHWAY_Z - 40 - rng.uniform(0, 6)), 0)
        x += w + rng.uniform(3, 12)
    x = -500
    while x < 500:
        path = rng.choice(mix)
        from authoring import kit
        w = kit.get(path).size[0]
        place.add(path, (x + w / 2, HIGHWAY_Z - 90 - rng.uniform(0, 6)), 180)
        x += w + rng.uniform(3, 12)


def yard_fill(place, rng):
    """Trucks, pallets and light poles between the big pieces."""
    for k in range(30):
        x, z = rng.uniform(-380, 400), rng.uniform(-280, -40)
        if -370 < x < -160 and -180 < z < -100:
            continue
        if 80 < x < 430 and -150 < z < -30:
            continue
        if -180 < z < -190:
            continue
        place.add(rng.choice(["Vehicles/Truck", "Cover/Pallets", "Cover/Crate Stack", "Props/Floodlight", "Vehicles/Van"]), (x, z),
                  rng.choice((0, 90, 180, 270)))


def build():
    place = Place("Harbour", "Map 2")
    rng = random.Random(2)
    sea_and_land(place)
    warehouses(place, rng)
    basin(place, rng)
    terminal(place, rng)
    tank_farm(place, rng)
    rail_yard(place, rng)
    gate_and_highway(place, rng)
    yard_fill(place, rng)
    return place
