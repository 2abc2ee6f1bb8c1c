"""Where a level stands in its place: the point of the map its action centres on (the level's
origin) and the way the player looks (the level's +z). Level content is written in the level's
own frame; the place's pieces are turned and moved into it."""

from authoring.doc import rotate_y


class Frame:
    def __init__(self, site, heading):
        self.site = (site[0], 0.0, site[1]) if len(site) == 2 else tuple(site)
        self.heading = heading

    def to_level(self, p):
        x, y, z = p
        return rotate_y((x - self.site[0], y - self.site[1], z - self.site[2]), -self.heading)

    def to_map(self, p):
        x, y, z = rotate_y(p, self.heading)
        return (x + self.site[0], y + self.site[1], z + self.site[2])

    def yaw_to_level(self, yaw):
        return (yaw - self.heading + 540) % 360 - 180
