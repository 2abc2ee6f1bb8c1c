"""Story three: the agency's war on the hillside, 5 levels. The town lies in the valley, the
terraces climb north 7 m each, the compound holds the top (docs/levels.md has the frames)."""

from authoring.cast import Standing, civilian, enemy, gunman, patrol, rocketeer, runner, walker
from authoring.doc import ref
from authoring.level import CutScene, Level, Vantage, fail_entry, piece_at, rule

TOP = 42.0  # the compound's terrace


def dm(oid):
    return ref(oid, "DamageManager")


def level_1():
    # Agents in grey meet in the town square; the player looks down from a water tower on the
    # first terrace. They shoot back; the market crowd is all round them.
    return Level(1, "Enemy agents are meeting in the town square. Eliminate all of them.",
                 "They are the armed ones, and two of them shoot back. Everyone else in the square is a civilian.", 400,
                 site=(0, -66), heading=180, sky="morning", fight=True,
                 vantage=Vantage([(0, 0), (2, 2)], piece="Hillside/Water Tower", origin=(0, -200), y=7.0),
                 cast=[gunman("agentOne", "Agent One", (-2, 0.12, 1), face=(0, 20, -200)),
                       gunman("agentTwo", "Agent Two", (2.5, 0.12, -1), face=(0, 20, -200)),
                       enemy("agentThree", "Agent Three", (6, 0.12, 4), face=(0, 0, 0), kind="Characters/Sentry"),
                       walker("shopper", "Shopper", [(-10, 0.12, -6), (10, 0.12, -8)], speed=1.0),
                       walker("vendor", "Stallholder", [(8, 0.12, 10), (-6, 0.12, 12)], speed=0.8)])


def level_2():
    # The traitor hands the case over on the railway halt two terraces up; at the first shot
    # both run, the buyer for his car and the traitor for the station house.
    traitor = runner("traitor", "Traitor", [(0, 15, 0), (-14, 15, 0.5), (-24, 15, 1)], speed=3.0, stopped_until=None, start=False,
                     on_end=fail_entry("LevelNine"), template="Characters/Enemy")
    buyer = runner("buyer", "Buyer", [(5, 15, 0), (18, 15, 0.5), (26, 15, 1)], speed=3.0, stopped_until=None, start=False,
                   on_end=fail_entry("LevelNine"))
    return Level(2, "A traitor is selling secrets on the railway platform. Stop the sale.",
                 "Take the traitor before the buyer gets the case. At the first shot both run: the second must not get away.", 450,
                 site=(-120, 196), heading=0, sky="afternoon", time=(2, 30),
                 vantage=Vantage([(0, 0), (2, 2)], piece="Hillside/Water Tower", origin=(0, -250)),
                 cast=[traitor, buyer, walker("passenger", "Passenger", [(-8, 15, -0.5), (8, 15, -0.8)], speed=0.7)],
                 script=rule("LevelNine", enemy1=dm("traitor"), enemy2=dm("buyer"), enemy1Spline=ref(traitor.mover),
                             enemy2Spline=ref(buyer.mover)))


def level_3():
    # Commandos hold the radio mast on the top terrace; the storm hides them, they fire back,
    # one with a launcher.
    return Level(3, "Enemy commandos hold the terrace below the radio mast. Retake it.",
                 "They shoot back, and one has a launcher. The rain hides them: watch for movement.", 500,
                 site=(50, 436), heading=0, sky="storm", fight=True,
                 vantage=Vantage([(0, 0), (-3, 2)], piece="Hillside/Water Tower", origin=(0, -258), y=14.0),
                 cast=[gunman("commandoOne", "Commando One", (-4, TOP, -3), face=(0, 30, -262)),
                       rocketeer("commandoTwo", "Commando Two", (5, TOP, -4), face=(0, 30, -262), every=9),
                       patrol("commandoThree", "Commando Three", [(-8, TOP, -6), (8, TOP, -6)], speed=1.1)],
                 sets=[piece_at("Cover/Sandbags", 0, -6.5, 0, y=TOP), piece_at("Props/Generator", 8, 0, 90, y=TOP)])


def level_4():
    # Three bombers arm the device in the compound's yard, watched from a tower on the same
    # terrace. The clock is short and only head shots stop them. Both spots stand clear of the
    # tower's corner posts on the line to the yard.
    return Level(4, "A dirty bomb is being armed in the compound's yard. Stop the bombers.",
                 "Only head shots will stop them in time, and there are ninety seconds left.", 550,
                 site=(-42, 500), heading=90, sky="haze", time=(1, 30),
                 vantage=Vantage([(0, 0), (1, 0)], piece="Hillside/Watchtower", origin=(0, -300), y=TOP),
                 cast=[enemy("bomberOne", "Bomber One", (-1.5, TOP, 0), face=(0, TOP, 2), kind="Characters/Sentry"),
                       enemy("bomberTwo", "Bomber Two", (1.5, TOP, 0.5), face=(0, TOP, 2), kind="Characters/Sentry"),
                       patrol("bomberThree", "Bomber Three", [(-4, TOP, -3), (4, TOP, -3)], speed=0.8)],
                 script=rule("LevelTen", enemy1=dm("bomberOne"), enemy2=dm("bomberTwo"), enemy3=dm("bomberThree")),
                 sets=[piece_at("Cover/Crate", 0, 2, 20, y=TOP, name="Device"), piece_at("Vehicles/Truck", 6, 5, 0, y=TOP)])


def level_5():
    # The spymaster leaves the residence for the helicopter at night with three guards; the
    # household staff are in the way. At the first shot the guards hurry him on.
    spymaster = runner("spymaster", "Spymaster", [(0, TOP, -6), (-20, TOP, 2), (-40, TOP, 12)], speed=1.2, stopped_until=None,
                       on_end=fail_entry("LevelSeven"), template="Characters/Enemy")
    guards = [runner(f"guard{i}", f"Guard {i}", [(x, TOP, -6 + dz), (x - 20, TOP, 2 + dz), (x - 40, TOP, 12 + dz)], speed=1.2,
                     stopped_until=None) for i, (x, dz) in enumerate(((2, -2), (-2, -2)), start=1)]
    return Level(5, "The enemy spymaster is leaving the residence for his helicopter. This is your last chance.",
                 "Two guards walk with him and hurry him on at your first shot. His staff must not be hurt.", 650,
                 site=(-20, 530), heading=270, sky="night",
                 vantage=Vantage([(0, 0), (3, 2)], piece="Hillside/Water Tower", origin=(0, -340), y=TOP),
                 cast=[spymaster] + guards + [
                     civilian("maid", "Maid", (6, TOP, -9), yaw=200), civilian("driver", "Chauffeur", (-8, TOP, -10), yaw=180)],
                 script=rule("LevelSeven", enemy1=dm("spymaster"), enemy2=dm("guard1"), enemy3=dm("guard2"),
                             civilian1=dm("maid"), civilian2=dm("driver"), runningSpeed=2.6),
                 cut=CutScene([(30, TOP + 25, -90), (10, TOP + 15, -45)], (0, TOP + 2, 0), length=5.0),
                 sets=[piece_at("Vehicles/Helicopter", -44, 15, 30, y=TOP, name="Helicopter")])


LEVELS = [level_1(), level_2(), level_3(), level_4(), level_5()]
