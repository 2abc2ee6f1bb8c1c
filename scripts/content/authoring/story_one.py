"""Story one: the gangs of the city district, 25 levels.

Each level: where it stands (`site`, the map point its action centres on, and `heading`, the way
the player looks), the player's vantage, the sky, the people, the script and the texts."""

from authoring.cast import Standing, walker
from authoring.level import Level, Vantage, piece_at

LEVELS = [
    Level(1, "Take out the gunman guarding the warehouse gate.",
          "He paces by the gate. Wait until he stops, then aim for the head.", 150,
          site=(30, -173.5), heading=0, sky="morning",
          vantage=Vantage([(0, 3), (-8, 5)], piece="City/Depot", origin=(-2, -63)),
          cast=[Standing("gunman", "Gunman", "Characters/Enemy", (2, 8.3, 62)),
                walker("passerby", "Passer-by", [(-4, 0, 48), (-4, 0, 110)], speed=1, run=5, loop="None")],
          sets=[piece_at("City/Gatehouse", 2, 63.5, 180), piece_at("Cover/Barrier", 8, 63.5), piece_at("Cover/Barrier", 11.2, 63.5)]),
]
