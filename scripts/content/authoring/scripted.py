"""Pieces a level script reaches into: the police health bars, trigger volumes that report to a
script, and a car on a path whose wheels the script can stop (docs/modes.md says what each script
needs)."""

from authoring.cast import Actor, path_object
from authoring.doc import instance, obj, ref, rnd, shape, yaw_to
from authoring.kit import c


def rect(anchor_min, anchor_max, size, position):
    return {"type": "RectTransform", "fields": {"anchorMin": anchor_min, "anchorMax": anchor_max, "sizeDelta": size,
                                                "anchoredPosition": position, "pivot": [0.5, 0.5]}}


def health_bars(bars):
    """The officers' health bars, one labelled bar each: (id, label). They stand in the left column
    under the mission's clock, where survival's boxes go (clear of the scope's lens), and they are
    displays: their images take no presses, so no pointer drags them full."""
    rows = []
    for i, (bar_id, label) in enumerate(bars):
        rows.append({"name": f"{label} Health", "components": [
            rect([0, 1], [0, 1], [320, 26], [200, -208 - 32 * i]),
            {"type": "Image", "fields": {"color": [0.2, 0.22, 0.27, 0.9], "raycastTarget": False}},
            {"type": "Slider", "id": bar_id, "fields": {"minValue": 0, "maxValue": 5, "value": 5,
                                                         "fillRect": {"ref": bar_id + "Fill", "component": "RectTransform"}}}],
            "children": [
                {"id": bar_id + "Fill", "name": "Fill", "components": [
                    rect([0, 0], [1, 1], [0, 0], [0, 0]),
                    {"type": "Image", "fields": {"color": [0.25, 0.45, 0.9, 1], "raycastTarget": False}}]},
                {"name": "Label", "components": [
                    rect([0, 0], [1, 1], [0, 0], [0, 0]),
                    {"type": "Text", "fields": {"text": label, "fontSize": 20, "alignment": "MiddleCenter",
                                                "color": [1, 1, 1, 1]}}]}]})
    return {"name": "PoliceCanvas", "components": [{"type": "Canvas", "fields": {"referenceSize": [1920, 1080]}},
                                                   rect([0, 0], [1, 1], [0, 0], [0, 0])], "children": rows}


def trigger(oid, name, position, size, script):
    """A trigger volume carrying `script` (a component dict): a script that reacts to what
    enters it (an escape spot, a parking spot)."""
    return obj(name, position, oid=oid, components=[
        script, {"type": "BoxCollider", "fields": {"size": rnd(size), "isTrigger": True}},
        {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}}])


class SpinningCar(Actor):
    """A saloon driving its path with each wheel spun by its own TyreRotation (the wheels are
    `<oid>Wheel0..3`, named "Wheel 0..3", front pair first), so a script can stop them one by
    one; its path mover is `<oid>Mover`."""
    role = "prop"

    def __init__(self, oid, name, points, body="Vehicles/Car Body Red", speed=6.0):
        super().__init__(oid, name)
        self.path, self.body, self.speed = points, body, speed

    @property
    def mover(self):
        return self.oid + "Mover"

    def wheels(self):
        return [f"{self.oid}Wheel{i}" for i in range(4)]

    def objects(self):
        parts = [instance("Kit/" + self.body, "Body")]
        for i, (wid, (x, z)) in enumerate(zip(self.wheels(), ((-0.85, 1.35), (0.85, 1.35), (-0.85, -1.35), (0.85, -1.35)))):
            parts.append(obj(f"Wheel {i}", (x, 0.35, z), oid=wid, components=[
                {"type": "TyreRotation", "fields": {"rotationVector": [1, 0, 0], "speed": 9}}],
                children=[shape("Tyre", (0, 0, 0), (0.7, 0.22, 0.7), c("tyre"), primitive="Cylinder", rotation=(0, 0, 90))]))
        car = obj(self.name, self.path[0], (0, yaw_to(self.path[0], self.path[1]), 0), oid=self.oid, children=parts, components=[
            {"type": "PathMover", "id": self.mover,
             "fields": {"pathContainer": ref(self.oid + "Path"), "onStart": True, "speed": self.speed, "turnSpeed": 120}},
            {"type": "BoxCollider", "fields": {"center": [0, 0.8, 0], "size": [1.8, 1.2, 4.2]}}])
        return [path_object(self.oid + "Path", self.name + " Path", self.path), car]

    def points(self):
        return list(self.path)
