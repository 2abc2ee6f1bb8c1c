"""Story one: the gangs of the city district, 25 levels.

Each level: where it stands (`site`, the map point its action centres on, and `heading`, the way
the player looks), the player's vantage, the sky, the people, the script and the texts."""

import math

from authoring.cast import Group, Standing, civilian, enemy, gunman, path_object, patrol, rocketeer, runner, walker, wanderer
from authoring.doc import call, instance, ref, shape
from authoring.kit import c
from authoring.level import CutScene, Level, SetPiece, Vantage, fail_entry, piece_at, rule
from authoring.scripted import SpinningCar, health_bars, trigger

LEVEL_1 = Level(1, "Take out the gunman guarding the warehouse gate.",
                "He stands watch on the gatehouse roof. Hold your breath to steady the scope, then aim for the head.", 150,
                site=(30, -173.5), heading=0, sky="morning",
                vantage=Vantage([(0, 3), (-8, 5)], piece="City/Depot", origin=(-2, -63)),
                cast=[Standing("gunman", "Gunman", "Characters/Enemy", (2, 8.3, 62)),
                      walker("passerby", "Passer-by", [(-4, 0, 48), (-4, 0, 110)], speed=1, run=5, loop="None")],
                sets=[piece_at("City/Gatehouse", 2, 63.5, 180), piece_at("Cover/Barrier", 8, 63.5), piece_at("Cover/Barrier", 11.2, 63.5)])


def level_2():
    # A gunman holds a woman at the church door across the square; the player is on a roof on
    # the square's south side, close. The opening shot glides in over the square.
    return Level(2, "A gunman holds a woman hostage at the church door. Shoot him before he panics.",
                 "She is right beside him: if she is hit, he gets away. One clean shot.", 160,
                 site=(0, 36), heading=0, sky="morning",
                 vantage=Vantage([(0, 2), (-7, 3)], piece="City/Row 5 Brick", origin=(4.6, -84.3)),
                 cast=[Standing("captor", "Captor", "Characters/Captor", (0.6, 0.16, 0), yaw=195),
                       Standing("hostage", "Hostage", "Characters/Hostage", (-0.3, 0.16, 0.5), yaw=170, role="hostage"),
                       walker("passerby", "Passer-by", [(-24, 0.16, -22), (22, 0.16, -30)], speed=1.0)],
                 script=rule("LevelOne", enemy=dm("captor"), hostage=dm("hostage")),
                 cut=CutScene([(-40, 26, -72), (-14, 10, -28)], (0, 1.5, 0), length=6.0, must_watch=True))


def balcony(x, y, z):
    """A first-floor balcony on a front facing the player: slab, railing and the door behind."""
    return SetPiece([shape("Balcony", (x, y - 0.1, z), (3.2, 0.2, 1.6), c("concrete"), collider=True),
                     shape("Balcony Rail", (x, y + 0.5, z - 0.75), (3.2, 1.0, 0.06), c("metal_dark")),
                     shape("Balcony Door", (x, y + 1.1, z + 0.82), (1.1, 2.2, 0.1), c("door"))])


def level_4():
    # A lookout on a balcony over the boulevard, among the walkers on the pavement below; the
    # player looks down from an office roof across the street.
    return Level(4, "An armed lookout watches the boulevard from a balcony. Silence him.",
                 "Civilians are walking below. Only a head shot silences him: a body shot lets him raise the alarm.", 180,
                 site=(23.5, 152), heading=270, sky="noon",
                 vantage=Vantage([(0, -4), (4, -6)], piece="City/Office 10 Stone", origin=(-10, -108)),
                 cast=[enemy("lookout", "Lookout", (0, 6.4, 1.2), yaw=180, kind="Characters/Enemy"),
                       walker("walkerOne", "Walker One", [(-30, 0.14, 0.3), (25, 0.14, 0.3)], speed=1.2),
                       walker("walkerTwo", "Walker Two", [(30, 0.14, -17), (-30, 0.14, -17)], speed=1.0),
                       walker("walkerThree", "Walker Three", [(20, 0.14, 0.8), (-22, 0.14, 0.8)], speed=1.4)],
                 script=rule("LevelFour", enemy=dm("lookout"), civilianOne=dm("walkerOne"), civilianTwo=dm("walkerTwo"),
                             civilianThree=dm("walkerThree")),
                 sets=[piece_at("City/Walkup 4 Sand", 0, 7, 180, name="Balcony House"), balcony(0, 6.4, 1.2)])


def level_5():
    # The gang's driver parks on the car park's top deck and walks for the stair house; the
    # player watches from a roof to the west, nearly level with the deck. The car stops short of
    # the stair house and the driver walks from its far side straight away from the player.
    top = 9.6
    car = SpinningCar("car", "Car", [(6, top, -6), (-4, top, -6), (-11.5, top, -5)])
    way = [(-15.3, top, -3), (-16.9, top, 9.6)]
    driver = Group("driver", [path_object("driverPath", "Driver Path", way),
                              instance("Characters/Runner", "Driver", way[0], 0, oid="driver", active=False, overrides={"mover": {
                                  "pathContainer": ref("driverPath"), "speed": 0.9,
                                  "pathEnd": [call(ref("ParkingSpot", "LevelSix"), "LevelFail")]}})], way, role="enemy")
    spot = trigger("ParkingSpot", "Parking Spot", (-11.5, top + 1, -5), (3, 2, 3), {"type": "LevelSix", "fields": {
        "enemy": dm("driver"), "enemyCar": ref(car.mover), "tyres": [ref(w, "TyreRotation") for w in car.wheels()]}})
    return Level(5, "The gang's driver is parking on the car park's top deck. Stop him before he leaves.",
                 "He gets out once the car is parked. Shoot before he reaches the stairs, or he is gone.", 190,
                 site=(128, -64), heading=90, sky="overcast",
                 vantage=Vantage([(0, 1), (-5, 2)], piece="City/Row 5 Grey", origin=(0, -124), yaw=0),
                 cast=[driver, car], target=driver, extra=[spot],
                 sets=[piece_at("City/Car Park", 0, 0, -90, name="Car Park"),
                       SetPiece([shape("Stair Door", (-17, top + 1.1, 9.94), (1.2, 2.2, 0.1), c("door"))])])


def along(points, step=8.0):
    """`points` with more in between, every `step` metres: the place keeps a vehicle's whole way
    clear, not only its ends."""
    out = []
    for u, v in zip(points, points[1:]):
        n = max(1, int(math.dist(u, v) / step))
        out += [tuple(u[i] + (v[i] - u[i]) * k / n for i in range(3)) for k in range(n)]
    return out + [points[-1]]


def level_6():
    # Three thugs shake down the kiosk on the square's east side while their car comes down the
    # boulevard to pick them up; the player is on a tenement roof north of the church.
    way = [(-8.5, 0, -84), (-8.5, 0, -43), (-8.5, 0.16, -41), (-8.5, 0.16, -6)]
    owner = civilian("shopOwner", "Shop Owner", (0, 0.16, -1.9), yaw=180)
    thugs = [enemy(f"thug{i}", f"Thug {i + 1}", spot, face=(0, 0.16, -1.9))
             for i, spot in enumerate(((-1.6, 0.16, -4.2), (1.0, 0.16, -3.4), (3.2, 0.16, -4.6)))]
    car = Group("thugCar", [path_object("thugCarPath", "Thug Car Path", way), instance(
        "Vehicles/Driven Car", "Thug Car", way[0], 180, oid="thugCar", overrides={"mover": {
            "pathContainer": ref("thugCarPath"),
            "pathEnd": [call(ref("thugCar", "TyreRotate"), "Move", False),
                        {"target": ref("thugCar", "LookAt"), "operation": "SetLookObject", "arg": {"object": ref("shopOwner")}}]}})],
        along(way))
    # Behind the third thug and off the line to him: shot, its blast takes him with it.
    bottle = Group("gasBottle", [instance("Props/Gas Bottle", "Gas Bottle", (4.4, 0.16, -3.5), oid="gasBottle")],
                   [(4.4, 0.16, -3.5)])
    return Level(6, "Three thugs are shaking down the kiosk on the square. Take them out.",
                 "Do not hit the shop owner. Their car is coming down the boulevard; a gas bottle stands by the kiosk.", 200,
                 site=(22, -4), heading=180, sky="afternoon",
                 vantage=Vantage([(0, -2), (-5, -4)], piece="City/Tenement 8 Stucco", origin=(-23, -126)),
                 cast=thugs + [owner, car, bottle],
                 script=rule("LevelEleven", enemy1=dm("thug0"), enemy2=dm("thug1"), enemy3=dm("thug2")),
                 sets=[piece_at("Props/Kiosk", 0, 0, 180, y=0.16)])


def level_7():
    # The courier walks the far promenade of the canal, crosses the bridge and makes for the tram
    # stop on the near bank; the player looks along the canal from a roof on the near side.
    way = [(6.3, 0.14, -37), (8.5, 0.14, -27), (8.0, 0.14, -3), (-8.5, 0.05, -2), (-9.5, 0.14, 4.5)]
    courier = runner("courier", "Courier", way, speed=1.3, stopped_until=None)
    shoppers = [walker("shopperOne", "Shopper One", [(-13, 0.14, -30), (-13, 0.14, 20)], speed=1.1),
                walker("shopperTwo", "Shopper Two", [(9.8, 0.14, 24), (9.8, 0.14, -18)], speed=1.3)]
    stop = trigger("tramStop", "Tram Stop", (-9.5, 1.1, 5), (3, 2, 3), {"type": "LevelFive", "fields": {
        "enemy": dm("courier"), "civialianOne": dm("shopperOne"), "civialianTwo": dm("shopperTwo")}})
    return Level(7, "A courier is carrying stolen documents along the canal. Intercept him.",
                 "He crosses the bridge for the tram stop on this bank. Stop him before he gets there.", 220,
                 site=(160, -96), heading=90, sky="haze",
                 vantage=Vantage([(-3, 0), (-1, 4)], piece="City/Walkup 4 Grey", origin=(-16, -140), yaw=90),
                 cast=[courier] + shoppers, extra=[stop],
                 sets=[piece_at("Props/Bus Shelter", -11, 6.8, 180, y=0.14, name="Tram Shelter")])


def level_8():
    # Two shooters on the pharmacy roof across the park pin down two officers behind their cars;
    # the second shooter takes his partner's place when the first falls. The player is high on an
    # office roof north-east of the park, at dusk.
    top = 6.9
    second = runner("gunmanTwo", "Gunman Two", [(3.5, top, 0), (-2, top, -4.2)], speed=2.5, template="Characters/Thug",
                    stopped_until="AfterEnemyDies")
    officers = [Standing(f"officer{n}", f"Officer {n}", "Characters/Officer", spot, face=(-2, top, -4.2),
                         overrides={"shoot": {"myHealth": ref(f"officer{n}Bar")}})
                for n, spot in (("One", (-5, 0, -20)), ("Two", (5.5, 0, -21)))]
    return Level(8, "Police are pinned down by two shooters on the pharmacy roof. Clear the roof for them.",
                 "The officers cannot hold for long, and the second shooter takes his partner's place.", 240,
                 site=(-175, 5), heading=270, sky="dusk",
                 vantage=Vantage([(-4, -4), (0, -6)], piece="City/Office 14 Glass", origin=(60, -128)),
                 cast=[Standing("gunmanOne", "Gunman One", "Characters/Thug", (-2, top, -4.2), face=(0, 0, -20)), second] + officers,
                 script=rule("LevelEight", enemy1=dm("gunmanOne"), enemy2=dm("gunmanTwo"), police1=dm("officerOne"),
                             police2=dm("officerTwo"), police1Slider=ref("officerOneBar"), police2Slider=ref("officerTwoBar")),
                 extra=[health_bars([("officerOneBar", "Officer One"), ("officerTwoBar", "Officer Two")])],
                 sets=[piece_at("City/Shops Green", 0, 0, 180, name="Pharmacy"), piece_at("Vehicles/Police Car", -5, -16.5, 80),
                       piece_at("Vehicles/Police Car", 5.5, -17, 100)])


def level_3():
    # Smugglers land crates from a boat on the canal quay; the player watches from a roof across
    # the water. Two shoot back (one with a launcher) and the second runs when the first falls.
    return Level(3, "Armed smugglers are unloading crates on the canal quay. Eliminate all three before they take you down.",
                 "They shoot back. The lookout by the lamps fires rockets, and the second smuggler runs when the first falls.",
                 170, site=(-40, -84), heading=0, sky="afternoon", fight=True,
                 vantage=Vantage([(0, 0), (-6, 2)], piece="City/Row 4 Grey", origin=(0, -150)),
                 cast=[gunman("smuggler", "Smuggler", (-3, 0.14, 1), face=(0, 12, -150)),
                       patrol("smugglerTwo", "Smuggler Two", [(3, 0.14, 2), (9, 0.14, 6), (3, 0.14, 10)], speed=1.4, alert_speed=4.5),
                       rocketeer("lookout", "Lookout", (8, 0.14, 9), face=(0, 12, -150)),
                       walker("worker", "Dock Worker", [(12, 0.14, 1), (40, 0.14, 2)], speed=1.0, run=5.0, loop="None")],
                 sets=[piece_at("Vehicles/Speedboat", 0, -8, 90, y=-2.2, name="Smugglers' Boat"), piece_at("Cover/Crate Stack", -1, 3, 10),
                       piece_at("Cover/Crate", 2, 1.5, 30), piece_at("Vehicles/Van", -8, 8, 80, name="Smugglers' Van")])


def dm(oid):
    return ref(oid, "DamageManager")


def level_9():
    # The bomb maker works at a trestle table in front of his lock-up, a guard pacing the kerb.
    return Level(9, "The bomb maker is checking his work outside the lock-up garages. End it now.",
                 "He stands still when he bends over the table. Take that moment; his guard paces the kerb.", 260,
                 site=(96, 20), heading=0, sky="afternoon",
                 vantage=Vantage([(0, 0), (-4, 2)], piece="City/Walkup 5 Brick", origin=(0, -150)),
                 cast=[enemy("bomber", "Bomb Maker", (0.5, 0, 2), face=(0, 0, 4), kind="Characters/Sentry"),
                       patrol("guard", "Guard", [(-4, 0, -2), (5, 0, -3)], speed=0.9),
                       walker("dogWalker", "Dog Walker", [(-5, 0, -14), (-5, 0, 30)], speed=1.0)],
                 sets=[piece_at("Harbour/Shed Rust", 0, 9, 180, name="Lock-up"), piece_at("Cover/Crate", 0.5, 3.2, 0, name="Table"),
                       piece_at("Vehicles/Van", 6, 3, 10)])


def level_10():
    # Three men hold the petrol station; at the first shot the last runs behind the pumps.
    hider = runner("hider", "Pump Man", [(6, 0, 0), (9, 0, 4), (12, 0, 6)], speed=1.0, run_speed=4.0)
    return Level(10, "Enemies have taken the petrol station. Neutralise every one of them.",
                 "Watch the pumps: at the first shot the last one runs to hide behind them.", 280,
                 site=(-182, 50), heading=0, sky="noon",
                 vantage=Vantage([(0, 0), (4, 1)], piece="City/Walkup 4 Grey", origin=(0, -160)),
                 cast=[enemy("forecourt", "Forecourt Guard", (-3, 0, -1), face=(0, 0, -160)),
                       patrol("shopGuard", "Shop Guard", [(-6, 0, 3), (2, 0, 3)], speed=1.0), hider])


def level_11():
    # A rifleman on a tenement roof covers the canal bridge from across the water, in fog.
    return Level(11, "A sniper is covering the bridge. Find him and take him out first.",
                 "He shoots back, and the fog hides him until he fires. Look along the roof edges.", 300,
                 site=(32, -118), heading=180, sky="fog", fight=True,
                 vantage=Vantage([(0, 0), (-3, 3)], piece="City/Office 10 Glass", origin=(0, -190)),
                 cast=[rocketeer("sniper", "Roof Sniper", (3, 24.9, 3), face=(0, 36, -190), every=8),
                       enemy("spotter", "Spotter", (-4, 24.9, 2), face=(0, 36, -190), kind="Characters/Sentry")],
                 sets=[piece_at("City/Tenement 8 Brick", 0, 6, 180, name="Sniper's Tenement")])


def level_12():
    # Bodyguards walk the park paths; each one's death sends the others running.
    return Level(12, "The gang leader's bodyguards patrol the park. Clear the way.",
                 "Three guards, three shots. When one falls the others hear it and run.", 320,
                 site=(-128, 8), heading=0, sky="overcast",
                 vantage=Vantage([(0, 0), (4, 2)], piece="City/Tenement 6 Stucco", origin=(0, -205)),
                 cast=[patrol("bodyguardOne", "Bodyguard One", [(-10, 0.1, -4), (10, 0.1, -4)], speed=1.1, alert_speed=3.2),
                       patrol("bodyguardTwo", "Bodyguard Two", [(8, 0.1, 6), (-8, 0.1, 8)], speed=1.0, alert_speed=3.2),
                       patrol("bodyguardThree", "Bodyguard Three", [(0, 0.1, -12), (2, 0.1, 12)], speed=1.2, alert_speed=3.2),
                       walker("jogger", "Jogger", [(-14, 0.1, -16), (14, 0.1, -16)], speed=2.5)])


def level_13():
    # Two gunrunners by a van in the warehouse yard; at the first shot both run, one for the van
    # and one for the warehouse door. Either getting there loses the cargo.
    loader = runner("loader", "Loader", [(-2, 0, 0), (-6, 0, 8), (-14, 0, 12)], speed=3.4, stopped_until=None, start=False,
                    on_end=fail_entry("LevelNine"))
    driver = runner("vanDriver", "Van Driver", [(3, 0, 1), (6, 0, 3), (7, 0, 8)], speed=2.4, stopped_until=None, start=False,
                    on_end=fail_entry("LevelNine"))
    return Level(13, "A van full of weapons is about to leave the warehouses. Stop both men.",
                 "At the first shot both run, the driver for the van and the loader for the door. Take the driver first.", 340,
                 site=(96, -160), heading=180, sky="dusk",
                 vantage=Vantage([(0, 0), (-4, 3)], piece="City/Row 5 Grey", origin=(0, -220)),
                 cast=[driver, loader],
                 target=driver,
                 script=rule("LevelNine", enemy1=dm("vanDriver"), enemy2=dm("loader"), enemy1Spline=ref(driver.mover),
                             enemy2Spline=ref(loader.mover)),
                 sets=[piece_at("Vehicles/Van", 8, 10, 0, name="Weapons Van"), piece_at("Cover/Crate Stack", -1, 3, 10),
                       piece_at("Cover/Pallets", 2, 4)])


def level_14():
    # A gunman on a shop roof fires on the police line at night; the officer's bar drains.
    return Level(14, "A gunman is firing on the police line. Protect the officer.",
                 "The officer fires back and every exchange costs him. Be quick, and do not hit him.", 360,
                 site=(-32, 30), heading=0, sky="night",
                 vantage=Vantage([(0, 0), (3, 2)], piece="City/Tenement 8 Stucco", origin=(0, -225)),
                 cast=[enemy("roofGunman", "Roof Gunman", (2, 6.9, 6), face=(0, 0, -8), kind="Characters/Thug"),
                       Standing("officer", "Officer", "Characters/Officer", (-2, 0, -8), yaw=10,
                                overrides={"shoot": {"myHealth": {"ref": "officerBar"}}})],
                 script=rule("LevelTwoA", enemy1=dm("roofGunman"), police1=dm("officer"), police1Slider=ref("officerBar")),
                 extra=[health_bars([("officerBar", "Officer")])],
                 sets=[piece_at("City/Shops Red", 2, 12, 180, name="Roof Shop"), piece_at("Vehicles/Police Car", -2, -5, 70)])


def level_15():
    # The dealer and his buyer meet on an office roof; at the first shot the buyer runs for the
    # stair house.
    buyer = runner("buyer", "Buyer", [(2, 36.1, -5), (7, 36.1, -5.5), (9, 36.1, -4)], speed=1.0, run_speed=3.8)
    return Level(15, "The arms dealer is meeting a buyer on an office roof. Eliminate both.",
                 "They stand close together. At the first shot the buyer runs for the stairs.", 380,
                 site=(176, 120), heading=0, sky="dusk",
                 vantage=Vantage([(0, 8), (-3, 7)], piece="City/Office 14 Glass", origin=(0, -240)),
                 cast=[enemy("dealer", "Arms Dealer", (0, 36.1, -5), face=(2, 36.1, -5), kind="Characters/Enemy"), buyer],
                 sets=[piece_at("City/Office 10 Stone", 0, 3, 0, name="Meeting Roof")])


def level_16():
    # Guards on the bus station apron hold the prison transport; the convoy is two minutes out.
    return Level(16, "Guards hold the prison transport at the bus station. Free the road before the convoy arrives.",
                 "Four guards along the buses, and two minutes on the clock.", 400,
                 site=(64, -200), heading=180, sky="morning", time=(2, 0),
                 vantage=Vantage([(0, 0), (4, 2)], piece="City/Tenement 8 Brick", origin=(0, -250)),
                 cast=[patrol("guardOne", "Guard One", [(-12, 0.12, -4), (-4, 0.12, -4)], speed=1.1),
                       patrol("guardTwo", "Guard Two", [(12, 0.12, -2), (4, 0.12, -3)], speed=0.9),
                       enemy("guardThree", "Guard Three", (1, 0.12, -6), face=(0, 0, -250)),
                       wanderer("guardFour", "Guard Four", (-6, 0.12, 2), patrol=8)],
                 sets=[piece_at("Vehicles/Bus", 0, 2, 90, name="Prison Bus")])


def level_17():
    # The scout on the car park's top deck signals along the deck edge and ducks back.
    return Level(17, "An enemy scout is signalling from the car park's top deck. Bring him down.",
                 "He steps to the edge only when he signals. Wait for it.", 420,
                 site=(128, -64), heading=0, sky="morning",
                 vantage=Vantage([(0, 0), (3, 2)], piece="City/Tenement 6 Brick", origin=(0, -262)),
                 cast=[patrol("scout", "Scout", [(4, 9.6, -12), (4, 9.6, -19), (-2, 9.6, -19)], speed=0.9)],
                 script=rule("LevelTwo", enemy=dm("scout")),
                 sets=[piece_at("City/Car Park", 0, 0, 0, name="Car Park")])


def level_18():
    # Armed men load a helicopter on the car park roof while their van waits below. At the
    # first shot both make off: the pilot's death grounds the helicopter, the loaders' deaths
    # stop the van.
    heli = runner("heli", "Helicopter", [(-4, 9.6, 2), (-4, 14, 2), (-10, 40, 30), (-30, 70, 90)], speed=2.0,
                  template="Kit/Vehicles/Helicopter", role="prop", on_end=fail_entry("LevelFourteen", "LevelFailed"))
    van = runner("van", "Getaway Van", [(14, 0, -26), (14, 0, 10), (16, 0, 60)], speed=3.5, template="Kit/Vehicles/Van", role="prop",
                 on_end=fail_entry("LevelFourteen", "LevelFailed"))
    return Level(18, "Armed men are loading a helicopter on the car park roof. Stop them before it lifts off.",
                 "Take the pilot first or the helicopter escapes; the two loaders' van leaves at the first shot.", 440,
                 site=(128, -60), heading=0, sky="afternoon",
                 vantage=Vantage([(0, 0), (-3, 3)], piece="City/Office 10 Stone", origin=(0, -270)),
                 cast=[enemy("pilot", "Pilot", (-1.5, 9.6, 1), face=(0, 0, -270)),
                       enemy("loaderOne", "Loader One", (3, 9.6, -4), face=(-4, 9.6, 2)),
                       enemy("loaderTwo", "Loader Two", (-6, 9.6, -6), face=(-4, 9.6, 2)), heli, van],
                 script=rule("LevelFourteen", enemy1=dm("pilot"), enemy3=dm("loaderOne"), enemy4=dm("loaderTwo"),
                             helicopter=ref(heli.mover), bus=ref(van.mover)),
                 sets=[piece_at("City/Car Park", 0, 0, 0, name="Car Park")])


def level_19():
    # The accountant walks out through the market crowd for the far corner.
    accountant = runner("accountant", "Accountant", [(-18, 0.16, -10), (-4, 0.16, -6), (8, 0.16, 2), (22, 0.16, 6)], speed=1.4,
                        stopped_until=None, fail_at_end=True, template="Characters/Enemy")
    return Level(19, "The gang's accountant is escaping through the market. Do not let him reach the far corner.",
                 "The crowd will scatter after your first shot. Stay on him; the flower seller must not be hurt.", 460,
                 site=(-64, -44), heading=0, sky="noon",
                 vantage=Vantage([(0, 0), (-4, 2)], piece="City/Tenement 8 Stucco", origin=(0, -280)),
                 cast=[accountant, civilian("seller", "Flower Seller", (4, 0.16, 4), yaw=200),
                       walker("shopperOne", "Shopper One", [(-12, 0.16, 2), (10, 0.16, 8)], speed=1.0),
                       walker("shopperTwo", "Shopper Two", [(12, 0.16, -8), (-10, 0.16, -10)], speed=1.2)],
                 script=rule("LevelFiveA", enemy=dm("accountant"), civilian=dm("seller")))


def level_20():
    # Snipers on three office roofs at night; they shoot back.
    return Level(20, "Snipers hold the office roofs. Clear every position.",
                 "Three of them, and they shoot back. The lit windows give them away.", 480,
                 site=(176, 160), heading=0, sky="night", fight=True,
                 vantage=Vantage([(0, 8), (3, 7)], piece="City/Office 14 Stone", origin=(0, -290)),
                 cast=[gunman("sniperOne", "Sniper One", (-20, 36.1, -5.5), face=(0, 70, -290)),
                       rocketeer("sniperTwo", "Sniper Two", (4, 50.5, 0.5), face=(0, 70, -290), every=10),
                       gunman("sniperThree", "Sniper Three", (28, 36.1, -7.5), face=(0, 70, -290))],
                 sets=[piece_at("City/Office 10 Stone", -20, 3, 0, name="West Roof"), piece_at("City/Office 14 Glass", 4, 9, 0, name="Middle Roof"),
                       piece_at("City/Office 10 Glass", 28, 1, 0, name="East Roof")])


def level_21():
    # A kidnapper holds a child by the bus shelters: his death frees her, hers frees him.
    return Level(21, "A kidnapper holds a child at the bus station. End the threat.",
                 "He keeps her close. Only a head shot is safe here.", 500,
                 site=(60, -184), heading=180, sky="overcast",
                 vantage=Vantage([(0, 0), (3, 2)], piece="City/Office 14 Stone", origin=(0, -300)),
                 cast=[Standing("kidnapper", "Kidnapper", "Characters/Captor", (0.5, 0.12, 0), yaw=20),
                       Standing("child", "Child", "Characters/Hostage", (-0.4, 0.12, -0.6), yaw=20, role="hostage"),
                       walker("commuter", "Commuter", [(-12, 0.12, 6), (12, 0.12, 6)], speed=1.1)],
                 script=rule("LevelOne", enemy=dm("kidnapper"), hostage=dm("child")))


def level_22():
    # Gunmen guard the fuel tanks of the depot by the viaduct; a bullet in a tank ends it all.
    def tank(oid, x, z):
        return instance("Kit/Explosives/Fuel Tank", "Fuel Tank", (x, 0, z), oid=oid,
                        overrides={"events": {"events": [fail_entry("LevelTwelve", "LevelFailed")]}})

    return Level(22, "Enemy gunmen guard the fuel depot. Take them out without hitting the tanks.",
                 "A stray shot into a tank ends the mission. Aim carefully.", 520,
                 site=(-250, 20), heading=0, sky="haze",
                 vantage=Vantage([(0, 0), (3, 2)], piece="City/Tenement 8 Brick", origin=(0, -310)),
                 cast=[patrol("depotOne", "Depot Guard One", [(-6, 0.14, -4), (2, 0.14, -4)], speed=1.0),
                       enemy("depotTwo", "Depot Guard Two", (4, 0.14, -2), face=(0, 0, -310))],
                 script=rule("LevelTwelve", enemy1=dm("depotOne"), enemy2=dm("depotTwo")),
                 extra=[tank("tankOne", -9, 4), tank("tankTwo", 9, 5), tank("tankThree", 0, 8)],
                 focus=[(-9, 0, 4), (9, 0, 5), (0, 0, 8)])


def level_23():
    # The lieutenant inspects the canal-side with his escort walking in pairs.
    return Level(23, "The boss's lieutenant is inspecting the canal-side. Eliminate him and his escort.",
                 "The escort moves in pairs, and every death sends the rest running.", 540,
                 site=(-96, -80), heading=0, sky="afternoon",
                 vantage=Vantage([(0, 0), (4, 2)], piece="City/Office 10 Stone", origin=(0, -310)),
                 cast=[patrol("lieutenant", "Lieutenant", [(-12, 0, 0), (12, 0, 0)], speed=1.0, alert_speed=3.0,
                              template="Characters/Enemy"),
                       patrol("escortOne", "Escort One", [(-14, 0, -2), (10, 0, -2)], speed=1.0, alert_speed=3.0),
                       patrol("escortTwo", "Escort Two", [(-10, 0, 2), (14, 0, 2)], speed=1.0, alert_speed=3.0),
                       enemy("carGuard", "Car Guard", (16, 0, -4), face=(0, 0, -310))],
                 sets=[piece_at("Explosives/Car Black", 18, -2, 90, name="Lieutenant's Car")])


def level_24():
    # The penthouse terrace of the tallest tower: guards above, the player low across the river
    # of roofs. Two shoot back.
    top = 72.1
    return Level(24, "Heavily armed guards hold the boss's penthouse roof. Clear it.",
                 "They are seventy metres up and two of them shoot back. Take the riflemen first.", 560,
                 site=(224, 224), heading=0, sky="afternoon", fight=True,
                 vantage=Vantage([(0, 0), (3, 2)], piece="City/Row 4 Brick", origin=(0, -320)),
                 cast=[gunman("rifleOne", "Rifleman One", (-5, top, -7), face=(0, 14, -320)),
                       gunman("rifleTwo", "Rifleman Two", (6, top, -6), face=(0, 14, -320)),
                       patrol("roofGuard", "Roof Guard", [(-7, top, -4), (7, top, -4)], speed=1.0)],
                 sets=[piece_at("City/Office 20 Stone", 0, 2, 0, name="Penthouse Tower")])


def level_25():
    # The boss steps onto his terrace at dusk with his bodyguard; a minute and a half to act.
    top = 72.1
    return Level(25, "The boss himself steps onto the penthouse terrace. Finish the job.",
                 "One minute and a half, over three hundred metres. He walks; his bodyguard does not.", 600,
                 site=(224, 224), heading=180, sky="dusk", time=(1, 30),
                 vantage=Vantage([(0, 0), (-3, 2)], piece="City/Office 14 Glass", origin=(0, -340)),
                 cast=[patrol("boss", "The Boss", [(-6, top, -6), (6, top, -6)], speed=0.7, template="Characters/Enemy"),
                       enemy("bodyguard", "Bodyguard", (3, top, -8), face=(0, 40, -340))],
                 cut=CutScene([(-60, 90, -120), (-30, 80, -50)], (0, top + 2, 0), length=5.0),
                 sets=[piece_at("City/Office 20 Stone", 0, 2, 180, name="Penthouse Tower")])


LEVELS = [LEVEL_1] + [make() for make in (level_2, level_3, level_4, level_5, level_6, level_7, level_8, level_9, level_10, level_11, level_12, level_13, level_14, level_15, level_16, level_17,
                                           level_18, level_19, level_20, level_21, level_22, level_23, level_24, level_25)]
