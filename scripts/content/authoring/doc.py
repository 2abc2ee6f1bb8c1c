"""Small builders for content documents: objects, shapes, template instances, references.

Everything here returns plain dicts in the content format (docs/content-format.md); numbers are
rounded so the written JSON stays stable and short.
"""

import math


def rnd(values, digits=3):
    out = []
    for v in values:
        r = round(float(v), digits)
        out.append(0 if r == 0 else (int(r) if r == int(r) else r))
    return out


def num(v, digits=3):
    return rnd([v], digits)[0]


def transform(position=None, rotation=None, scale=None):
    t = {}
    if position is not None and any(abs(v) > 1e-9 for v in position):
        t["position"] = rnd(position)
    if rotation is not None and any(abs(v) > 1e-9 for v in rotation):
        t["rotation"] = rnd(rotation, 2)
    if scale is not None and any(abs(v - 1) > 1e-9 for v in scale):
        t["scale"] = rnd(scale)
    return t


def obj(name, position=None, rotation=None, scale=None, components=None, children=None, oid=None, active=True,
        layer=None, tag=None):
    o = {}
    if oid:
        o["id"] = oid
    o["name"] = name
    if not active:
        o["active"] = False
    if layer:
        o["layer"] = layer
    if tag:
        o["tag"] = tag
    t = transform(position, rotation, scale)
    if t:
        o["transform"] = t
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def material(colour, texture=None):
    """A material of `colour`; a kit paint (kit.Paint) brings its surface kind and glow along."""
    m = {"color": rnd(list(colour) + ([1] if len(colour) == 3 else []))}
    if texture:
        m["mainTexture"] = texture
    for key, value in getattr(colour, "look", {}).items():
        m[key] = rnd(value) if isinstance(value, list) else value
    return m


def shape(name, position, size, colour, primitive="Cube", collider=False, rotation=None, cid=None):
    """A drawn primitive of `size` (its scale) at `position`; `collider` gives it a box the
    bullets and the view lines stop at. `cid` names the renderer so instances can reach it."""
    renderer = {"type": "MeshRenderer", "fields": {"material": material(colour)}}
    if cid:
        renderer["id"] = cid
    comps = [{"type": "MeshFilter", "fields": {"primitive": primitive}} if primitive != "Cube" else {"type": "MeshFilter"}, renderer]
    if collider:
        comps.append({"type": "BoxCollider"})
    return obj(name, position, rotation, size, comps)


def instance(template, name=None, position=None, yaw=0, scale=None, oid=None, active=True, overrides=None,
             rotation=None):
    o = {}
    if oid:
        o["id"] = oid
    o["template"] = template
    if name:
        o["name"] = name
    if not active:
        o["active"] = False
    t = transform(position, rotation if rotation is not None else (0, yaw, 0), scale)
    if t:
        o["transform"] = t
    if overrides:
        o["overrides"] = overrides
    return o


def ref(oid, component=None):
    r = {"ref": oid}
    if component:
        r["component"] = component
    return r


def call(target, operation, arg=None):
    e = {"target": target, "operation": operation}
    if arg is not None:
        kind = {bool: "bool", int: "int", float: "float", str: "string"}[type(arg)]
        e["arg"] = {kind: arg}
    return e


def template_doc(root):
    return {"objects": [root]}


def yaw_to(origin, target):
    return math.degrees(math.atan2(target[0] - origin[0], target[2] - origin[2]))


def rotate_y(point, yaw_degrees):
    """`point` turned by `yaw_degrees` about the vertical axis (the engine's yaw: +z toward +x)."""
    a = math.radians(yaw_degrees)
    x, y, z = point
    return (x * math.cos(a) + z * math.sin(a), y, -x * math.sin(a) + z * math.cos(a))
