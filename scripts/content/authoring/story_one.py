"""Story one: the gangs of the city district, 25 levels.

Each level: where it stands (`site`, the map point its action centres on, and `heading`, the way
the player looks), the player's vantage, the sky, the people, the script and the texts."""

from authoring.cast import Standing, civilian, enemy, gunman, patrol, rocketeer, runner, walker, wanderer
from authoring.doc import ref
from authoring.level import CutScene, Level, Vantage, fail_entry, piece_at, rule

LEVEL_1 = Level(1, "Take out the gunman guarding the warehouse gate.",
                "He paces by the gate. Wait until he stops, then aim for the head.", 150,
                site=(30, -173.5), heading=0, sky="morning",
                vantage=Vantage([(0, 3), (-8, 5)], piece="City/Depot", origin=(-2, -63)),
                cast=[Standing("gunman", "Gunman", "Characters/Enemy", (2, 8.3, 62)),
                      walker("passerby", "Passer-by", [(-4, 0, 48), (-4, 0, 110)], speed=1, run=5, loop="None")],
                sets=[piece_at("City/Gatehouse", 2, 63.5, 180), piece_at("Cover/Barrier", 8, 63.5), piece_at("Cover/Barrier", 11.2, 63.5)])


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
                 "He shoots back, and the fog hides him until he moves. Look along the roof edges.", 300,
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
    from modes import health_bars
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
        return {"id": oid, "name": "Fuel Tank", "transform": {"position": [x, 0, z]},
                "components": [{"type": "DamageManager", "id": oid + "Damage", "fields": {"npcType": "Intrectable", "hp": 1}},
                               {"type": "Intrectable", "fields": {"events": [fail_entry("LevelTwelve", "LevelFailed")]}}],
                "children": [{"template": "Kit/Props/Water Tank", "name": "Tank"},
                             {"name": "Tank Shell", "transform": {"position": [0, 2.2, 0], "scale": [3, 4.5, 3]},
                              "components": [{"type": "BoxCollider"}, {"type": "Hit_Box", "fields": {"damageManage": ref(oid + "Damage")}}]}]}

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
                 sets=[piece_at("Vehicles/Car Black", 18, -2, 90, name="Lieutenant's Car")])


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


LEVELS = [LEVEL_1, level_3()] + [make() for make in (level_9, level_10, level_11, level_12, level_13, level_14, level_15, level_16, level_17,
                                           level_18, level_19, level_20, level_21, level_22, level_23, level_24, level_25)]
