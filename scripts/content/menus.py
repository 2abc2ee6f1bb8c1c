#!/usr/bin/env python3
"""Writes the menu scene, content/scenes/Menus.json, and its view-camera template.

The scene is data, but it repeats itself (55 level buttons, 17 rifles, five campaign cards), so it
is written from here: edit this script and run it, never the JSON. The settings screen is its own
document, instanced by the scene: its instance is carried over from the current Menus.json as it
stands.

    scripts/content/menus.py           write the files
    scripts/content/menus.py --check   fail when the files differ from what the script writes
"""

import json
import sys
from pathlib import Path

from authoring.outputs import write_or_check

ROOT = Path(__file__).resolve().parents[2]
SCENE = ROOT / "content/scenes/Menus.json"
GUN_CAMERA = ROOT / "content/resources/Menus/GunCamera.json"

# Canvas units on the 1920x1080 reference; at 1280x720 everything is two thirds of this, so the
# smallest text (30) is still 20 pixels high.
WHITE = [1, 1, 1, 1]
MUTED = [0.75, 0.78, 0.82, 1]
ACCENT = [0.85, 0.55, 0.15, 1]
BUTTON = [0.24, 0.28, 0.35, 1]
PANEL = [0.12, 0.14, 0.18, 0.94]
DIALOG = [0.12, 0.14, 0.18, 1]
BACKDROP = [0.08, 0.1, 0.13, 1]
SHADE = [0, 0, 0, 0.6]
LOCKED = [0.05, 0.06, 0.08, 0.9]

STORIES = [  # mode code, title, line, level count, lock hint
    (1, "Story One", "25 missions in the city", 25, None),
    (2, "Story Two", "25 missions against the cartel", 25, "Open four levels of Story Three to play Story Two"),
    (3, "Story Three", "5 missions, the last stand", 5, "Open four levels of Story One to play Story Three"),
    (100, "Survival", "Stop the breakout, a high score", 0, "Open four levels of Story Three to play Survival"),
    (200, "PVP", "Four at a time from every side", 0, "Open four levels of Story Three to play PVP"),
]
SNIPERS = 17
SKINS = ["Factory", "Desert", "Woodland", "Arctic"]
LEVELS_PER_PAGE = 5
GUN_LAYER = 12
SETTINGS_REF = None  # the settings controller, found in the carried-over screen


class Doc:
    """Collects ids so a typo or a clash fails here, not in the loader."""

    def __init__(self):
        self.ids = set()

    def id(self, name):
        if name in self.ids:
            raise SystemExit(f"menus.py: id {name!r} used twice")
        self.ids.add(name)
        return name


doc = Doc()


def ref(target, component=None):
    r = {"ref": target}
    if component:
        r["component"] = component
    return r


def call(target, operation, arg=None, component=None):
    entry = {"target": ref(target, component), "operation": operation}
    if arg is not None:
        kind = "bool" if isinstance(arg, bool) else "int" if isinstance(arg, int) else "float" if isinstance(arg, float) else "string"
        entry["arg"] = {kind: arg}
    return entry


def show(target, on=True):
    return call(target, "SetActive", on)


def call_with(target, operation, arg_object, component=None):
    """A call whose argument is an object of the scene."""
    return {"target": ref(target, component), "operation": operation, "arg": {"object": ref(arg_object)}}


def rect_fixed(x, y, w, h, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor), "sizeDelta": [w, h],
                                                "anchoredPosition": [x, y], "pivot": list(pivot)}}


def rect_top(height):
    """A bar along the top edge, the whole width."""
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, height],
                                                "anchoredPosition": [0, -height / 2], "pivot": [0.5, 0.5]}}


def rect_stretch(left=0, bottom=0, right=0, top=0):
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                "sizeDelta": [-(left + right), -(bottom + top)],
                                                "anchoredPosition": [(left - right) / 2, (bottom - top) / 2], "pivot": [0.5, 0.5]}}


def image(color, sprite=None, raycast=True, cid=None, **extra):
    fields = {"color": color}
    if sprite:
        fields["sprite"] = sprite
    if not raycast:
        fields["raycastTarget"] = False
    fields.update(extra)
    c = {"type": "Image", "fields": fields}
    if cid:
        c["id"] = doc.id(cid)
    return c


def text_comp(text, size, color=WHITE, align="MiddleCenter", cid=None):
    c = {"type": "Text", "fields": {"text": text, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}}
    if cid:
        c["id"] = doc.id(cid)
    return c


def node(name, components=(), children=(), oid=None, active=True, **extra):
    o = {}
    if oid:
        o["id"] = doc.id(oid)
    o["name"] = name
    if not active:
        o["active"] = False
    o.update(extra)
    o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def label(name, text, size, rect, color=WHITE, align="MiddleCenter", oid=None, cid=None, active=True):
    return node(name, [rect, text_comp(text, size, color, align, cid)], oid=oid, active=active)


def button(name, caption, rect, on_click, color=BUTTON, size=40, oid=None, cid=None, interactable=True, children=(), active=True,
           primary=False):
    """primary: the screen's main control, where the arrow keys and a controller start."""
    b = {"type": "Button", "fields": {"onClick": on_click}}
    if not interactable:
        b["fields"]["interactable"] = False
    if primary:
        b["fields"]["primary"] = True
    if cid:
        b["id"] = doc.id(cid)
    kids = [label(name + "Label", caption, size, rect_stretch())] if caption is not None else []
    return node(name, [rect, image(color), b], kids + list(children), oid=oid, active=active)


def back_key(button_id):
    """What the back key does on a screen: press its own back or close button."""
    return {"type": "BackTarget", "fields": {"button": ref(button_id, "Button")}}


def audio(name, oid, cid, clip, **fields):
    return node(name, [{"type": "AudioSource", "id": doc.id(cid), "fields": {"clip": clip, **fields}}], oid=oid)


# --- Main menu ------------------------------------------------------------------------------------


def main_menu():
    # The play control opens the level selection itself; the controller has no operation for it.
    play = [show("levelSelectionScreen"), show("mainMenuScreen", False)]
    column = [
        button("Play", "Play", rect_fixed(0, 90, 560, 130), play, ACCENT, 52, oid="PlayButton", primary=True),
        button("Snipers", "Snipers", rect_fixed(0, -60, 560, 100), [call("mainMenu", "CharacterSelection")], oid="SnipersButton"),
        button("SettingsButton", "Settings", rect_fixed(0, -180, 560, 100),
               [{"target": SETTINGS_REF, "operation": "Initialization"}, show("settingsPanel"), show("mainMenuScreen", False)],
               oid="SettingsButton"),
        button("FreeCoins", "Free Coins +100", rect_fixed(0, -300, 560, 100), [call("mainMenu", "GetFreeCoins")], oid="MainFreeCoins"),
    ]
    left = [
        button("YourName", "Your Name", rect_fixed(200, -200, 320, 86, anchor=(0, 1)), [show("namePanel")], size=34, oid="YourNameButton"),
        button("Achievements", "Achievements", rect_fixed(200, -300, 320, 86, anchor=(0, 1)), [call("mainMenu", "ShowAchievements")],
               size=34, oid="AchievementsButton"),
        button("Leaderboard", "Leaderboard", rect_fixed(200, -400, 320, 86, anchor=(0, 1)), [call("mainMenu", "ShowLeaderboard")],
               size=34, oid="LeaderboardButton"),
    ]
    right = [
        button("RateUs", "Rate Us", rect_fixed(-200, -200, 320, 86, anchor=(1, 1)), [call("mainMenu", "RateUs")], size=34,
               oid="RateUsButton"),
        button("MoreGames", "More Games", rect_fixed(-200, -300, 320, 86, anchor=(1, 1)), [call("mainMenu", "MoreGames")], size=34,
               oid="MoreGamesButton"),
        button("FollowUs", "Follow Us", rect_fixed(-200, -400, 320, 86, anchor=(1, 1)), [call("mainMenu", "FaceBook")], size=34,
               oid="FollowUsButton"),
        button("Videos", "Videos", rect_fixed(-200, -500, 320, 86, anchor=(1, 1)), [call("mainMenu", "Youtube")], size=34,
               oid="VideosButton"),
        button("Privacy", "Privacy", rect_fixed(-200, -600, 320, 86, anchor=(1, 1)),
               [call_with("mainMenu", "ToggleObject", "privacyPanel")], size=34,
               oid="PrivacyButton"),
    ]
    promotion = button("Promotion", None, rect_fixed(260, 110, 440, 130, anchor=(0, 0)),
                       [call("mainMenu", "Promotion", "org.longshot.harbourrun")], PANEL, oid="PromotionButton",
                       children=[label("PromotionTitle", "Harbour Run", 36, rect_fixed(0, 20, 400, 50), ACCENT),
                                 label("PromotionLine", "Another game from us", 30, rect_fixed(0, -30, 400, 44), MUTED)])
    quit_button = button("Quit", "Quit", rect_fixed(-170, 90, 260, 90, anchor=(1, 0)), [call("mainMenu", "Exit")], [0.45, 0.16, 0.14, 1],
                         36, oid="exitButton")
    tutorial = tutorial_strip("MainMenuTutorial", "MainMenu",
                              ["Press Play to choose a mission", "Snipers: buy and choose your rifle",
                               "Free Coins: watch a video for 100 coins"])
    menu = {"type": "MainMenu", "id": doc.id("mainMenu"), "fields": {
        "buttonAudioSource": ref("menuClick"), "mainMenuScreen": ref("mainMenuScreen"), "levelSelection": ref("levelSelectionScreen"),
        "gearSelection": ref("characterSelection"), "topBar": ref("topBar"), "settings": SETTINGS_REF,
        "exitButton": ref("exitButton"), "infoDialoge": ref("infoDialoge")}}
    return node("MainMenu", [rect_stretch(), image(BACKDROP), menu], [
        label("Title", "Longshot", 120, rect_fixed(0, 330, 1000, 160)),
        label("Tagline", "One shot. One target. No mistakes.", 36, rect_fixed(0, 235, 1000, 60), MUTED),
        node("Column", [rect_stretch()], column),
        *left, *right, promotion, quit_button, tutorial,
    ], oid="mainMenuScreen")


def tutorial_strip(name, kind, lines, x=0):
    pages = [label(f"{name}Page{i}", line, 34, rect_stretch(), MUTED, oid=f"{name}Page{i}", active=i == 0) for i, line in enumerate(lines)]
    comp = {"type": "Tutorial", "fields": {"tutorials": [ref(f"{name}Page{i}") for i in range(len(lines))], "waitForNextTut": 2.5,
                                           "type": kind}}
    # A tap on the hints puts them away.
    dismiss = [call(f"{name}Hide", "HideThis")]
    return node(name, [rect_fixed(x, 40, 900, 60, anchor=(0.5, 0)), image([0, 0, 0, 0]), {"type": "Button", "fields": {"onClick": dismiss}},
                       {"type": "HideGameobject", "id": doc.id(f"{name}Hide")}, comp], pages, oid=name)


# --- Level selection --------------------------------------------------------------------------------


def lock_overlay(mode, title, hint):
    oid = {2: "LockStoryTwo", 3: "LockStoryThree", 100: "LockSurvivalMode", 200: "LockPvp"}[mode]
    # The first child is the message the overlay shows for three seconds when pressed, just below
    # the card. The overlay's own image is clear (a pressed overlay is drawn non-interactable, which
    # fades its image); an opaque cover hides the card's texts and keeps the title above the lock.
    message = node(f"{oid}Message", [rect_fixed(0, -275, 320, 110), image([0.45, 0.16, 0.14, 0.95], raycast=False)],
                   [label(f"{oid}MessageText", hint, 26, rect_stretch(12, 6, 12, 6))], active=False)
    cover = node(f"{oid}Cover", [rect_stretch(), image(LOCKED[:3] + [1], raycast=False)], [
        label(f"{oid}Title", title, 44, rect_fixed(0, 90, 300, 70), MUTED),
        node(f"{oid}Icon", [rect_fixed(0, 0, 110, 110), image(WHITE, "builtin:lock", raycast=False)]),
        label(f"{oid}Label", "Locked", 34, rect_fixed(0, -100, 300, 50), MUTED)])
    return node(oid, [rect_stretch(), image([0, 0, 0, 0]), {"type": "Button", "fields": {"onClick": [call("levelSelect", "EnableLockedText", mode)]}}],
                [message, cover], oid=oid)


def story_card(i, mode, title, line, count):
    entry_id = {1: "EntryStoryOne", 2: "UnlockStoryTwo", 3: "UnlockStoryThree", 100: "UnlockSurvivalMode", 200: "UnlockPvp"}[mode]
    x = (i - 2) * 350
    entry = node(entry_id, [rect_stretch(), image(BUTTON), {"type": "Button", "fields": {
        "onClick": [call("levelSelect", "SelectStory", mode)], "primary": True, **({} if mode == 1 else {"interactable": False})}}],
        [label(f"{entry_id}Title", title, 44, rect_fixed(0, 90, 300, 70)),
         label(f"{entry_id}Line", line, 28, rect_fixed(0, -10, 280, 110), MUTED),
         label(f"{entry_id}Count", f"{count} levels" if count else "Mode", 30, rect_fixed(0, -130, 280, 50), ACCENT)], oid=entry_id)
    children = [entry]
    hint = STORIES[i][4]
    if hint:
        children.append(lock_overlay(mode, title, hint))
    return node(f"Card{title.replace(' ', '')}", [rect_fixed(x, -20, 320, 420)], children)


def level_button(story_key, index):
    oid = f"Level{story_key}{index + 1}"
    return node(oid, [rect_fixed((index % LEVELS_PER_PAGE - 2) * 200, 0, 180, 180), image(WHITE, "builtin:tile"),
                      {"type": "Button", "fields": {"onClick": [call("levelSelect", "LoadLevel", index)], "primary": True}}],
                [label(f"{oid}Number", str(index + 1), 64, rect_stretch()),
                 node(f"{oid}Lock", [rect_fixed(52, -52, 50, 50), image(WHITE, "builtin:lock", raycast=False)], active=False)], oid=oid)


def story_panel(story_key, title, count):
    pages, buttons = [], []
    for p in range((count + LEVELS_PER_PAGE - 1) // LEVELS_PER_PAGE):
        levels = [level_button(story_key, i) for i in range(p * LEVELS_PER_PAGE, min(count, (p + 1) * LEVELS_PER_PAGE))]
        buttons += [f"Level{story_key}{i + 1}" for i in range(p * LEVELS_PER_PAGE, min(count, (p + 1) * LEVELS_PER_PAGE))]
        pages.append(node(f"{story_key}Page{p + 1}", [rect_fixed(0, 0, 1200, 220)], levels + [
            label(f"{story_key}Page{p + 1}Number", f"Page {p + 1} of {(count + LEVELS_PER_PAGE - 1) // LEVELS_PER_PAGE}", 30,
                  rect_fixed(0, -170, 400, 50), MUTED)], oid=f"{story_key}Page{p + 1}", active=p == 0))
    back = [call("levelSelect", "HidePanels"), show("storySelection")]
    panel = node(f"StoryPanel{story_key}", [rect_stretch(0, 0, 600, 120), back_key(f"{story_key}Back")], [
        label(f"{story_key}Title", title, 64, rect_fixed(0, -90, 1000, 90, anchor=(0.5, 1))),
        *pages,
        button(f"{story_key}Previous", "<", rect_fixed(90, 0, 110, 200, anchor=(0, 0.5)), [call("levelSelect", "PreviousButton")], size=64,
               oid=f"{story_key}Previous"),
        button(f"{story_key}Next", ">", rect_fixed(-90, 0, 110, 200, anchor=(1, 0.5)), [call("levelSelect", "NextButton")], size=64,
               oid=f"{story_key}Next"),
        button(f"{story_key}Back", "Back", rect_fixed(170, 90, 260, 90, anchor=(0, 0)), back, size=36, oid=f"{story_key}Back"),
    ], oid=f"storyPanel_{story_key}", active=False)
    return panel, [f"{story_key}Page{p + 1}" for p in range(len(pages))], buttons


def side_bar():
    objective = node("Objective", [rect_fixed(0, 150, 480, 330), text_comp("", 34, WHITE, "UpperLeft", cid="ObjectiveText"),
                                   {"type": "TextTyper", "id": doc.id("objectiveTyper"), "fields": {"label": ref("ObjectiveText"),
                                                                                                  "charactersPerSecond": 45}}],
                     oid="Objective")
    level_objective = {"type": "LevelObjective", "id": doc.id("levelObjective"), "fields": {
        "missionCounterText": ref("MissionNumberText"), "objectiveText": ref("objectiveTyper"), "expText": ref("HeadshotRewardText"),
        "levelCashText": ref("LevelRewardText"), "gameData": "GameData"}}
    return node("SideBar", [rect_stretch(1320, 0, 0, 120), image(PANEL), level_objective], [
        label("MissionNumber", "", 48, rect_fixed(0, 380, 480, 70), ACCENT, cid="MissionNumberText", oid="MissionNumber"),
        objective,
        label("HeadshotReward", "", 32, rect_fixed(0, -70, 480, 50), MUTED, "MiddleLeft", cid="HeadshotRewardText", oid="HeadshotReward"),
        label("LevelReward", "", 36, rect_fixed(0, -125, 480, 50), WHITE, "MiddleLeft", cid="LevelRewardText", oid="LevelReward"),
        button("PlayLevel", "Play", rect_fixed(0, -230, 480, 110), [call("levelSelect", "PlayLevel")], ACCENT, 48, oid="PlayLevelButton"),
        button("LevelSnipers", "Snipers", rect_fixed(-122, -355, 236, 90), [call("levelSelect", "CharacterSelection")], size=34,
               oid="LevelSnipersButton"),
        button("LevelFreeCoins", "Free Coins", rect_fixed(122, -355, 236, 90), [call("levelSelect", "GetFreeCoins")], size=34,
               oid="LevelFreeCoinsButton"),
    ], oid="sideBar", active=False)


def level_selection():
    cards = [story_card(i, mode, title, line, count) for i, (mode, title, line, count, _) in enumerate(STORIES)]
    selection = node("StorySelection", [rect_stretch(0, 0, 0, 120), back_key("StoryBack")], [
        label("ChooseTitle", "Choose a mission", 64, rect_fixed(0, -90, 1000, 90, anchor=(0.5, 1))),
        *cards,
        button("StoryBack", "Back", rect_fixed(170, 90, 260, 90, anchor=(0, 0)), [show("mainMenuScreen"), show("levelSelectionScreen", False)],
               size=36, oid="StoryBack"),
    ], oid="storySelection", active=False)
    panels = {key: story_panel(key, title, count) for key, title, count in
              [("One", "Story One", 25), ("Two", "Story Two", 25), ("Three", "Story Three", 5)]}
    tutorial = tutorial_strip("LevelTutorial", "LevelSelection",
                              ["Choose a campaign, then a level", "Locked levels open as you win", "Read the level's mission, then press Play"],
                              x=-200)
    fields = {
        "gameData": "GameData", "gearSelection": ref("characterSelection"), "storySelection": ref("storySelection"),
        "storyPanel_One": ref("storyPanel_One"), "storyPanel_Two": ref("storyPanel_Two"), "storyPanel_Three": ref("storyPanel_Three"),
        "sideBar": ref("sideBar"), "lvlObjective": ref("levelObjective"), "selectedImg": "builtin:tile-selected", "defaultImg": "builtin:tile",
        "LockStoryTwo": ref("LockStoryTwo"), "UnlockStoryTwo": ref("UnlockStoryTwo"), "LockStoryThree": ref("LockStoryThree"),
        "UnlockStoryThree": ref("UnlockStoryThree"), "LockSurvivalMode": ref("LockSurvivalMode"), "UnlockSurvivalMode": ref("UnlockSurvivalMode"),
        "LockPvp": ref("LockPvp"), "UnlockPvp": ref("UnlockPvp"), "topBar": ref("topBar"), "buttonAudioSource": ref("menuClick"),
        "tutorial": ref("LevelTutorial"), "Loading": ref("loading"), "loadingRadial": ref("LoadingRadialImage"),
        "loadingText": ref("LoadingPercentText"), "infoDialoge": ref("infoDialoge"), "viewAdMenu": ref("viewAdMenu"),
        "countdownText": ref("CountdownLabel"), "countdownDuration": 3,
    }
    for key, word in [("One", "One"), ("Two", "Two"), ("Three", "Three")]:
        _, pages, buttons = panels[key]
        fields[f"levelsPageStory{word}"] = [ref(p) for p in pages]
        fields[f"levelsOfStory{word}"] = [ref(b) for b in buttons]
    return node("LevelSelection", [rect_stretch(), image(BACKDROP), {"type": "LevelSelect", "id": doc.id("levelSelect"), "fields": fields}],
                [selection, *(panels[k][0] for k in ("One", "Two", "Three")), side_bar(), tutorial], oid="levelSelectionScreen",
                active=False)


# --- Sniper selection -------------------------------------------------------------------------------


def stat_row(name, caption, y, cid):
    return node(f"{name}Row", [rect_fixed(0, y, 440, 70)], [
        label(f"{name}Caption", caption, 36, rect_fixed(-90, 0, 260, 70), MUTED, "MiddleLeft"),
        label(f"{name}Value", "", 40, rect_fixed(130, 0, 180, 70), WHITE, "MiddleRight", cid=cid),
    ])


def rifle_names():
    """The rifles' names as the player's own rifles carry them, by index."""
    names = []

    def walk(o):
        names.extend(c["fields"]["displayName"] for c in o.get("components", []) if c.get("type") == "SniperRifle")
        for child in o.get("children", []):
            walk(child)

    for o in json.loads((ROOT / "content/resources/Player/Player.json").read_text())["objects"]:
        walk(o)
    if len(names) != SNIPERS:
        raise SystemExit(f"menus.py: Player.json names {len(names)} rifles, the shop shows {SNIPERS}")
    return names


def sniper_selection():
    stats = node("Stats", [rect_stretch(0, 0, 1420, 120), image(PANEL)], [
        label("SnipersTitle", "Snipers", 60, rect_fixed(0, -90, 440, 90, anchor=(0.5, 1))),
        stat_row("Damage", "Damage", 220, "DamageText"),
        stat_row("Accuracy", "Accuracy", 130, "AccuracyText"),
        stat_row("Range", "Range", 40, "RangeText"),
        stat_row("Ammo", "Ammo", -50, "AmmoText"),
        button("SniperBack", "Back", rect_fixed(0, 90, 300, 90, anchor=(0.5, 0)), [call("characterSelection", "GoToPreviousScreen")], size=36,
               oid="SniperBack"),
    ])
    # Shown by the selection controller while the rifle on show is the one the player plays with.
    selected_notice = node("SelectedNotice", [rect_fixed(0, 300, 440, 70), image([0.14, 0.45, 0.22, 0.95], raycast=False)],
                           [label("SelectedNoticeText", "Selected", 38, rect_stretch())], oid="SelectedNotice", active=False)
    actions = node("Actions", [rect_stretch(1420, 0, 0, 120), image(PANEL)], [
        node("PriceTag", [rect_fixed(0, 300, 440, 90)], [
            label("PriceCaption", "Price", 34, rect_fixed(-120, 0, 180, 80), MUTED, "MiddleLeft"),
            label("Price", "", 48, rect_fixed(80, 0, 260, 80), ACCENT, "MiddleRight", cid="PriceText"),
        ], oid="PriceTag"),
        selected_notice,
        button("Buy", "Buy", rect_fixed(0, 170, 440, 110), [call("characterSelection", "BuyCharacter")], ACCENT, 48, oid="BuyButton", primary=True),
        button("Select", "Select", rect_fixed(0, 170, 440, 110), [call("characterSelection", "SelectCharacter")],
               ACCENT, 48, oid="SelectButton", primary=True),
        button("SkinsButton", "Skins", rect_fixed(0, 30, 440, 90), [show("skinsPanel"), show("gunsRoot", False), show("gunsRoot")],
               size=38, oid="SkinsButton"),
        button("SniperFreeCoins", "Free Coins +100", rect_fixed(0, -90, 440, 90), [call("characterSelection", "GetFreeCoins")], size=38,
               oid="SniperFreeCoins"),
    ])
    browse = [
        button("PreviousSniper", "<", rect_fixed(560, 0, 110, 200, anchor=(0, 0.5)), [call("characterSelection", "PreviousCharacter")],
               size=64, oid="PreviousSniper"),
        button("NextSniper", ">", rect_fixed(-560, 0, 110, 200, anchor=(1, 0.5)), [call("characterSelection", "NextCharacter")], size=64,
               oid="NextSniper"),
    ]
    picker = node("SniperPicker", [rect_fixed(0, 190, 840, 100, anchor=(0.5, 0))], [
        button(f"Sniper{i + 1}", str(i + 1), rect_fixed((i % 9 - 4) * 92, 25 if i < 9 else -60, 80, 74),
               [call("characterSelection", "SelectCharacterByIndex", i)], size=32, oid=f"SniperPick{i + 1}") for i in range(SNIPERS)
    ])
    lock = node("SniperLock", [rect_fixed(0, 40, 110, 110), image([1, 1, 1, 0.85], "builtin:lock", raycast=False)], oid="lockImageOfChar")
    name = label("SniperName", "", 52, rect_fixed(0, 330, 700, 80), WHITE, cid="SniperNameText")
    gesture = node("Gesture", [rect_fixed(0, 240, 520, 70), image([0, 0, 0, 0.5], raycast=False), {"type": "Blink", "fields": {}}],
                   [label("GestureText", "Drag to turn the rifle", 34, rect_stretch())], oid="gesture", active=False)
    need_cash = node("NeedCash", [rect_stretch(), image(SHADE), back_key("NeedCashClose")], [node("NeedCashBox", [rect_fixed(0, 0, 1000, 460), image(DIALOG)], [
        label("NeedCashTitle", "Not enough cash", 52, rect_fixed(0, 140, 900, 80)),
        label("NeedCashLine", "Win missions, or watch a video for 100 free coins.", 34, rect_fixed(0, 40, 900, 80), MUTED),
        button("NeedCashVideo", "Free Coins +100", rect_fixed(-210, -120, 380, 100), [call("characterSelection", "GetFreeCoins")], ACCENT, 38,
               oid="NeedCashVideo", primary=True),
        button("NeedCashClose", "Close", rect_fixed(210, -120, 380, 100), [call_with("sniperPanels", "SetFasle", "needCashDialoge")],
               size=38, oid="NeedCashClose"),
    ])], oid="needCashDialoge", active=False)
    skins = node("Skins", [rect_stretch(1420, 0, 0, 120), image([0.1, 0.12, 0.15, 0.98]),
                           {"type": "GunSkins", "fields": {"guns": [ref(f"SkinMark{i}") for i in range(len(SKINS))]}},
                           back_key("SkinsDone")], [
        label("SkinsTitle", "Skins", 56, rect_fixed(0, -90, 440, 90, anchor=(0.5, 1))),
        *[button(f"Skin{name}", name, rect_fixed(0, 220 - i * 120, 400, 100),
                 [call("skinsPanel", "ActiveGun", i, component="GunSkins"), show("gunsRoot", False), show("gunsRoot")], size=38,
                 oid=f"Skin{name}", primary=True, children=[node(f"SkinMark{i}", [rect_fixed(-170, 0, 26, 26), image(ACCENT, "builtin:circle", raycast=False)],
                                                   oid=f"SkinMark{i}", active=False)]) for i, name in enumerate(SKINS)],
        button("SkinsDone", "Done", rect_fixed(0, 90, 300, 90, anchor=(0.5, 0)), [show("skinsPanel", False)], size=36, oid="SkinsDone"),
    ], oid="skinsPanel", active=False)
    tutorial = tutorial_strip("SniperTutorial", "WeaponSelection", ["Browse with the arrows or the numbers", "Buy a rifle with cash, then Select it"])
    selection = {"type": "CharacterSelection", "id": doc.id("characterSelection"), "fields": {
        "gunCamera": "Menus/GunCamera", "gunsRoot": ref("gunsRoot"), "gunCameraIns": ref("gunCameraPoint"),
        "guns": [ref(f"Gun{i}") for i in range(SNIPERS)], "gesture": ref("gesture"), "gameData": "GameData",
        "lockImageOfChar": ref("lockImageOfChar"), "selectCharacterButton": ref("SelectButton"),
        "purchaseCharacterButton": ref("BuyButton"), "damageImg": ref("DamageText"), "accuracyImg": ref("AccuracyText"),
        "rangeImg": ref("RangeText"), "ammoImg": ref("AmmoText"), "topBar": ref("topBar"), "gunPriceText": ref("PriceText"),
        "buttonAudioSource": ref("menuClick"), "needCashDialoge": ref("needCashDialoge"), "infoDialoge": ref("infoDialoge"),
        "selectedTag": ref("SelectedNotice"), "gunNameText": ref("SniperNameText"), "gunNames": rifle_names()}}
    panels = {"type": "OnOffManager", "id": doc.id("sniperPanels"), "fields": {"buttonAudioSource": ref("menuClick")}}
    return node("SniperSelection", [rect_stretch(), selection, panels, back_key("SniperBack")],
                [stats, actions, *browse, picker, name, lock, gesture, skins, tutorial, need_cash], oid="characterSelectionScreen", active=False)


# --- Panels over every screen -----------------------------------------------------------------------


def name_panel():
    manager = {"type": "NameManager", "fields": {
        "namePanel": ref("namePanel"), "nameText": ref("namePromptTyper"), "nameInput": ref("NameInput"), "okButton": ref("NameOk"),
        "placeholderText": ref("NamePlaceholder"), "required": ref("NameRequired"), "buttonAudioSource": ref("menuClick")}}
    prompt = node("NamePrompt", [rect_fixed(0, 130, 900, 80), text_comp("", 48, WHITE, cid="NamePromptText"),
                                 {"type": "TextTyper", "id": doc.id("namePromptTyper"), "fields": {"label": ref("NamePromptText"),
                                                                                                  "charactersPerSecond": 24}}],
                  oid="NamePrompt")
    field = node("NameInput", [rect_fixed(0, 20, 760, 100), image([0.06, 0.07, 0.09, 1]),
                               {"type": "InputField", "fields": {"textComponent": ref("NameInputText"), "placeholder": ref("NamePlaceholderText"),
                                                                 "characterLimit": 16, "primary": True}}], [
        label("NamePlaceholder", "", 42, rect_stretch(24, 0, 24, 0), [0.55, 0.58, 0.62, 1], "MiddleLeft", oid="NamePlaceholder",
              cid="NamePlaceholderText"),
        label("NameInputText", "", 42, rect_stretch(24, 0, 24, 0), WHITE, "MiddleLeft", cid="NameInputText"),
    ], oid="NameInput", active=False)
    box = node("NameBox", [rect_fixed(0, 0, 1000, 480), image(DIALOG)], [
        prompt, field,
        label("NameRequired", "A name is required", 32, rect_fixed(0, -60, 760, 50), [0.95, 0.45, 0.35, 1], oid="NameRequired",
              active=False),
        button("NameOk", "OK", rect_fixed(-150, -160, 260, 90), [call("nameManager", "SetName")], ACCENT, 38, oid="NameOk", active=False),
        button("NameCancel", "Cancel", rect_fixed(150, -160, 260, 90), [show("namePanel", False)], size=38, oid="NameCancel"),
    ])
    manager["id"] = doc.id("nameManager")
    return node("NamePanel", [rect_stretch(), image(SHADE), manager, back_key("NameCancel")], [box], oid="namePanel", active=False)


PRIVACY_TEXT = ("Longshot keeps your progress, cash, snipers and settings on this device only. The game records which missions you "
                "start, finish and fail, to make the missions better; these records stay beside your profile. Advertisements and the "
                "games service, where offered, ask for your consent first. You can delete your profile at any time.")


def privacy_panel():
    toggle = call_with("mainMenu", "ToggleObject", "privacyPanel")
    policy = {"type": "PrivacyPolicy", "id": doc.id("privacyPolicy"), "fields": {"m_Text_privacyPolicy": ref("PrivacyBodyText"),
                                                                                  "AgrementText": PRIVACY_TEXT}}
    return node("PrivacyPanel", [rect_stretch(), image(SHADE), policy, back_key("PrivacyClose")], [node("PrivacyBox", [rect_fixed(0, 0, 1300, 760), image(DIALOG)], [
        label("PrivacyTitle", "Privacy Policy", 56, rect_fixed(0, 300, 1100, 80)),
        label("PrivacyBody", "", 34, rect_fixed(0, 40, 1160, 420), MUTED, "UpperLeft", cid="PrivacyBodyText"),
        button("PrivacyOnline", "Read Online", rect_fixed(-180, -300, 320, 90), [call("privacyPolicy", "OpenPolicyPage")], size=36,
               oid="PrivacyOnline"),
        button("PrivacyClose", "Close", rect_fixed(180, -300, 320, 90), [toggle], ACCENT, 36, oid="PrivacyClose", primary=True),
    ])], oid="privacyPanel", active=False)


def top_bar():
    bar = {"type": "TopBarScript", "id": doc.id("topBar"), "fields": {"nameText": ref("PlayerNameText"), "cashText": ref("CashText")}}
    return node("TopBar", [rect_top(120), image([0, 0, 0, 0.45]), bar], [
        button("PlayerName", None, rect_fixed(340, -60, 600, 90, anchor=(0, 1)), [show("namePanel")], [0, 0, 0, 0], oid="PlayerName",
               children=[label("PlayerNameLabel", "", 38, rect_stretch(), WHITE, "MiddleLeft", cid="PlayerNameText")]),
        label("CashCaption", "Cash", 30, rect_fixed(-400, -60, 160, 80, anchor=(1, 1)), MUTED, "MiddleRight"),
        label("Cash", "", 38, rect_fixed(-180, -60, 260, 80, anchor=(1, 1)), ACCENT, "MiddleLeft", oid="Cash", cid="CashText"),
    ], oid="TopBar")


def loading_panel():
    return node("Loading", [rect_stretch(), image(BACKDROP)], [
        node("LoadingTip", [rect_fixed(0, -260, 1200, 60), text_comp("", 34, MUTED),
                            {"type": "Tips", "fields": {"tips": ["Hold your breath to steady the scope.", "Head shots pay 25 more."]}}]),
        node("LoadingRadial", [rect_fixed(0, 40, 260, 260), image(ACCENT, "builtin:ring", fillMethod="Radial", raycast=False, cid="LoadingRadialImage")]),
        label("LoadingPercent", "", 48, rect_fixed(0, 40, 260, 80), cid="LoadingPercentText"),
        label("LoadingCaption", "Loading", 40, rect_fixed(0, -160, 600, 70), MUTED),
    ], oid="loading", active=False)


def view_ad_panel():
    return node("ViewAdMenu", [rect_stretch(), image(SHADE)],
                [label("Countdown", "", 48, rect_fixed(0, 0, 1000, 100), cid="CountdownLabel")], oid="viewAdMenu", active=False)


def info_dialog():
    dialog = {"type": "InfoDialoge", "id": doc.id("infoDialoge"), "fields": {"infoText": ref("InfoTextText"), "infoDialogeMenu": ref("infoMenu")}}
    return node("InfoDialoge", [rect_stretch(), dialog], [node("InfoDialogeMenu", [rect_stretch(), image(SHADE), back_key("Close")], [
        node("Box", [rect_fixed(0, 0, 1200, 520), image([0.12, 0.14, 0.18, 1])], [
            label("InfoText", "", 40, rect_fixed(0, 40, 1000, 200), cid="InfoTextText"),
            button("Close", "OK", rect_fixed(0, -140, 300, 90), [call("infoDialoge", "HideDialoges")], ACCENT, 36, oid="Close",
                   cid="CloseButton", primary=True),
        ])], oid="infoMenu", active=False)], oid="InfoDialoge")


# --- The 3D view of the sniper selection ------------------------------------------------------------


def gun_view():
    # The rifles lie across the view, centred on the point the camera orbits.
    guns = [{"id": doc.id(f"Gun{i}"), "template": f"Weapons/Rifle ({i})", "name": f"Gun {i}", "active": False,
             "transform": {"position": [-0.28, 0.02, 0], "rotation": [0, 90, 0]}} for i in range(SNIPERS)]
    pedestal = node("Pedestal", [{"type": "MeshFilter", "fields": {"primitive": "Cylinder"}},
                                 {"type": "MeshRenderer", "fields": {"material": {"color": [0.16, 0.18, 0.22, 1]}}}],
                    transform={"position": [0, -0.17, 0], "scale": [1.0, 0.02, 1.0]}, layer=GUN_LAYER)
    return [
        node("Guns", [], guns + [pedestal], oid="gunsRoot", layer=GUN_LAYER),
        node("GunCameraPoint", [], oid="gunCameraPoint", transform={"position": [0, 0.65, -2.41], "rotation": [15, 0, 0]}),
        node("Sun", [{"type": "Light", "fields": {"color": [1, 0.97, 0.92], "intensity": 1.15, "ambientColor": [0.4, 0.43, 0.48]}}],
             transform={"rotation": [40, -35, 0]}),
    ]


def gun_camera():
    return {"objects": [{"name": "GunCamera", "components": [
        {"type": "Camera", "fields": {"fieldOfView": 38, "nearClipPlane": 0.05, "farClipPlane": 50, "backgroundColor": [0.09, 0.11, 0.14, 1]}},
        {"type": "OrbitCamera", "fields": {"distance": 2.5, "xSpeed": 2.5, "ySpeed": 1.5, "yMinLimit": -10, "yMaxLimit": 60, "useInput": True}},
    ]}]}


# --- The scene ----------------------------------------------------------------------------------------


def carried_settings(previous):
    """The settings screen's instance and any objects it needs, as the current scene has them."""
    canvas = previous["objects"][0]
    kept = [c for c in canvas.get("children", []) if c.get("id") == "settingsPanel"]
    if len(kept) != 1:
        raise SystemExit("menus.py: the current Menus.json has no settings screen (id settingsPanel) to carry over")
    # The settings controller sits on the screen itself, or on an object of its own beside the canvas.
    extra = [o for o in previous["objects"][1:] if o.get("id") == "Settings"]
    for o in kept + extra:
        collect_ids(o)
    global SETTINGS_REF
    SETTINGS_REF = ref("settings") if extra else ref("settingsPanel", "Settings")
    return kept[0], extra


def collect_ids(o):
    if "id" in o:
        doc.id(o["id"])
    for c in o.get("components", []):
        if "id" in c:
            doc.id(c["id"])
    for child in o.get("children", []):
        collect_ids(child)


def scene(previous):
    settings, settings_objects = carried_settings(previous)
    canvas = node("Canvas", [{"type": "Canvas", "fields": {"referenceSize": [1920, 1080]}}, rect_stretch()], [
        main_menu(), level_selection(), sniper_selection(), settings, top_bar(), name_panel(), privacy_panel(), loading_panel(),
        view_ad_panel(), info_dialog(),
    ], oid="Canvas")
    return {"objects": [
        canvas, *settings_objects,
        audio("MenuMusic", "MenuMusic", "menuMusic", "audio/Music", loop=True, playOnAwake=True, volume=0.5, group="Music"),
        audio("ButtonClick", "ButtonClick", "menuClick", "audio/Click", playOnAwake=False),
        *gun_view(),
    ]}


def dump(data):
    return json.dumps(data, indent=1, ensure_ascii=False) + "\n"


def main():
    check = "--check" in sys.argv[1:]
    previous = json.loads(SCENE.read_text())
    outputs = {SCENE: dump(scene(previous)), GUN_CAMERA: dump(gun_camera())}
    return write_or_check("menus.py", outputs, check)[0]


if __name__ == "__main__":
    sys.exit(main())
