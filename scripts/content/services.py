#!/usr/bin/env python3
"""Writes the templates of the run-long services: content/resources/Services/AdsManager.json (the
advertising controller with the local advertising service, its spots, banner strip and consent
form) and content/resources/Services/PlayServices.json (the games-service controller with the local
games service and its screens). Built from the menu script's widgets, so they look alike.

    scripts/content/services.py           write the files
    scripts/content/services.py --check   fail when the files differ from what the script writes
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import menus as ui  # noqa: E402
from authoring.outputs import write_or_check  # noqa: E402
from menus import ACCENT, BUTTON, DIALOG, MUTED, SHADE, WHITE, label, node, rect_fixed, rect_stretch, ref  # noqa: E402

ROOT = ui.ROOT
ADS = ROOT / "content/resources/Services/AdsManager.json"
PLAY_SERVICES = ROOT / "content/resources/Services/PlayServices.json"

# The game's own promotional spots: its campaigns, its modes and its rifles.
SPOTS = [
    ("Story One", "Twenty-five contracts in the city. Every target has a story; every shot has a cost.", "Play Story One",
     [0.85, 0.55, 0.15, 1]),
    ("Survival", "Prisoners are breaking out of the yard. Stop them one by one and beat your high score.", "Play Survival",
     [0.75, 0.2, 0.16, 1]),
    ("Seventeen rifles", "Stronger scopes, faster bolts, four skins each. Find yours under Snipers.", "Open Snipers",
     [0.3, 0.6, 0.85, 1]),
    ("Story Two", "The cartel runs the harbour. Twenty-five missions, opened through Story Three.", "Play Story Two",
     [0.25, 0.7, 0.45, 1]),
    ("PVP", "Four gunmen at a time, out of every door. Spot them before they spot you.", "Play PVP", [0.65, 0.35, 0.8, 1]),
    ("Story Three", "Five missions. The last stand. No second chances.", "Play Story Three", [0.9, 0.8, 0.3, 1]),
]


def canvas(name, order, children, components=(), oid=None):
    return node(name, [{"type": "Canvas", "fields": {"referenceSize": [1920, 1080], "sortingOrder": order}}, rect_stretch(),
                       *components], children, oid=oid)


def plain_button(name, caption, rect, on_click, color=BUTTON, size=40, oid=None, cid=None, text_cid=None):
    """A button whose caption label can be referred to (its text changes)."""
    b = {"type": "Button", "fields": {"onClick": on_click}}
    if cid:
        b["id"] = ui.doc.id(cid)
    return node(name, [rect, ui.image(color), b], [label(name + "Label", caption, size, rect_stretch(), cid=text_cid)], oid=oid)


def spot_screen():
    close = plain_button("AdSpotClose", "Close", rect_fixed(-220, -80, 400, 100, anchor=(1, 1)), [ui.call("adSpotScreen", "Close")],
                         [0.24, 0.28, 0.35, 0.95], 34, oid="AdSpotClose", cid="AdSpotCloseButton", text_cid="AdSpotCloseText")
    card = node("AdSpotCard", [rect_fixed(0, 10, 1400, 640), ui.image(DIALOG, raycast=False)], [
        node("AdSpotAccent", [rect_fixed(-688, 0, 24, 640), ui.image(ACCENT, raycast=False, cid="AdSpotAccentImage")]),
        label("AdSpotHeadline", "", 96, rect_fixed(20, 170, 1240, 140), cid="AdSpotHeadlineText"),
        label("AdSpotBody", "", 42, rect_fixed(20, 10, 1200, 160), MUTED, cid="AdSpotBodyText"),
        node("AdSpotAction", [rect_fixed(20, -180, 600, 110), ui.image(ACCENT, raycast=False)],
             [label("AdSpotActionLabel", "", 40, rect_stretch(), cid="AdSpotActionText")]),
    ])
    panel = node("AdSpot", [rect_stretch(), ui.image([0.04, 0.05, 0.07, 0.98]), ui.back_key("AdSpotClose")], [
        label("AdSpotKind", "", 32, rect_fixed(60, -70, 1100, 60, anchor=(0, 1), pivot=(0, 0.5)), MUTED, "MiddleLeft",
              cid="AdSpotKindText"),
        card,
        label("AdSpotCountdown", "", 40, rect_fixed(0, -400, 1400, 60), WHITE, cid="AdSpotCountdownText"),
        node("AdSpotTrack", [rect_fixed(0, -460, 1400, 16), ui.image([1, 1, 1, 0.12], raycast=False)]),
        node("AdSpotProgress", [rect_fixed(0, -460, 1400, 16),
                                ui.image(ACCENT, raycast=False, fillMethod="Horizontal", fillAmount=0.0, cid="AdSpotProgressImage")]),
        close,
    ], oid="AdSpotPanel", active=False)
    screen = {"type": "AdSpotScreen", "id": ui.doc.id("adSpotScreen"), "fields": {
        "panel": ref("AdSpotPanel"), "kindText": ref("AdSpotKindText"), "headlineText": ref("AdSpotHeadlineText"),
        "bodyText": ref("AdSpotBodyText"), "actionText": ref("AdSpotActionText"), "accentImage": ref("AdSpotAccentImage"),
        "countdownText": ref("AdSpotCountdownText"), "progressImage": ref("AdSpotProgressImage"),
        "closeButton": ref("AdSpotCloseButton"), "closeText": ref("AdSpotCloseText")}}
    return canvas("AdSpotCanvas", 100, [panel], [screen])


def banner_strip():
    # At the top right, as banners go, clear of the mission's counter, pause and outline controls
    # and right of the hint panel; flush with the pause control's right edge and narrow enough to
    # stay off the scope's rim on a 4:3 screen.
    strip = node("AdBanner", [rect_fixed(-190, -185, 330, 80, anchor=(1, 1)), ui.image([0.1, 0.12, 0.16, 0.96]),
                              {"type": "Button", "fields": {"onClick": [ui.call("adBannerStrip", "Clicked")]}}], [
        node("AdBannerAccent", [rect_fixed(-159, 0, 12, 80), ui.image(ACCENT, raycast=False, cid="AdBannerAccentImage")]),
        label("AdBannerTag", "Ad", 18, rect_fixed(-131, 26, 40, 24), MUTED),
        label("AdBannerHeadline", "", 26, rect_fixed(-20, 0, 166, 70), WHITE, "MiddleLeft", cid="AdBannerHeadlineText"),
        label("AdBannerAction", "", 20, rect_fixed(111, 0, 100, 70), ACCENT, cid="AdBannerActionText"),
    ], oid="AdBannerPanel", active=False)
    strip_component = {"type": "AdBannerStrip", "id": ui.doc.id("adBannerStrip"), "fields": {
        "panel": ref("AdBannerPanel"), "headlineText": ref("AdBannerHeadlineText"), "actionText": ref("AdBannerActionText"),
        "accentImage": ref("AdBannerAccentImage")}}
    return canvas("AdBannerCanvas", 50, [strip], [strip_component])


CONSENT_TEXT = ("Longshot shows its own promotional spots: a banner during play, a full-screen spot now and then, and videos "
                "you can choose to watch for coins and rewards. May they be chosen using how you play? Either way nothing "
                "leaves this device, and you can play on.")


def consent_form():
    box = node("ConsentBox", [rect_fixed(0, 0, 1300, 660), ui.image(DIALOG)], [
        label("ConsentTitle", "Your privacy", 64, rect_fixed(0, 220, 1100, 100)),
        label("ConsentText", CONSENT_TEXT, 38, rect_fixed(0, 30, 1120, 260), MUTED),
        plain_button("ConsentAllow", "Allow", rect_fixed(220, -220, 380, 110), [ui.call("consent", "Allow")], ACCENT, 40,
                     oid="ConsentAllow"),
        plain_button("ConsentDeny", "Don't allow", rect_fixed(-220, -220, 380, 110), [ui.call("consent", "Deny")], BUTTON, 40,
                     oid="ConsentDeny"),
    ])
    # The back key has nothing to close here: the form stays until it is answered.
    panel = node("ConsentForm", [rect_stretch(), ui.image(SHADE), {"type": "BackTarget"}], [box], oid="ConsentForm", active=False)
    return canvas("ConsentCanvas", 110, [panel])


def ads_template():
    ui.doc = ui.Doc()
    spot_canvas, strip_canvas, consent_canvas = spot_screen(), banner_strip(), consent_form()
    spots = [{"headline": h, "body": b, "action": a, "accent": c} for h, b, a, c in SPOTS]
    return {"objects": [node("AdsManager", [
        {"type": "AdsManager"},
        {"type": "LocalAdNetwork", "fields": {"spots": spots, "screen": ref("adSpotScreen"), "banner": ref("adBannerStrip")}},
        {"type": "LocalConsent", "id": ui.doc.id("consent"), "fields": {"form": ref("ConsentForm")}},
    ], [strip_canvas, spot_canvas, consent_canvas])]}


ACHIEVEMENTS = [  # setting of the id, title, what earns it (PlayServices reports these goals)
    ("achievementLogin", "Login", "Sign in to Longshot Games."),
    ("achievementCollector", "Collector", "Own all seventeen snipers."),
    ("achievementTheHunter", "The Hunter", "Take down 50 enemies."),
    ("achievementTheExecutioner", "The Executioner", "Land 25 head shots."),
    ("achievementBloodThrust", "Blood Thrust", "Take down 250 enemies."),
]
LEADERBOARDS = [("leaderboardHeadShots", "Head Shots"), ("leaderboardMaxScore", "Survival High Score")]


def close_button(name, operation):
    return plain_button(name, "Close", rect_fixed(-190, -80, 300, 100, anchor=(1, 1)), [ui.call("gamesService", operation)], BUTTON, 36,
                        oid=name)


def achievement_row(i, setting, title, description):
    y = 270 - i * 150
    n = f"Achievement{i}"
    row = {"type": "AchievementRow", "id": ui.doc.id(f"{n}Row"), "fields": {
        "idSetting": setting, "title": title, "description": description, "titleText": ref(f"{n}TitleText"),
        "descriptionText": ref(f"{n}DescriptionText"), "progressText": ref(f"{n}ProgressText"), "progressBar": ref(f"{n}BarImage")}}
    return node(n, [rect_fixed(0, y, 1500, 130), ui.image([0.16, 0.18, 0.23, 1], raycast=False), row], [
        label(f"{n}Title", title, 44, rect_fixed(-330, 25, 780, 60), WHITE, "MiddleLeft", cid=f"{n}TitleText"),
        label(f"{n}Description", description, 30, rect_fixed(-330, -30, 780, 50), MUTED, "MiddleLeft", cid=f"{n}DescriptionText"),
        node(f"{n}Track", [rect_fixed(420, -10, 400, 20), ui.image([1, 1, 1, 0.12], raycast=False)]),
        node(f"{n}Bar", [rect_fixed(420, -10, 400, 20),
                         ui.image(ACCENT, raycast=False, fillMethod="Horizontal", fillAmount=0.0, cid=f"{n}BarImage")]),
        label(f"{n}Progress", "0%", 36, rect_fixed(420, 35, 400, 50), ACCENT, cid=f"{n}ProgressText"),
    ])


def leaderboard_column(i, setting, title):
    n = f"Leaderboard{i}"
    column = {"type": "LeaderboardColumn", "id": ui.doc.id(f"{n}Column"), "fields": {
        "idSetting": setting, "title": title, "titleText": ref(f"{n}TitleText"), "scoresText": ref(f"{n}ScoresText")}}
    return node(n, [rect_fixed(-380 + i * 760, -40, 700, 760), ui.image([0.16, 0.18, 0.23, 1], raycast=False), column], [
        label(f"{n}Title", title, 48, rect_fixed(0, 320, 640, 80), ACCENT, cid=f"{n}TitleText"),
        label(f"{n}Scores", "", 38, rect_fixed(0, -40, 620, 600), WHITE, "UpperLeft", cid=f"{n}ScoresText"),
    ])


def games_screens():
    sign_in = node("SignInPanel", [rect_stretch(), ui.image(SHADE), ui.back_key("SignInCancel")], [
        node("SignInBox", [rect_fixed(0, 0, 1200, 560), ui.image(DIALOG)], [
            label("SignInTitle", "Longshot Games", 64, rect_fixed(0, 190, 1000, 100)),
            label("SignInQuestion", "", 42, rect_fixed(0, 70, 1100, 80), cid="SignInText"),
            label("SignInNote", "Your achievements and leaderboards are kept on this device.", 32, rect_fixed(0, -20, 1100, 60), MUTED),
            plain_button("SignInConfirm", "Sign in", rect_fixed(220, -180, 380, 110), [ui.call("gamesService", "ConfirmSignIn")], ACCENT,
                         40, oid="SignInConfirm"),
            plain_button("SignInCancel", "Not now", rect_fixed(-220, -180, 380, 110), [ui.call("gamesService", "CancelSignIn")], BUTTON,
                         40, oid="SignInCancel"),
        ])], oid="SignInPanel", active=False)
    achievements = node("AchievementsPanel", [rect_stretch(), ui.image([0.06, 0.07, 0.1, 0.98]), ui.back_key("AchievementsClose")], [
        label("AchievementsTitle", "Achievements", 72, rect_fixed(0, 450, 1200, 110)),
        *[achievement_row(i, *a) for i, a in enumerate(ACHIEVEMENTS)],
        close_button("AchievementsClose", "CloseAchievements"),
    ], oid="AchievementsPanel", active=False)
    leaderboards = node("LeaderboardPanel", [rect_stretch(), ui.image([0.06, 0.07, 0.1, 0.98]), ui.back_key("LeaderboardClose")], [
        label("LeaderboardTitle", "Leaderboards", 72, rect_fixed(0, 450, 1200, 110)),
        *[leaderboard_column(i, *b) for i, b in enumerate(LEADERBOARDS)],
        close_button("LeaderboardClose", "CloseLeaderboard"),
    ], oid="LeaderboardPanel", active=False)
    return canvas("GamesCanvas", 95, [sign_in, achievements, leaderboards])


def play_services_template():
    ui.doc = ui.Doc()
    screens = games_screens()
    service = {"type": "LocalGamesService", "id": ui.doc.id("gamesService"), "fields": {
        "signInPanel": ref("SignInPanel"), "signInText": ref("SignInText"), "achievementsPanel": ref("AchievementsPanel"),
        "leaderboardPanel": ref("LeaderboardPanel"), "achievements": [ref(f"Achievement{i}Row") for i in range(len(ACHIEVEMENTS))],
        "leaderboards": [ref(f"Leaderboard{i}Column") for i in range(len(LEADERBOARDS))]}}
    return {"objects": [node("PlayServices", [{"type": "PlayServices"}, service], [screens])]}


def main():
    check = "--check" in sys.argv[1:]
    outputs = {ADS: ui.dump(ads_template()), PLAY_SERVICES: ui.dump(play_services_template())}
    return write_or_check("services.py", outputs, check)[0]


if __name__ == "__main__":
    sys.exit(main())
