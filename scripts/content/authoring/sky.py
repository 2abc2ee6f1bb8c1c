"""The air of a level: the sun (or moon) and the render settings (fog, sky gradient).

A level's copies of these stand after the gameplay scene's own, and the renderer takes the last
enabled sun and settings, so each level brings its time of day and weather with it.
"""

import copy

from authoring.doc import obj, rnd

# Of the target's colour, at most this share goes to the air (fog and haze skies keep theirs: the
# weather is the level's problem).
TARGET_AIR = 0.2


class Sky:
    def __init__(self, name, sun_angles, sun_colour, intensity, ambient, fog, fog_start, fog_end, top, horizon, ground, lit=False,
                 time="Day", weather="Clear"):
        self.name, self.time, self.weather = name, time, weather
        self.sun_angles, self.sun_colour, self.intensity, self.ambient = sun_angles, sun_colour, intensity, ambient
        self.fog, self.fog_start, self.fog_end = fog, fog_start, fog_end
        self.top, self.horizon, self.ground = top, horizon, ground
        self.lit = lit  # lamps and lit windows matter (dusk, night)

    def clear_at(self, distance, share=TARGET_AIR):
        """This sky with its fog starting late enough that at `distance` (the eye to the target)
        the air takes at most `share`; the end stays, so the backdrop fades as before."""
        if self.name in ("fog", "storm") or distance >= self.fog_end:
            return self
        keep = 1.0 - share
        if self.weather == "Haze":  # the renderer thickens haze smoothly: keep = f²(3 - 2f)
            lo, hi = 0.0, 1.0
            for _ in range(40):
                mid = (lo + hi) / 2
                lo, hi = (lo, mid) if mid * mid * (3 - 2 * mid) >= keep else (mid, hi)
            keep = hi
        start = self.fog_end - (self.fog_end - distance) / keep
        if start <= self.fog_start:
            return self
        sky = copy.copy(self)
        sky.fog_start = round(start)
        return sky

    def objects(self):
        sun = obj("Sun", rotation=self.sun_angles, components=[{"type": "Light", "fields": {
            "color": rnd(self.sun_colour), "intensity": self.intensity, "ambientColor": rnd(self.ambient)}}])
        air = obj("Air", components=[{"type": "RenderSettings", "fields": {
            "fog": True, "fogColor": rnd(self.fog), "fogStartDistance": self.fog_start, "fogEndDistance": self.fog_end,
            "skyTopColor": rnd(self.top), "skyHorizonColor": rnd(self.horizon), "skyGroundColor": rnd(self.ground),
            "timeOfDay": self.time, "weather": self.weather}}])
        return [sun, air]


SKIES = {s.name: s for s in (
    Sky("morning", (18, 70, 0), (1.0, 0.9, 0.75), 1.05, (0.42, 0.44, 0.5), (0.78, 0.8, 0.84), 160, 900,
        (0.36, 0.55, 0.82), (0.86, 0.84, 0.8), (0.42, 0.4, 0.36), weather="Haze"),
    Sky("noon", (62, -30, 0), (1.0, 0.97, 0.9), 1.15, (0.45, 0.47, 0.52), (0.74, 0.8, 0.87), 220, 1000,
        (0.25, 0.46, 0.8), (0.72, 0.8, 0.9), (0.42, 0.4, 0.36)),
    Sky("afternoon", (38, -120, 0), (1.0, 0.92, 0.78), 1.1, (0.44, 0.44, 0.48), (0.8, 0.78, 0.74), 180, 950,
        (0.3, 0.5, 0.78), (0.85, 0.8, 0.72), (0.44, 0.4, 0.34)),
    Sky("overcast", (55, -40, 0), (0.85, 0.86, 0.88), 0.7, (0.55, 0.56, 0.58), (0.64, 0.66, 0.68), 90, 620,
        (0.5, 0.53, 0.57), (0.68, 0.69, 0.7), (0.4, 0.4, 0.39)),
    Sky("haze", (30, 40, 0), (1.0, 0.92, 0.8), 0.9, (0.52, 0.5, 0.48), (0.82, 0.78, 0.7), 60, 520,
        (0.6, 0.62, 0.64), (0.86, 0.8, 0.7), (0.5, 0.46, 0.4), weather="Haze"),
    Sky("fog", (40, 20, 0), (0.9, 0.9, 0.9), 0.6, (0.58, 0.6, 0.62), (0.7, 0.72, 0.74), 30, 420,
        (0.66, 0.68, 0.7), (0.72, 0.74, 0.76), (0.5, 0.5, 0.5), weather="Haze"),
    Sky("dusk", (8, -100, 0), (1.0, 0.62, 0.38), 1.0, (0.34, 0.3, 0.38), (0.62, 0.46, 0.42), 120, 760,
        (0.2, 0.22, 0.42), (0.95, 0.55, 0.32), (0.25, 0.2, 0.22), lit=True, time="Dusk"),
    Sky("night", (50, 30, 0), (0.55, 0.62, 0.85), 0.55, (0.2, 0.22, 0.32), (0.07, 0.09, 0.15), 90, 620,
        (0.02, 0.03, 0.08), (0.1, 0.13, 0.22), (0.04, 0.04, 0.06), lit=True, time="Night"),
    Sky("storm", (60, 10, 0), (0.7, 0.72, 0.78), 0.55, (0.4, 0.42, 0.46), (0.42, 0.45, 0.5), 50, 480,
        (0.26, 0.28, 0.33), (0.48, 0.5, 0.54), (0.3, 0.3, 0.3), weather="Rain"),
)}
