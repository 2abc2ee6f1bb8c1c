"""Story two: the cartel in the harbour, 25 levels.

Positions are in each level's own frame (docs/levels.md): the action centres on the origin and
the player looks along +z. `site` and `heading` say where that frame stands in the harbour."""

from authoring import harbour
from authoring.cast import (Walking, civilian, enemy, gunman, patrol, rocketeer, runner, walker, wanderer)
from authoring.doc import call, ref
from authoring.frame import Frame
from authoring.level import Level, Vantage, piece_at

PLACE = harbour


def at(site, heading, feature):
    """A harbour feature's position in a level's frame."""
    from authoring import campaign
    return Frame(site, heading).to_level(campaign.place(2).features[feature][0])


def level_1():
    # Under the highway to the port gate: the guard by the gatehouse, a lamp-lit arrow over him.
    return Level(1, "The cartel's gate guard is dozing at the port gate. Make it permanent.",
                 "One shot. The arrow marks him; nobody else must hear it.", 150,
                 site=(0, -346), heading=0, sky="morning",
                 vantage=Vantage([(0, 2), (-5, 3)], piece="City/Walkup 4 Grey", origin=(0, -64)),
                 cast=[enemy("guard", "Gate Guard", (-5.5, 0, 55), face=(0, 10, -60))],
                 extra=[{"name": "Arrow", "transform": {"position": [-5.5, 3.0, 55], "rotation": [0, 0, 45]},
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
                 sets=[piece_at("Vehicles/Car Black", -9, 123, 180, name="Getaway Car"),
                       piece_at("Vehicles/Car Black", 10, 123, 200, name="Getaway Car"),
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
    # A sniper on the cargo ship's bridge, seen from a warehouse roof well beyond 300 m.
    return Level(11, "A cartel sniper watches the harbour from the cargo ship's bridge. Find him before he finds you.",
                 "He is over three hundred metres out and he shoots back. Hold your breath, then fire.", 450,
                 site=(206, 22), heading=60, sky="dusk", fight=True,
                 vantage=Vantage([(0, 0), (-6, 2)], piece="Harbour/Warehouse Blue", origin=(0, -330), yaw=60),
                 cast=[rocketeer("sniper", "Ship Sniper", (0, 15.65, 0), face=(0, 12, -330), every=6)])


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
    # Patrols between the wagons of the rail yard, from the highway deck.
    return Level(13, "Cartel guards patrol the rail yard. Clear a path for the team.",
                 "Four patrols, walking between the wagons. Take each one as he comes out into the open.", 500,
                 site=(40, -218), heading=0, sky="morning",
                 vantage=Vantage([(0, 10.4, -112), (-5, 10.4, -112)]),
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


LEVELS = [level_1(), level_2(), level_3(), level_4(), level_6(), level_7(), level_8(), level_10(), level_11(), level_12(),
          level_13(), level_21()]
