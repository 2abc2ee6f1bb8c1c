#!/usr/bin/env python3
"""Writes the settings screen, content/resources/Menus/Settings.json (instanced by the menu scene).

Seven pages behind a row of tabs: General (sound, music, the colour switch, quality, aim
sensitivity), Look, Audio, Controls (key and mouse bindings), Touch, Display and Accessibility.
The screen is data, but a row of each kind repeats, so it is written from here: edit this script
and run it, never the JSON. The ids the menu scene's instance overrides (settings,
sensitivitySettings, BackButton) stay as they are.

    scripts/content/settings.py           write the file
    scripts/content/settings.py --check   fail when the file differs from what the script writes
"""

import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "content/resources/Menus/Settings.json"

WHITE = [1, 1, 1, 1]
MUTED = [0.75, 0.78, 0.82, 1]
ACCENT = [0.85, 0.55, 0.15, 1]
ROW = [0.2, 0.22, 0.27, 1]
BOX = [0.12, 0.13, 0.16, 1]
TAB = [0.24, 0.28, 0.35, 1]
PANEL = [0.1, 0.12, 0.15, 0.95]

PAGES = ["General", "Look", "Audio", "Controls", "Touch", "Display", "Accessibility"]
# The actions of game::ControlBindings, by their key, as the page lists them.
ACTIONS = [("Fire", "Fire"), ("Look", "Look (hold)"), ("Breath", "Hold breath"), ("Reload", "Reload"),
           ("SwitchRifle", "Switch rifle"), ("ZoomIn", "Zoom in"), ("ZoomOut", "Zoom out"), ("CaptureMouse", "Capture mouse")]
CONTROLLER = "Controller: right stick looks, RT fires, LT holds the breath, RB / LB zoom, X reloads, Y switches, B goes back"

ids = set()


def oid(name):
    if name in ids:
        raise SystemExit(f"settings.py: id {name!r} used twice")
    ids.add(name)
    return name


def ref(target, component=None):
    r = {"ref": target}
    if component:
        r["component"] = component
    return r


def rect(x, y, w, h, anchor=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor), "sizeDelta": [w, h],
                                                "anchoredPosition": [x, y], "pivot": [0.5, 0.5]}}


def stretch(inset_x=0, dx=0):
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [inset_x, 0],
                                                "anchoredPosition": [dx, 0], "pivot": [0.5, 0.5]}}


def image(color, cid=None):
    c = {"type": "Image", "fields": {"color": color}}
    if cid:
        c["id"] = oid(cid)
    return c


def text(value, size=36, align="MiddleCenter", color=WHITE, cid=None):
    c = {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color, "alignment": align}}
    if cid:
        c["id"] = oid(cid)
    return c


def node(name, components, children=None, obj_id=None, active=True):
    n = {}
    if obj_id:
        n["id"] = oid(obj_id)
    n["name"] = name
    if not active:
        n["active"] = False
    n["components"] = components
    if children:
        n["children"] = children
    return n


def event(target, operation, arg=None):
    e = {"target": target, "operation": operation}
    if arg is not None:
        e["arg"] = arg
    return e


def label(name, value, x, y, w=560, size=36, align="MiddleLeft", color=WHITE, cid=None):
    return node(name, [rect(x, y, w, 70), text(value, size, align, color, cid)])


def toggle(name, caption, x, y, on_change, group=None, w=520):
    """A row-wide toggle: a box with its check mark and a caption; ids <name>Toggle, <name>Mark."""
    fields = {"onValueChanged": on_change, "graphic": ref(name + "Mark")}
    if group:
        fields["group"] = ref(group)
    return node(name, [rect(x, y, w, 80), image(ROW), {"type": "Toggle", "id": oid(name + "Toggle"), "fields": fields}], [
        node(name + "Box", [rect(45, 0, 70, 70, (0, 0.5)), image(BOX)]),
        node(name + "Check", [rect(45, 0, 70, 70, (0, 0.5)), image(ACCENT, name + "Mark")], obj_id=name + "Check"),
        node(name + "Label", [stretch(-120, 40), text(caption, 36, "MiddleLeft", cid=name + "LabelText")], obj_id=name + "Label"),
    ], obj_id=name)


def slider(name, x, y, lo, hi, value, on_change, whole=False, w=560):
    """A horizontal slider with its fill and handle; ids <name>Slider, <name>FillRect, <name>HandleRect."""
    fields = {"minValue": lo, "maxValue": hi, "value": value, "wholeNumbers": whole,
              "fillRect": ref(name + "FillRect", "RectTransform"), "handleRect": ref(name + "HandleRect", "RectTransform"),
              "onValueChanged": on_change}
    return node(name, [rect(x, y, w, 50), image(ROW), {"type": "Slider", "id": oid(name + "Slider"), "fields": fields}], [
        node(name + "Fill", [stretch(), image(ACCENT)], obj_id=name + "FillRect"),
        node(name + "Handle", [rect(0, 0, 50, 80), image(WHITE)], obj_id=name + "HandleRect"),
    ], obj_id=name)


def value_label(name, x, y, slider_id, fmt=None, scale=None, labels=None):
    fields = {"slider": ref(slider_id), "text": ref(name + "Text")}
    if fmt is not None:
        fields["format"] = fmt
    if scale is not None:
        fields["scale"] = scale
    if labels is not None:
        fields["labels"] = labels
    return node(name, [rect(x, y, 200, 70), text("", 36, "MiddleLeft", cid=name + "Text"),
                       {"type": "SliderValueLabel", "fields": fields}])


def button(name, caption, x, y, w, h, on_click, color=TAB, size=36, cid=None, label_id=None, primary=False):
    b = {"type": "Button", "fields": {"onClick": on_click}}
    if primary:  # where the arrow keys and a controller start
        b["fields"]["primary"] = True
    if cid:
        b["id"] = oid(cid)
    return node(name, [rect(x, y, w, h), image(color), b],
                [node(name + "Label", [stretch(), text(caption, size, cid=label_id)])], obj_id=name)


# --- Rows bound to the player's options ----------------------------------------------------------

def option_slider(page, key, caption, y, lo, hi, fmt=None, scale=None, choices=None, labels=None):
    name = page + key
    binder = {"type": "OptionSlider", "id": oid(name + "Option"),
              "fields": {"key": key, "slider": ref(name + "Slider")}}
    if choices:
        binder["fields"]["choices"] = choices
    whole = choices is not None
    lo, hi = (0, len(choices) - 1) if choices else (lo, hi)
    return [
        label(name + "Caption", caption, -420, y),
        node(name + "Row", [binder], [
            slider(name, 200, y, lo, hi, lo, [event(ref(name + "Option"), "Changed")], whole),
        ]),
        value_label(name + "Value", 640, y, name + "Slider", fmt, scale, labels),
    ]


def option_toggle(page, key, caption, y):
    name = page + key
    return [node(name + "Row", [{"type": "OptionToggle", "id": oid(name + "Option"),
                                 "fields": {"key": key, "toggle": ref(name + "Toggle")}}],
                 [toggle(name, caption, 0, y, [event(ref(name + "Option"), "Changed")], w=1000)])]


def rows(y0, step, makers):
    out, y = [], y0
    for make in makers:
        out += make(y)
        y -= step
    return out


# --- Pages ---------------------------------------------------------------------------------------

def general():
    """The Parts' settings, as the screen had them."""
    kids = [
        toggle("Sound", "Sound", -300, 230, [event(ref("settings"), "Set_AmbientSound")]),
        toggle("Music", "Music", -300, 130, [event(ref("settings"), "Set_AmbientMusic")]),
        toggle("Colour", "Colour boost", -300, 30, [event(ref("settings"), "Set_AmplifyColor")]),
        label("QualityTitle", "Quality", 300, 295, 500, align="MiddleCenter"),
        node("QualityGroup", [{"type": "ToggleGroup", "id": oid("qualityGroup"), "fields": {"allowSwitchOff": False}}]),
    ]
    for name, caption, y, level in [("Low", "Low", 230, 0), ("Medium", "Medium", 130, 3), ("High", "High", 30, 5)]:
        kids.append(toggle(name, caption, 300, y, [event(ref("settings"), "SetQualityLevel", {"int": level})], "qualityGroup"))
    kids.append(node("SensitivitySettings", [{"type": "SenstivitySettings", "id": oid("sensitivitySettings"),
                                              "fields": {"slider": ref("SensitivitySlider")}}], [
        label("SensitivityLabel", "Aim sensitivity", 0, -90, 700, align="MiddleCenter"),
        slider("Sensitivity", 0, -160, 1, 10, 5, [event(ref("sensitivitySettings"), "Test")], True, 700),
        value_label("SensitivityValue", 470, -160, "SensitivitySlider"),
    ]))
    return kids


def look():
    return rows(250, 110, [
        lambda y: option_slider("Look", "HipSensitivity", "Look speed", y, 0.2, 3, "{:.1f}\u00d7"),
        lambda y: option_slider("Look", "ScopeSensitivity", "Look speed in the scope", y, 0.2, 3, "{:.1f}\u00d7"),
        lambda y: option_toggle("Look", "InvertY", "Invert the vertical look", y),
        lambda y: option_slider("Look", "FieldOfView", "Field of view", y, 45, 90, "{:.0f}\u00b0"),
    ])


def audio():
    return rows(250, 110, [
        lambda y: option_slider("Audio", "MasterVolume", "Volume", y, 0, 1, "{:.0f} %", 100),
        lambda y: option_slider("Audio", "MusicVolume", "Music volume", y, 0, 1, "{:.0f} %", 100),
        lambda y: option_slider("Audio", "EffectsVolume", "Effects volume", y, 0, 1, "{:.0f} %", 100),
        lambda y: [label("AudioNote", "Sound and Music on the General page switch them off altogether.", 0, y, 1400,
                         30, "MiddleCenter", MUTED)],
    ])


def controls():
    kids = [label("ControlsHead", "Click a key, then press the key or mouse button to use instead.", 0, 280, 1400, 30,
                  "MiddleCenter", MUTED)]
    y = 220
    for key, caption in ACTIONS:
        kids.append(label("Bind" + key + "Caption", caption, -460, y, 560))
        for slot, x in [(0, 80), (1, 440)]:
            name = f"Bind{key}{slot}"
            kids.append(node(name + "Row", [{"type": "KeyBindingButton", "id": oid(name + "Binder"),
                                             "fields": {"action": key, "slot": slot, "label": ref(name + "Text")}}], [
                button(name, "", x, y, 320, 56, [event(ref(name + "Binder"), "Rebind")], ROW, 32, label_id=name + "Text"),
            ]))
        y -= 62  # the controller note below stays clear of Back
    kids += [
        node("ControlsMessage", [rect(-160, y - 10, 1100, 60), text("", 30, "MiddleLeft", MUTED, "controlsMessage")]),
        button("ResetControls", "Reset", 560, y - 10, 240, 60, [event(ref("controlsPanel"), "ResetControls")], TAB, 32),
        label("ControllerNote", CONTROLLER, 0, y - 75, 1700, 28, "MiddleCenter", MUTED),
    ]
    return kids


def touch():
    return rows(250, 110, [
        lambda y: option_toggle("Touch", "TouchLeftHanded", "Left-handed: fire and breath on the left", y),
        lambda y: option_slider("Touch", "TouchButtonScale", "Button size", y, 0.8, 1.3, "{:.0f} %", 100),
        lambda y: [label("TouchNote", "The touch controls show while you play with a touch screen (or --touch).", 0, y,
                         1400, 30, "MiddleCenter", MUTED)],
    ])


def display():
    return rows(250, 110, [
        lambda y: option_toggle("Display", "Fullscreen", "Full screen", y),
        lambda y: option_toggle("Display", "VSync", "Wait for the display (vsync)", y),
        lambda y: option_slider("Display", "FrameRateCap", "Frame-rate cap", y, 0, 0, choices=[0, 30, 60, 90, 120, 144],
                                labels=["Display", "30", "60", "90", "120", "144"]),
    ])


def accessibility():
    return rows(250, 110, [
        lambda y: option_toggle("Access", "Captions", "Captions for gunfire, alarms, screams and hits", y),
        lambda y: option_toggle("Access", "ColourBlindHud", "Colour-blind safe play display", y),
    ])


def screen():
    makers = {"General": general, "Look": look, "Audio": audio, "Controls": controls, "Touch": touch,
              "Display": display, "Accessibility": accessibility}
    pages, tabs = [], []
    width, step = 230, 245
    for i, page in enumerate(PAGES):
        components = [stretch()]
        if page == "Controls":
            components.append({"type": "ControlsPanel", "id": oid("controlsPanel"), "fields": {"message": ref("controlsMessage")}})
        pages.append(node(page + "Page", components, makers[page](), obj_id=page + "Page", active=(i == 0)))
    for i, page in enumerate(PAGES):
        show = [event(ref(p + "Page"), "SetActive", {"bool": p == page}) for p in PAGES]
        show += [event(ref(p + "Selected"), "SetActive", {"bool": p == page}) for p in PAGES]
        x = (i - (len(PAGES) - 1) / 2) * step
        tab = button(page + "Tab", page, x, 370, width, 70, show, TAB, 30, primary=(i == 0))
        tab["children"].insert(0, node(page + "Underline", [rect(0, -31, width, 8, (0.5, 0.5)), image(ACCENT)],
                                       obj_id=page + "Selected", active=(i == 0)))
        tabs.append(tab)
    back = node("Back", [rect(0, -440, 320, 90), image(ACCENT),
                         {"type": "Button", "id": oid("BackButton"),
                          "fields": {"onClick": [event(ref("settingsPanel"), "SetActive", {"bool": False})]}}],
                [node("BackLabel", [stretch(), text("Back")])], obj_id="Back")
    applying = node("ApplyingQuality", [rect(0, -350, 800, 70), text("Applying quality...", 36)], obj_id="loadingQuality",
                    active=False)
    settings = {"type": "Settings", "id": oid("settings"), "fields": {
        "AmbientSound": ref("SoundToggle"), "AmbientMusic": ref("MusicToggle"), "amplifyColor": ref("ColourToggle"),
        "lowQualityToggle": ref("LowToggle"), "midQualityToggle": ref("MediumToggle"), "highQualityToggle": ref("HighToggle"),
        "loadingQuality": ref("loadingQuality")}}
    root = {"id": oid("settingsPanel"), "name": "SettingsPanel", "active": False,
            "components": [stretch(), image(PANEL), settings, {"type": "BackTarget", "fields": {"button": ref("BackButton")}}],
            "children": [*tabs, *pages, applying, back]}
    return {"objects": [root]}


def main():
    written = json.dumps(screen(), indent=1) + "\n"
    if "--check" in sys.argv[1:]:
        if OUT.read_text() != written:
            raise SystemExit(f"settings.py: {OUT.relative_to(ROOT)} is not what scripts/content/settings.py writes; run it")
        return
    OUT.write_text(written)


if __name__ == "__main__":
    main()
