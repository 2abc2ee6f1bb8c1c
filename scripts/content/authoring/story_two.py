"""Story two: the cartel in the harbour, 25 levels.

Positions are in each level's own frame (docs/levels.md): the action centres on the origin and
the player looks along +z. `site` and `heading` say where that frame stands in the harbour."""

from authoring import harbour
from authoring.cast import (Standing, Walking, civilian, enemy, gunman, patrol, police, rocketeer, runner, walker, wanderer)
from authoring.doc import call, ref
from authoring.frame import Frame
from authoring.level import CutScene, Level, Vantage, fail_entry, piece_at, rule

PLACE = harbour


def at(site, heading, feature):
    """A harbour feature's position in a level's frame."""
    from authoring import campaign
    return Frame(site, heading).to_level(campaign.place(2).features[feature][0])


def level_1():
    # The port gate seen from a warehouse roof inside the port, over the rail yard: the guard by
    # the gatehouse, a lamp-lit arrow over him, the highway and the edge of town behind.
    guard = (6.5, 0, -4)
    return Level(1, "The cartel's gate guard is dozing at the port gate. Make it permanent.",
                 "One shot. The arrow marks him; nobody else must hear it.", 150,
                 site=(0, -290), heading=180, sky="morning",
                 vantage=Vantage([(0, 9), (-5, 9.5)], piece="Harbour/Warehouse Grey", origin=(-20, -112)),
                 cast=[enemy("guard", "Gate Guard", guard, face=(-20, 10, -112))],
                 extra=[{"name": "Arrow", "transform": {"position": [guard[0], 3.0, guard[2]], "rotation": [0, 0, 45]},
                         "components": [{"type": "HideArrowAfterEnemyDie"}],
                         "children": [{"name": "Mesh", "transform": {"scale": [0.5, 0.5, 0.5]}, "components": [
                             {"type": "MeshFilter"}, {"type": "MeshRenderer", "fields": {"material": {"color": [1, 0.8, 0.1, 1]}}}]}]}])


def level_2():
    # The couriers on the quay road in front of the warehouses; the survivor runs for the car.
    def courier(oid, name, start, run_to, yaw):
        # A sentry: the other's death is heard and starts this one's run.
        return Walking(oid, name, "Characters/Sentry", [start, run_to[0], run_to[1]], 5, "None", start=False, yaw=yaw,
                       mover_fields={"levelFailOnEnd": True},
                       overrides={"enemyAi": {"events": [[call(ref(oid + "Mover"), "startMove")]]}})

    one = courier("courier", "Courier", (-2, 0, 66), [(-8, 0, 80), (-9, 0, 120)], 170)
    two = courier("courierTwo", "Courier Two", (2, 0, 67), [(9, 0, 82), (10, 0, 120)], 190)
    vendor = Walking("vendor", "Vendor", "Characters/Civilian", [(-6, 0, 45), (-7, 0, 20), (-12, 0, 5)], 4.5, "None",
                     start=True, role="civilian", yaw=180,
                     reactions=[{"type": "ActionAfterBullet", "fields": {"performActionOn": "WhenBulletFires",
                                                                         "actionType": "StartRunning"}}])
    return Level(2, "Two couriers swap a briefcase on the quay. Eliminate both.",
                 "When one falls the other runs for the car. Do not let him reach it.", 200,
                 site=(-250, -14), heading=90, sky="noon",
                 vantage=Vantage([(0, 4), (-8, 6)], piece="Harbour/Shed Rust", origin=(-2, -64), yaw=90),
                 cast=[one, two, walker("shopper", "Shopper", [(5, 0, 52), (5, 0, 20), (6, 0, 0)], speed=1, run=5, loop="None"),
                       vendor],
                 sets=[piece_at("Explosives/Car Black", -9, 123, 180, name="Getaway Car"),
                       piece_at("Explosives/Car Black", 10, 123, 200, name="Getaway Car"),
                       piece_at("Cover/Crate Stack", -3, 62, 10), piece_at("Cover/Pallets", 4, 60)])


def level_3():
    # At the rail-yard crossing: the gunman holds the taxi driver, a lookout roams the crossing.
    return Level(3, "A gunman is threatening a taxi driver at the rail crossing. Save the driver.",
                 "He fires back, and a lookout roams the crossing. The driver sits still; the gunman does not.", 250,
                 site=(0, -160), heading=0, sky="afternoon", fight=True,
                 vantage=Vantage([(0, 0), (0, 5)], piece="Vehicles/Rail Wagon", origin=(-1, -62), yaw=90),
                 cast=[patrol("gunman", "Gunman", [(1, 0, 80), (6, 0, 82)], speed=0.8, template="Characters/Gunman"),
                       civilian("driver", "Driver", (-2, 0, 78), yaw=90),
                       wanderer("lookout", "Lookout", (0, 0, 5), patrol=9)],
                 sets=[piece_at("Vehicles/Car White", -3.5, 79, 0, name="Taxi")])


def level_4():
    # Spotters on the elevated highway, watched from the top of a fuel tank.
    return Level(4, "Cartel spotters watch the port from the highway. Clear all three.",
                 "The one with the radio stands in the middle. The traffic hides them now and then: wait for a gap.", 275,
                 site=(-230, -330), heading=170, sky="afternoon",
                 vantage=Vantage([(0, 0), (3, 3)], piece="Harbour/Fuel Tank", origin=(0, -175)),
                 cast=[enemy("spotterOne", "Spotter One", (-9, 10.4, -5.5), face=(0, 10, -175)),
                       enemy("radioman", "Radio Man", (0, 10.4, -6), face=(0, 10, -175)),
                       enemy("spotterTwo", "Spotter Two", (10, 10.4, -5.5), face=(0, 10, -175))])


def level_6():
    # The container yard from a crane: the guards duck behind the stacks at the first shot.
    def guard(oid, name, spot, cover):
        return runner(oid, name, [spot, cover], speed=1.0, run_speed=4.0)

    return Level(6, "Cartel money is moving through the container yard. Stop the four guards.",
                 "At the first shot they run for cover between the stacks. Pick the order before you fire.", 325,
                 site=(200, -85), heading=180, sky="noon",
                 vantage=Vantage([(-2, -6), (2, -3)], origin=(0, -155), piece="Harbour/Gantry Crane", yaw=180),
                 cast=[guard("guardOne", "Guard One", (-6, 0, 4), (-14, 0, 14)),
                       guard("guardTwo", "Guard Two", (4, 0, 6), (12, 0, 18)),
                       guard("guardThree", "Guard Three", (0, 0, -4), (2, 0, 22)),
                       enemy("bagman", "Bagman", (1, 0, 3), face=(-6, 0, 4))],
                 sets=[piece_at("Vehicles/Van", 6, 0, 90, name="Cash Van"), piece_at("Cover/Crate Stack", -3, 1, 20)])


def level_7():
    # Robbers leave the warehouse one by one for their van.
    def robber(oid, name, start, z0):
        return runner(oid, name, [(start, 0, z0), (start, 0, 8), (-9, 0, 6)], speed=1.6, stopped_until=None, fail_at_end=True)

    return Level(7, "An armed crew is robbing the bonded warehouse. Stop them before they reach their van.",
                 "They come out one at a time. If one gets to the van, they are gone.", 350,
                 site=(-304, -4), heading=180, sky="dusk",
                 vantage=Vantage([(0, 0), (5, 2)], piece="Harbour/Office", origin=(2, -135)),
                 cast=[robber("robberOne", "Robber One", 3, 16), robber("robberTwo", "Robber Two", 4, 30),
                       robber("robberThree", "Robber Three", 2, 44)],
                 sets=[piece_at("Vehicles/Van", -11, 5, 270, name="Getaway Van")])


def level_8():
    # The landing on the breakwater, from the lighthouse, at night: they shoot back.
    return Level(8, "A cartel boat is landing guns on the breakwater. Take out the crew.",
                 "Two of them shoot back and one has a launcher. Use the lamps to find them.", 375,
                 site=(300, 300), heading=270, sky="night", fight=True,
                 vantage=Vantage([(0.4, 2.6), (-2.2, 1.6)], piece="Harbour/Lighthouse", origin=(0, -170), yaw=0),
                 cast=[gunman("crewOne", "Crew One", (-1.5, 1.5, 4)), gunman("crewTwo", "Crew Two", (2, 1.5, -3)),
                       rocketeer("crewThree", "Crew Three", (0.5, 1.5, 10), every=9),
                       patrol("crewFour", "Crew Four", [(-1, 1.5, -8), (1, 1.5, 12)], speed=1.3)],
                 sets=[piece_at("Vehicles/Speedboat", 7.5, 6, 0, y=-2.4, name="Landing Boat"),
                       piece_at("Cover/Crate Stack", 1, 1.5, 0, y=1.5), piece_at("Cover/Crate", -1, -1, 20, y=1.5)])


def level_10():
    # The lab in the engine shed yard; the four guards alert each other.
    return Level(10, "The drug lab behind the engine shed is guarded by four men. Take them all.",
                 "When one falls the others hear it and move. Start with the one furthest from the rest.", 425,
                 site=(250, -240), heading=330, sky="fog",
                 vantage=Vantage([(0, 0), (4, 0)], piece="City/Tenement 6 Brick", origin=(0, -92)),
                 cast=[enemy("chemistGuard", "Lab Guard", (-4, 0, 2), face=(0, 0, -90), kind="Characters/Sentry"),
                       enemy("doorGuard", "Door Guard", (3, 0, 6), face=(0, 0, -90), kind="Characters/Sentry"),
                       enemy("yardGuard", "Yard Guard", (12, 0, -6), face=(0, 0, -90), kind="Characters/Sentry"),
                       enemy("roofGuard", "Roof Guard", (-12, 0, -10), face=(0, 0, -90), kind="Characters/Sentry")],
                 sets=[piece_at("Cover/Barrel Blue", -2, 0), piece_at("Cover/Barrel Green", -1, 0.8), piece_at("Props/Generator", 6, 2, 90)])


def level_11():
    # A sniper on the cargo ship's bridge, seen from a warehouse roof well beyond 300 m. He stands
    # on the ship, so the level sets the ship itself (the place leaves out what people stand in).
    site, heading = (206, 22), 60
    ship = Frame(site, heading).to_level((250, harbour.SEA_Y - 2, 22))
    return Level(11, "A cartel sniper watches the harbour from the cargo ship's bridge. Find him before he finds you.",
                 "He is over three hundred metres out and he shoots back. Hold your breath, then fire.", 450,
                 site=site, heading=heading, sky="dusk", fight=True,
                 vantage=Vantage([(0, 0), (-6, 2)], piece="Harbour/Warehouse Blue", origin=(0, -330), yaw=60),
                 cast=[rocketeer("sniper", "Ship Sniper", (0, 15.65, 0), face=(0, 12, -330), every=6)],
                 sets=[piece_at("Harbour/Cargo Ship", ship[0], ship[2], 90 - heading, y=ship[1], name="Cargo Ship")])


def level_12():
    # The witness's car on the quay road; three gunmen wait ahead of it.
    witness = runner("witnessCar", "Witness Car", [(-60, 0, -20), (-20, 0, -18), (30, 0, -16), (70, 0, -14)], speed=4.5,
                     template="Kit/Vehicles/Car Silver", stopped_until=None, fail_at_end=True, role="prop")
    return Level(12, "Escort duty: the witness's car is driving to the port gate. Clear the ambush ahead of it.",
                 "Three gunmen wait along the road. If the car reaches them, the witness is dead.", 475,
                 site=(-60, -40), heading=0, sky="overcast", time=(2, 0),
                 vantage=Vantage([(0, 0), (3, 2)], piece="Harbour/Warehouse Grey", origin=(0, -100)),
                 cast=[witness, enemy("ambushOne", "Gunman One", (55, 0, -8), face=(-60, 0, -20)),
                       enemy("ambushTwo", "Gunman Two", (62, 0, -22), face=(-60, 0, -20)),
                       enemy("ambushThree", "Gunman Three", (68, 0, -10), face=(-60, 0, -20))],
                 sets=[piece_at("Cover/Barrier", 58, -14, 20), piece_at("Vehicles/Van", 70, -3, 10, name="Ambush Van")])


def level_13():
    # Patrols between the wagons of the rail yard, from the highway deck: at its north rail, so
    # the eye looks over the rail (its top 0.4 m under the eye) down into the yard.
    return Level(13, "Cartel guards patrol the rail yard. Clear a path for the team.",
                 "Four patrols, walking between the wagons. Take each one as he comes out into the open.", 500,
                 site=(40, -218), heading=0, sky="morning",
                 vantage=Vantage([(0, 10.4, -105.2), (-5, 10.4, -105.3)]),
                 cast=[patrol("patrolOne", "Patrol One", [(-20, 0, 18), (20, 0, 18)], speed=1.3),
                       patrol("patrolTwo", "Patrol Two", [(15, 0, 6), (-25, 0, 6)], speed=1.1),
                       patrol("patrolThree", "Patrol Three", [(-10, 0, -6), (30, 0, -6)], speed=1.5),
                       patrol("patrolFour", "Patrol Four", [(25, 0, -18), (-15, 0, -18)], speed=1.2)])


def level_21():
    # The second in command paces inside the harbour office; he shows at the door now and then.
    return Level(21, "The cartel's second in command is hiding in the harbour office. Flush him out.",
                 "He paces behind the door and steps out for air. Be ready when he does.", 700,
                 site=(10, -22), heading=0, sky="overcast",
                 vantage=Vantage([(0, 0), (-4, 2)], piece="City/Walkup 5 Grey", origin=(0, -118), yaw=0),
                 cast=[patrol("second", "Second in Command", [(0, 0, 1), (0, 0, -7.5), (-8, 0, -8)], speed=1.0),
                       enemy("doorman", "Doorman", (3, 0, -7), face=(0, 0, -118))],
                 sets=[piece_at("Harbour/Office", 0, 0, 180, name="Harbour Office"), piece_at("Vehicles/Car Black", -10, -12, 80)])


def level_5():
    # The hitman at a table among the fish market's stalls; the crowd scatters at the first shot.
    return Level(5, "A hitman is waiting for his target at the fish market cafe. Strike first.",
                 "He sits among the stalls. Civilians are all around him: wait until none is behind him.", 300,
                 site=(-70, -8), heading=0, sky="morning",
                 vantage=Vantage([(0, 0), (-5, 2)], piece="City/Walkup 4 Sand", origin=(0, -128)),
                 cast=[enemy("hitman", "Hitman", (1, 0, 0), face=(0, 0, -60), kind="Characters/Enemy"),
                       walker("diner", "Diner", [(-6, 0, 2), (6, 0, 3)], speed=0.8),
                       walker("porter", "Porter", [(8, 0, -6), (-8, 0, -5)], speed=1.1),
                       civilian("cook", "Cook", (3, 0, 4), yaw=200)],
                 script=rule("LevelFiveA", enemy=ref("hitman", "DamageManager"), civilian=ref("cook", "DamageManager")),
                 sets=[piece_at("Props/Kiosk", 4, 6, 180, name="Cafe Counter"), piece_at("Props/Bench", -1.5, 0.5, 0),
                       piece_at("Props/Market Stall Red", -7, 8)])


def level_9():
    # A fisherman's family held by the beach huts; the enforcers stand over them.
    return Level(9, "Cartel enforcers are holding a fisherman's family on the beach. Rescue them.",
                 "Two enforcers, one pacing. Never shoot near the family.", 400,
                 site=(-440, 24), heading=0, sky="haze",
                 vantage=Vantage([(0, 0), (4, 2)], piece="Harbour/Warehouse Rust", origin=(0, -150)),
                 cast=[enemy("enforcer", "Enforcer", (-2, -0.7, 0), face=(0, -0.7, 4)),
                       patrol("pacer", "Pacer", [(4, -0.7, -3), (9, -0.7, 6)], speed=0.9),
                       civilian("mother", "Mother", (0, -0.7, 4), yaw=180), civilian("son", "Son", (1.5, -0.7, 4.5), yaw=160)],
                 script=rule("LevelThree", enemyOne=ref("enforcer", "DamageManager"), enemyTwo=ref("pacer", "DamageManager"),
                             civialianOne=ref("mother", "DamageManager"), civialianTwo=ref("son", "DamageManager")),
                 sets=[piece_at("Props/Tent", -6, 8, 10, y=-0.7, name="Beach Hut"), piece_at("Vehicles/Speedboat", 10, 18, 80, y=-0.7)])


def level_14():
    # Behind the engine shed: the corrupt officer hands over rifles; the buyer runs for his car.
    buyer = runner("buyer", "Buyer", [(3, 0, 2), (6, 0, 14), (20, 0, 22)], speed=1.2, run_speed=4.5,
                   on_end=fail_entry("LevelSixA", "LevelFailed"))
    return Level(14, "A corrupt officer is selling weapons behind the engine shed. Stop the deal.",
                 "Both the officer and the buyer are targets. The buyer runs for his car at the first shot.", 525,
                 site=(262, -205), heading=90, sky="overcast",
                 vantage=Vantage([(0, 0), (-4, 2)], piece="Harbour/Office", origin=(0, -205)),
                 cast=[enemy("officer", "Corrupt Officer", (0, 0, 0), face=(3, 0, 2), kind="Characters/Police"), buyer],
                 target=buyer,
                 script=rule("LevelSixA", enemy1=ref("officer", "DamageManager"), enemy2=ref("buyer", "DamageManager")),
                 sets=[piece_at("Explosives/Car Black", 22, 23, 60, name="Buyer's Car"), piece_at("Cover/Crate", 1.5, 1, 15)])


def level_15():
    # The chemist crosses the tank farm for his van, never stopping.
    chemist = runner("chemist", "Chemist", [(-30, 0, 6), (-10, 0, 4), (10, 0, 8), (32, 0, 6)], speed=2.0, stopped_until=None,
                     fail_at_end=True, template="Characters/Enemy")
    return Level(15, "The cartel's chemist is leaving the lab. Eliminate him before he reaches the van.",
                 "He walks fast and never looks back. Lead him.", 550,
                 site=(-265, -118), heading=90, sky="noon",
                 vantage=Vantage([(0, 0), (3, 3)], piece="Harbour/Fuel Tank", origin=(0, -210)),
                 cast=[chemist, enemy("driver", "Van Driver", (33, 0, 2.5), face=(0, 0, -200))],
                 sets=[piece_at("Vehicles/Van", 36, 6, 90, name="Chemist's Van")])


def level_16():
    # Gunmen on the clinic's roof fire on the entrance; doctors cross the yard below them.
    return Level(16, "Gunmen are firing on the port clinic's entrance. Protect the doctors.",
                 "They shoot back. Doctors and patients are in the way: aim true.", 575,
                 site=(-30, -250), heading=180, sky="afternoon", fight=True,
                 vantage=Vantage([(0, 0), (-5, 2)], piece="Harbour/Warehouse Grey", origin=(0, -220), yaw=0),
                 cast=[gunman("roofGunman", "Roof Gunman", (-3, 9.7, 1), face=(0, 10, -220)),
                       gunman("doorGunman", "Door Gunman", (4, 0, -7), face=(0, 10, -220)),
                       walker("doctor", "Doctor", [(-8, 0, -9), (8, 0, -10)], speed=1.2),
                       walker("patient", "Patient", [(6, 0, -12), (-6, 0, -13)], speed=0.6)],
                 sets=[piece_at("City/Walkup 3 Sand", 0, 0, 180, name="Clinic"), piece_at("Vehicles/Van", 10, -13, 80, name="Ambulance")])


def level_17():
    # The tunnel under the highway: the far guard by the mouth, the near one runs to him.
    near = runner("nearGuard", "Near Guard", [(-30, 10.4, -2), (-12, 10.4, -1), (2, 10.4, 1)], speed=1.2, run_speed=3.5,
                  on_end=fail_entry("LevelTwelve", "LevelFailed"))
    return Level(17, "The smuggling tunnel is guarded at both ends. Take out the guards.",
                 "Start with the far end: the near guard runs toward it at the first shot, and he must not get there.", 600,
                 site=(120, -330), heading=180, sky="fog",
                 vantage=Vantage([(0, 0), (0, 4)], piece="City/Tenement 6 Stucco", origin=(-6, -232)),
                 cast=[enemy("farGuard", "Far Guard", (2, 10.4, 4), face=(0, 10, -230)), near],
                 script=rule("LevelTwelve", enemy1=ref("farGuard", "DamageManager"), enemy2=ref("nearGuard", "DamageManager")),
                 sets=[piece_at("Cover/Sandbags", 3, 6, 0, y=10.4), piece_at("Vehicles/Truck", -3, 8, 90, y=10.4)])


def level_18():
    # A hostage exchange on the car park deck behind the gate: the negotiator is a policeman.
    return Level(18, "A hostage exchange goes wrong on the car park deck. Save the hostage.",
                 "The kidnapper holds her close. Only the head is clear, and the negotiator must live.", 625,
                 site=(-60, -288), heading=180, sky="dusk",
                 vantage=Vantage([(0, 0), (4, 2)], piece="City/Walkup 5 Brick", origin=(0, -240)),
                 cast=[Standing("kidnapper", "Kidnapper", "Characters/Captor", (0.6, 9.6, 0), yaw=190),
                       Standing("hostage", "Hostage", "Characters/Hostage", (-0.3, 9.6, 0.6), yaw=190, role="hostage"),
                       police("negotiator", "Negotiator", (-3, 9.6, -8), face=(0, 9.6, 0))],
                 script=rule("LevelFourA", enemy=ref("kidnapper", "DamageManager"), police=ref("negotiator", "DamageManager"),
                             hostage=ref("hostage", "DamageManager")),
                 sets=[piece_at("City/Car Park", 0, 4, 0, name="Car Park Deck"), piece_at("Vehicles/Car Silver", 5, 3, 0, y=9.6)])


def level_19():
    # The pilot fuels his helicopter on the quay; when the clock runs out he lifts off.
    return Level(19, "The cartel's pilot is fuelling his helicopter on the quay. Ground him.",
                 "The rotor starts soon: you have under a minute. A mechanic works beside him.", 650,
                 site=(330, -20), heading=0, sky="noon", time=(0, 50),
                 vantage=Vantage([(0, 0), (-3, 3)], piece="Harbour/Warehouse Blue", origin=(0, -262)),
                 cast=[patrol("pilot", "Pilot", [(-3, 0, 0), (3, 0, 1)], speed=0.8),
                       enemy("mechanic", "Mechanic", (2, 0, -4), face=(0, 0, 0), kind="Characters/Sentry")],
                 sets=[piece_at("Vehicles/Helicopter", 0, 4, 90, name="Cartel Helicopter"), piece_at("Explosives/Fuel Tank", -6, 2, 0, name="Fuel Bowser")])


def level_20():
    # The checkpoint on the highway deck: two on the road, one in the booth.
    return Level(20, "Armed men guard the highway checkpoint. Clear it for the convoy.",
                 "Two on the road, one in the booth. The booth man watches the others.", 675,
                 site=(-150, -330), heading=180, sky="haze",
                 vantage=Vantage([(0, 0), (3, 3)], piece="Harbour/Gantry Crane", origin=(0, -290), yaw=0),
                 cast=[patrol("roadOne", "Road Guard One", [(-5, 10.4, -2), (5, 10.4, -2)], speed=1.0),
                       enemy("roadTwo", "Road Guard Two", (3, 10.4, 2), face=(0, 10, -290)),
                       enemy("booth", "Booth Guard", (-7, 10.4, 1), face=(0, 10.4, -2), kind="Characters/Sentry")],
                 sets=[piece_at("Props/Kiosk", -7.5, 2.8, 0, y=10.4, name="Booth"), piece_at("Cover/Barrier", 0, 0, 0, y=10.4),
                       piece_at("Cover/Barrier", 3.5, 0, 0, y=10.4)])


def level_22():
    # Gunmen in the warehouse yard pin down the officers at the station door.
    from authoring.scripted import health_bars
    numbers = ("One", "Two", "Three", "Four")
    bars = [(f"officer{n}Bar", f"Officer {n}") for n in numbers]
    officers = [Standing(oid, name, "Characters/Officer", pos, yaw=0, overrides={"shoot": {"myHealth": {"ref": bar}}})
                for (bar, name), oid, pos in zip(bars, (f"officer{n}" for n in numbers),
                                                 ((-4, 0, -10), (4, 0, -11), (-8, 0, -12), (8.5, 0, -12.5)))]
    gunmen = [enemy("raiderOne", "Raider One", (-3, 0, 6), face=(0, 0, -10), kind="Characters/Thug"),
              enemy("raiderTwo", "Raider Two", (3, 0, 8), face=(0, 0, -10), kind="Characters/Thug"),
              enemy("raiderThree", "Raider Three", (8, 0, 5), face=(0, 0, -10), kind="Characters/Thug"),
              enemy("raiderFour", "Raider Four", (-8, 0, 9), face=(0, 0, -10), kind="Characters/Thug")]
    refs = {f"enemy{i + 1}": ref(g.oid, "DamageManager") for i, g in enumerate(gunmen)}
    for i, (officer, (bar, _)) in enumerate(zip(officers, bars)):
        refs.update({f"police{i + 1}": ref(officer.oid, "DamageManager"), f"police{i + 1}Slider": ref(bar)})
    return Level(22, "Gunmen are attacking the police post at the gate. Defend the officers.",
                 "Four attackers, and every exchange costs the officers. Do not let one of them fall.", 725,
                 site=(40, -275), heading=90, sky="overcast",
                 vantage=Vantage([(0, 0), (4, 2)], piece="City/Tenement 8 Brick", origin=(0, -296)),
                 cast=gunmen + officers, script=rule("LevelThirteen", **refs), extra=[health_bars(bars)],
                 sets=[piece_at("Vehicles/Police Car", -4, -7, 80), piece_at("Vehicles/Police Car", 5, -8, 100),
                       piece_at("Cover/Crate Stack", 0, 9, 0)])


def level_23():
    # The driver runs for his truck at the border post; he runs faster at the first shot.
    driver = runner("driver", "Truck Driver", [(-20, 0, 0), (0, 0, 0), (11, 0, 0)], speed=1.6, run_speed=4.0,
                    stopped_until=None, fail_at_end=True)
    driver.reactions.append({"type": "RunWhenBulletFire", "fields": {"performActionOn": "WhenBulletFires", "spline": ref(driver.mover),
                                                                    "animator": driver.animator(), "speedAfterBullet": 4.0}})
    return Level(23, "A cartel driver is running for his truck at the border post. Stop him.",
                 "He runs faster after the first shot. Lead him.", 750,
                 site=(-380, -250), heading=270, sky="afternoon",
                 vantage=Vantage([(0, 0), (-3, 3)], piece="Harbour/Fuel Tank", origin=(0, -300)),
                 cast=[driver, enemy("lookout", "Lookout", (18, 0, -1), face=(0, 0, -300))],
                 sets=[piece_at("Explosives/Fuel Truck", 15, 3, 90, name="Cartel Truck"), piece_at("Cover/Barrier", 24, 2, 90)])


def level_24():
    # Bodyguards on the cargo ship at night, on the walkway along its near rail and on the
    # bridge; two carry rifles and shoot back.
    walk, bridge = (3.7, -10.2), 15.65
    return Level(24, "The cartel's bodyguards hold the cargo ship. Clear them out.",
                 "Five guards. Take the ones with rifles first: they shoot back.", 775,
                 site=(250, 22), heading=0, sky="night", fight=True,
                 vantage=Vantage([(0, 0), (-4, 2)], piece="Harbour/Warehouse Grey", origin=(0, -322)),
                 cast=[gunman("rifleOne", "Rifleman One", (-14, walk[0], walk[1]), face=(0, 10, -320)),
                       gunman("rifleTwo", "Rifleman Two", (-44, bridge, -3), face=(0, 10, -320)),
                       patrol("deckOne", "Deck Guard One", [(-30, walk[0], walk[1]), (20, walk[0], walk[1])], speed=1.2),
                       patrol("deckTwo", "Deck Guard Two", [(40, walk[0], walk[1]), (-5, walk[0], walk[1])], speed=1.0),
                       enemy("bridgeGuard", "Bridge Guard", (-40, bridge, -4), face=(0, 10, -320))],
                 sets=[piece_at("Harbour/Cargo Ship", 0, 0, 90, y=-4.4, name="Cargo Ship")])


def level_25():
    # The boss walks the breakwater to his helicopter with four guards; the camera finds him first.
    boss = runner("boss", "Cartel Boss", [(-30, 1.5, 0), (0, 1.5, 0), (24, 1.5, 0)], speed=1.1, stopped_until=None,
                  on_end=fail_entry("LevelFifteen"), template="Characters/Enemy")
    guards = [runner(f"escort{i}", f"Escort {i}", [(x - 30, 1.5, z), (x, 1.5, z), (x + 22, 1.5, z)], speed=1.1,
                     stopped_until=None) for i, (x, z) in enumerate(((-2, -1.8), (-2, 1.8), (3, -1.8), (3, 1.8)), start=1)]
    refs = {"enemy": ref("boss", "DamageManager")}
    refs.update({f"enemy{i}": ref(g.oid, "DamageManager") for i, g in enumerate(guards, start=1)})
    return Level(25, "The cartel boss is walking to his helicopter on the breakwater. End his reign.",
                 "Four guards walk with him, and when you fire they all hurry. Hold your breath.", 800,
                 site=(380, 300), heading=0, sky="dusk",
                 vantage=Vantage([(0, 0), (3, 2)], piece="Harbour/Warehouse Blue", origin=(0, -330)),
                 cast=[boss] + guards, script=rule("LevelFifteen", **refs),
                 cut=CutScene([(-50, 14, -70), (-28, 9, -30)], (0, 2, 0), length=5.0),
                 sets=[piece_at("Vehicles/Helicopter", 32, 0, 90, y=1.5, name="Boss's Helicopter")])


LEVELS = [level_1(), level_2(), level_3(), level_4(), level_5(), level_6(), level_7(), level_8(), level_9(), level_10(),
          level_11(), level_12(), level_13(), level_14(), level_15(), level_16(), level_17(), level_18(), level_19(),
          level_20(), level_21(), level_22(), level_23(), level_24(), level_25()]
