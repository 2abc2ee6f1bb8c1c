"""The people and moving things of a level, in the level's frame.

Each actor writes its objects and says where it will be (its points, for the view lines the
place keeps clear and for the level's checks) and what it is (enemy, civilian, police, hostage).
A character on a path is a route object carrying the path mover and the reactions, with the
character's template as its child (docs/characters.md)."""

from authoring.doc import obj, instance, ref, rnd, yaw_to

CHEST = 1.3


class Actor:
    role = "enemy"  # enemy, civilian, police, hostage, prop

    def __init__(self, oid, name):
        self.oid, self.name = oid, name

    def objects(self):
        raise NotImplementedError

    def points(self):
        """Where the actor's feet will be, level frame."""
        raise NotImplementedError

    def dm(self):
        """Its damage controller, for level scripts."""
        return ref(self.oid, "DamageManager")

    def chest(self):
        p = self.points()[0]
        return (p[0], p[1] + CHEST, p[2])


ROLE_OF = {"Characters/Civilian": "civilian", "Characters/Police": "police", "Characters/Officer": "police",
           "Characters/Hostage": "hostage"}


class Standing(Actor):
    """A character standing (or sitting, or aiming) at one spot."""

    def __init__(self, oid, name, template, pos, yaw=180.0, face=None, overrides=None, active=True, role=None):
        super().__init__(oid, name)
        self.template, self.pos, self.overrides, self.active = template, pos, overrides, active
        self.yaw = yaw_to(pos, face) if face else yaw
        self.role = role or ROLE_OF.get(template, "enemy")

    def objects(self):
        return [instance(self.template, self.name, self.pos, self.yaw, oid=self.oid, overrides=self.overrides, active=self.active)]

    def points(self):
        return [self.pos]


def path_object(pid, name, points, loop="None"):
    return obj(name, oid=pid, components=[{"type": "WaypointPath", "fields": {"points": [rnd(p) for p in points], "loopType": loop}}])


class Walking(Actor):
    """A character on a path. `reactions` are extra components of the route object (the path
    mover is `<oid>Mover`, the character's animator `<oid>` Animator)."""

    def __init__(self, oid, name, template, points, speed, loop="PingPong", start=True, reactions=(), mover_fields=None,
                 role=None, yaw=None, active=True, overrides=None):
        super().__init__(oid, name)
        self.overrides = overrides
        self.template, self.path, self.speed, self.loop, self.start = template, points, speed, loop, start
        self.reactions, self.mover_fields, self.active = list(reactions), mover_fields or {}, active
        self.role = role or ROLE_OF.get(template, "enemy")
        self.yaw = yaw if yaw is not None else yaw_to(points[0], points[1])

    @property
    def mover(self):
        return self.oid + "Mover"

    @property
    def route(self):
        return self.oid + "Route"

    def objects(self):
        fields = {"pathContainer": ref(self.oid + "Path"), "onStart": self.start, "speed": self.speed, "turnSpeed": 240}
        fields.update(self.mover_fields)
        comps = [{"type": "PathMover", "id": self.mover, "fields": fields}] + self.reactions
        return [path_object(self.oid + "Path", self.name + " Path", self.path, self.loop),
                obj(self.name + " Route", self.path[0], (0, self.yaw, 0), oid=self.route, components=comps, active=self.active,
                    children=[instance(self.template, self.name, oid=self.oid, overrides=self.overrides)])]

    def points(self):
        return list(self.path)

    def animator(self):
        return ref(self.oid, "Animator")


def walker(oid, name, points, speed=1.1, run=4.5, loop="PingPong"):
    """A civilian pacing along; the first shot sends it running."""
    w = Walking(oid, name, "Characters/Civilian", points, speed, loop, start=False, role="civilian")
    w.reactions = [{"type": "CivilianController", "fields": {"canMove": True, "startSpeed": max(1, round(speed))}},
                   {"type": "RunWhenBulletFire", "fields": {"performActionOn": "WhenBulletFires", "spline": ref(w.mover),
                                                           "animator": w.animator(), "speedAfterBullet": run}}]
    w.mover_fields = {"speed": speed}
    return w


def patrol(oid, name, points, speed=1.2, template="Characters/EnemyRagdoll", alert_speed=None, alert_on="AfterEnemyDies",
           loop="PingPong"):
    """An enemy walking a beat; when `alert_speed` is set, it runs when the alert comes."""
    w = Walking(oid, name, template, points, speed, loop)
    if alert_speed:
        w.reactions.append({"type": "RunWhenBulletFire", "fields": {"performActionOn": alert_on, "spline": ref(w.mover),
                                                                   "animator": w.animator(), "speedAfterBullet": alert_speed}})
    return w


def runner(oid, name, points, speed=1.6, template="Characters/EnemyRagdoll", start=True, fail_at_end=False, on_end=None,
           stopped_until="WhenBulletFires", run_speed=None, role="enemy"):
    """Someone heading somewhere along a path that does not loop. With `stopped_until` the path
    waits for the first shot (or an enemy's death) to start; `fail_at_end` loses the mission
    when it gets there."""
    w = Walking(oid, name, template, points, speed, "None", start=start and not stopped_until, role=role)
    w.mover_fields = {"levelFailOnEnd": fail_at_end}
    if on_end:
        w.mover_fields["pathEnd"] = on_end
    if stopped_until:
        fields = {"performActionOn": stopped_until, "spline": ref(w.mover), "isStopped": True, "speedAfterBullet": run_speed or speed}
        if role != "prop":  # a vehicle has no animator
            fields["animator"] = w.animator()
        w.reactions.append({"type": "RunWhenBulletFire", "fields": fields})
    return w


class Group(Actor):
    """Objects of the level that are not people but hold a place (vehicles, props that matter)."""
    role = "prop"

    def __init__(self, oid, objects, points, role="prop"):
        super().__init__(oid, oid)
        self._objects, self._points, self.role = objects, points, role

    def objects(self):
        return self._objects

    def points(self):
        return self._points


def crowd():
    return obj("Crowd", oid="crowd", components=[
        {"type": "AudioSource", "id": "crowdAudio", "fields": {"clip": "audio/Scream", "playOnAwake": False}},
        {"type": "PeopleShouting", "fields": {"performActionOn": "WhenBulletFires", "audioSource": ref("crowdAudio")}}])


def fight_back():
    """The fight-back health timer (the player's health slider drains while enemies fight)."""
    return obj("FightBack", oid="fightBack", components=[
        {"type": "AudioSource", "id": "drainAudio", "fields": {"playOnAwake": False}},
        {"type": "PlayerHealthController", "fields": {"getHit": ref("PlayerA", "GetHit"), "SoundShoot": "audio/Enemy/AutoShot",
                                                      "Audio": ref("drainAudio")}}])


# Shorthands for the descriptions.
def enemy(oid, name, pos, face=None, yaw=180.0, kind="Characters/EnemyRagdoll", overrides=None):
    return Standing(oid, name, kind, pos, yaw, face, overrides)


def gunman(oid, name, pos, face=None, yaw=180.0, damage=None):
    """An enemy who fires bursts at the player (fight-back levels)."""
    return Standing(oid, name, "Characters/Gunman", pos, yaw, face,
                    {"burstFire": {"damage": damage}} if damage is not None else None)


def rocketeer(oid, name, pos, face=None, yaw=180.0, every=None):
    return Standing(oid, name, "Characters/Rocketeer", pos, yaw, face,
                    {"enemyFire": {"timeToShoot": every}} if every is not None else None)


def wanderer(oid, name, pos, patrol=10.0, speed=None):
    """An enemy roaming on his own round the level's origin, within `patrol` metres each way."""
    fields = {"PatolDistance": patrol}
    if speed:
        fields["Speed"] = speed
    return Standing(oid, name, "Characters/Wanderer", pos, 180.0, None, {"enemy": fields})


def civilian(oid, name, pos, face=None, yaw=180.0):
    return Standing(oid, name, "Characters/Civilian", pos, yaw, face, role="civilian")


def police(oid, name, pos, face=None, yaw=180.0):
    return Standing(oid, name, "Characters/Police", pos, yaw, face, role="police")
