#!/usr/bin/env python3
"""Writes the race and checkpoint content: the race HUD and panels, the bot
name label, the finish, retry and continue windows (the pause window's layout
is kept by hand in content/UI/Race/PauseWindow.json), the gate, board and beacon props, the
checkpoint templates, and the City's challenges (one "Challenges" object in
content/scenes/City.json, replaced on every run). Positions come from the
baked city (build/baked/City), so run it after a build.

    tools/race-content.py [--build build]
"""

import argparse
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

ACCENT = "#1FCBA0"
PANEL = "#161F2BFA"
TEXT = "#EEF2F6"
MUTED = "#8C99A8"
SOFT = "#3DDC84"
HARD = "#36C5F0"

BEACON_COLOURS = {
    "BotRace": "#FF8A1F",
    "TimeRace": "#9B5CFF",
    "Speed": "#FF3B4E",
    "Jump": "#FFD23F",
    "Soft": SOFT,
    "Hard": HARD,
}


def write(path, node):
    full = os.path.join(CONTENT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(node, f, indent=1, ensure_ascii=False)
        f.write("\n")


# Interface pieces ------------------------------------------------------------

def rect(amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    return {"type": "UI.RectTransform", "anchorMin": list(amin),
            "anchorMax": list(amax if amax else amin), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def full():
    return rect((0, 0), (1, 1), size=(0, 0))


def node(name, *components, children=None, active=True, template=None):
    n = {"name": name, "components": list(components)}
    if template:
        n["template"] = template
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def text(value="", size=40, colour=TEXT, align=4, bold=False, key=None, auto=True):
    comps = [{"type": "UI.Text", "text": value, "fontSize": size, "color": colour,
              "alignment": align, "fontStyle": 1 if bold else 0, "autoSize": auto,
              "minSize": 16, "maxSize": size, "wrap": False, "overflow": 1,
              "raycastTarget": False}]
    if key:
        comps.append({"type": "mv_LocalizationUI", "StringID": key})
    return comps


def label(name, r, **kw):
    return node(name, r, *text(**kw))


def image(colour=PANEL, sprite="UI/Sprites/Rounded", sliced=True, icon=None, raycast=False):
    c = {"type": "UI.Image", "color": colour, "raycastTarget": raycast}
    if icon:
        c["icon"] = icon
    elif sprite:
        c["sprite"] = sprite
        if sliced:
            c["imageType"] = 1
    return c


def icon(name, glyph, r, colour=TEXT):
    return node(name, r, image(colour, icon=glyph))


def panel(name, r, children, active=True, colour=PANEL):
    return node(name, r, image(colour, raycast=True), children=children, active=active)


def button(name, r, key, secondary=False, glyph=None):
    children = [node("Label", *([{"type": "mv_LocalizationUI", "StringID": key}] if key else []))]
    n = node(name, r, template="UI/Theme/ButtonSecondary" if secondary else "UI/Theme/Button",
             children=children)
    if glyph:
        n["children"].append(icon("Glyph", glyph, rect((0, 0.5), pivot=(0, 0.5), pos=(28, 0),
                                                        size=(52, 52)), "#0B1A16"))
    return n


def icon_button(name, glyph, r):
    return {"name": name, "template": "UI/Theme/IconButton", "components": [r],
            "children": [{"name": "Icon", "components": [{"type": "UI.Image", "icon": glyph}]}]}


def ref(path):
    return {"ref": path}


# The race HUD: race panel, countdown, turn indicator, bot labels, the
# checkpoint panels, the career bar and the pause button.
def race_hud():
    top = (0.5, 1)
    # Below the row of round buttons along the top edge.
    info = node("RaceGUI", rect(top, pivot=(0.5, 1), pos=(0, -176), size=(900, 120)),
                {"type": "RaceGUI",
                 "_lapsTab": ref("RaceGUI/Laps"), "_timeTab": ref("RaceGUI/Time"),
                 "_positionTab": ref("RaceGUI/Position"),
                 "_checkPointsInfo": ref("RaceGUI/Points/Value"),
                 "_lapsInfo": ref("RaceGUI/Laps/Value"),
                 "_timeInfo": ref("RaceGUI/Time/Value"),
                 "_positionInfo": ref("RaceGUI/Position/Value"),
                 "_counter": ref("Countdown"), "_labelLayer": ref("Labels")},
                {"type": "UI.HorizontalLayoutGroup", "spacing": 16, "childAlignment": 1},
                children=[tab("Points", "flag", "ui.race.points"),
                          tab("Laps", "refresh", "ui.race.laps"),
                          tab("Position", "trophy", "ui.race.position"),
                          tab("Time", "clock", "ui.race.time")], active=False)
    countdown = node("Countdown", rect(size=(360, 360)),
                     {"type": "Countdown", "_countdownLabel": ref("Countdown/Label"),
                      "_backCountdown": ref("Countdown/Back"),
                      "_tween": ref("Countdown/Label")},
                     children=[node("Back", full(), image("#0B1118D0", "UI/Sprites/Circle", False)),
                               node("Label", full(), *text("", 150, TEXT, bold=True),
                                    {"type": "ZRTK.Tween.mv_TweenCurveScale", "OnStart": False,
                                     "ApplyOnStart": False, "Duration": 1.0,
                                     "X": [[0, 1.5, 0, 0], [0.3, 1, 0, 0], [1, 0.9, 0, 0]],
                                     "Y": [[0, 1.5, 0, 0], [0.3, 1, 0, 0], [1, 0.9, 0, 0]],
                                     "Z": [[0, 1, 0, 0], [1, 1, 0, 0]]})], active=False)
    arrows_left = [icon(f"Left{i}", g, rect(size=(110, 110)), ACCENT)
                   for i, g in enumerate(["chevron-left", "arrow-left", "arrow-left", "undo"])]
    arrows_right = [icon(f"Right{i}", g, rect(size=(110, 110)), ACCENT)
                    for i, g in enumerate(["chevron-right", "arrow-right", "arrow-right", "undo"])]
    for a in arrows_left + arrows_right:
        a["active"] = False
    arrows_left[2]["components"][0]["sizeDelta"] = [140, 140]
    arrows_right[2]["components"][0]["sizeDelta"] = [140, 140]
    turn_children = ([icon("Forward", "arrow-up", rect(size=(110, 110)), ACCENT),
                      icon("Finish", "finish", rect(size=(120, 120)), TEXT)] +
                     arrows_left + arrows_right +
                     [node("DistanceBack", rect(pos=(0, -96), size=(200, 64)),
                           image("#0B1118CC", "UI/Sprites/Pill"),
                           children=[label("Distance", full(), value="", size=36, bold=True)])])
    turn_children[0]["active"] = False
    turn_children[1]["active"] = False
    turn = node("RaceTurn", full(),
                {"type": "RaceTurn",
                 "_left": [ref(f"RaceTurn/Follow/Left{i}") for i in range(4)],
                 "_right": [ref(f"RaceTurn/Follow/Right{i}") for i in range(4)],
                 "_forward": ref("RaceTurn/Follow/Forward"),
                 "_finish": ref("RaceTurn/Follow/Finish"),
                 "_distanceBG": ref("RaceTurn/Follow/DistanceBack"),
                 "_distance": ref("RaceTurn/Follow/DistanceBack/Distance"),
                 "_container": ref("RaceTurn/Follow"),
                 "_commonBGColour": "#0B1118CC", "_finishBGColour": "#1FCBA0E6"},
                children=[node("Follow", rect((0, 0), pivot=(0.5, 0.5), size=(220, 240)),
                               children=turn_children)], active=False)
    labels = node("Labels", full())
    panels = node("Panels", full(),
                  {"type": "CheckPoints.GUI.CheckPointGUIController",
                   "_speedFail": ref("Panels/SpeedFail"),
                   "_distanceProgress": ref("Panels/DistanceProgress"),
                   "_jumpFail": ref("Panels/JumpFail"), "_reward": ref("Panels/Reward"),
                   "_watchAd": ref("Panels/WatchAd"),
                   "_doubleReward": ref("Panels/DoubleReward"),
                   "_startRace": ref("Panels/StartRacePanel"),
                   "_progress": ref("Panels/Progress"), "_raceTurn": ref("RaceTurn")},
                  children=[start_panel(), watch_ad(), double_reward(), reward(), speed_fail(),
                            jump_fail(), distance(), progress()])
    # Left of the map in the top right corner, clear of the race tabs below.
    pause = icon_button("Pause", "pause", rect((1, 1), pivot=(1, 1), pos=(-350, -32), size=(120, 120)))
    pause["components"].append({"type": "PauseButton"})
    return {"object": {"name": "Hud", "components": [
        {"type": "UI.Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1,
         "sortOrder": 5}],
        "children": [node("Safe", full(), {"type": "SafeArea"}, children=[pause]),
                     labels, turn, info, countdown, panels]}}


def tab(name, glyph, key):
    return node(name, rect(size=(280, 120)), image(),
                {"type": "UI.LayoutElement", "preferredWidth": 280, "preferredHeight": 120},
                children=[icon("Icon", glyph, rect((0, 0.5), pivot=(0, 0.5), pos=(24, 10), size=(48, 48)), ACCENT),
                          label("Caption", rect((0, 0), (1, 0), (0.5, 0), (0, 10), (-20, 34)),
                                value="", size=26, colour=MUTED, key=key),
                          label("Value", rect((0, 0.5), (1, 0.5), (0.5, 0.5), (36, 14), (-90, 70)),
                                value="", size=56, bold=True)])


# The offer panels stand above the bottom row of round buttons.
def start_panel():
    return panel("StartRacePanel", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 180), size=(820, 340)), [
        label("Description", rect((0, 1), (1, 1), (0.5, 1), (0, -28), (-80, 70)), value="", size=52, bold=True),
        icon("Coin", "coin", rect((0.5, 1), pivot=(1, 1), pos=(-10, -116), size=(56, 56)), SOFT),
        label("Reward", rect((0.5, 1), pivot=(0, 1), pos=(10, -110), size=(300, 70)), value="", size=52, colour=SOFT, align=3, bold=True),
        button("StartRace", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 30), size=(460, 112)), "ui.race.start")],
        active=False) | {"components": [
            rect((0.5, 0), pivot=(0.5, 0), pos=(0, 180), size=(820, 340)), image(raycast=True),
            {"type": "CheckPoints.GUI.StartRace", "_description": ref("Panels/StartRacePanel/Description"),
             "_rewardCount": ref("Panels/StartRacePanel/Reward"),
             "_startButton": ref("Panels/StartRacePanel/StartRace")}]}


def watch_ad():
    p = "Panels/WatchAd/"
    return {"name": "WatchAd", "active": False, "components": [
        rect((0.5, 0), pivot=(0.5, 0), pos=(0, 180), size=(760, 340)), image(raycast=True),
        {"type": "CheckPoints.GUI.WatchAd", "_softReward": ref(p + "Soft/Amount"),
         "_hardReward": ref(p + "Hard/Amount"), "_softBack": ref(p + "Soft"),
         "_hardBack": ref(p + "Hard"), "_adButton": ref(p + "WatchAd")}],
        "children": [
            label("Caption", rect((0, 1), (1, 1), (0.5, 1), (0, -24), (-60, 60)), value="", size=44, bold=True, key="ui.checkpoint.watchad"),
            currency_row("Soft", "coin", SOFT), currency_row("Hard", "gem", HARD),
            button("WatchAd", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 30), size=(460, 112)), "ui.checkpoint.watch", glyph="ad")]}


def currency_row(name, glyph, colour, active=False, y=-100):
    return node(name, rect((0.5, 1), pivot=(0.5, 1), pos=(0, y), size=(400, 80)), children=[
        icon("Icon", glyph, rect((0.5, 0.5), pivot=(1, 0.5), pos=(-10, 0), size=(60, 60)), colour),
        label("Amount", rect((0.5, 0.5), pivot=(0, 0.5), pos=(10, 0), size=(280, 80)), value="", size=60, colour=colour, align=3, bold=True)],
        active=active)


def double_reward():
    p = "Panels/DoubleReward/"
    return {"name": "DoubleReward", "active": False, "components": [
        rect(pos=(0, -40), size=(960, 420)), image(raycast=True),
        {"type": "CheckPoints.GUI.DoubleReward", "_reward": ref(p + "Row/Amount"),
         "_yesButton": ref(p + "Double"), "_noButton": ref(p + "TakeReward")}],
        "children": [
            label("Caption", rect((0, 1), (1, 1), (0.5, 1), (0, -30), (-60, 70)), value="", size=56, bold=True, key="ui.reward.earned"),
            currency_row("Row", "coin", SOFT, active=True, y=-120),
            button("TakeReward", rect((0.5, 0), pivot=(0.5, 0), pos=(-230, 40), size=(400, 112)), "ui.reward.take", secondary=True),
            button("Double", rect((0.5, 0), pivot=(0.5, 0), pos=(230, 40), size=(400, 112)), "ui.reward.double", glyph="ad")]}


def reward():
    p = "Panels/Reward/"
    return {"name": "Reward", "active": False, "components": [
        rect((0.5, 1), pivot=(0.5, 1), pos=(0, -300), size=(420, 100)), image("#0B1118D8", "UI/Sprites/Pill"),
        {"type": "CheckPoints.GUI.Reward", "_showDuration": 2.5,
         "_softContainer": ref(p + "Soft"), "_hardContainer": ref(p + "Hard"),
         "_softReward": ref(p + "Soft/Amount"), "_hardReward": ref(p + "Hard/Amount")}],
        "children": [pill_row("Soft", "coin", SOFT), pill_row("Hard", "gem", HARD)]}


def pill_row(name, glyph, colour):
    return node(name, full(), children=[
        icon("Icon", glyph, rect((0.5, 0.5), pivot=(1, 0.5), pos=(-60, 0), size=(56, 56)), colour),
        label("Plus", rect((0.5, 0.5), pivot=(1, 0.5), pos=(-20, 0), size=(40, 80)), value="+", size=56, colour=colour, bold=True),
        label("Amount", rect((0.5, 0.5), pivot=(0, 0.5), pos=(-16, 0), size=(200, 80)), value="", size=56, colour=colour, align=3, bold=True)],
        active=False)


def speed_fail():
    return {"name": "SpeedFail", "active": False, "components": [
        rect((0.5, 1), pivot=(0.5, 1), pos=(0, -170), size=(620, 120)), image("#3A0F16E0", "UI/Sprites/Pill"),
        {"type": "CheckPoints.GUI.SpeedFail", "_showDuration": 2.5, "_result": ref("Panels/SpeedFail/Result")}],
        "children": [label("Caption", rect((0, 1), (1, 1), (0.5, 1), (0, -8), (-40, 44)), value="", size=32, colour="#FFB3BC", key="ui.checkpoint.tooslow"),
                     label("Result", rect((0, 0), (1, 0), (0.5, 0), (0, 8), (-40, 64)), value="", size=52, bold=True)]}


def jump_fail():
    return {"name": "JumpFail", "active": False, "components": [
        rect((0.5, 1), pivot=(0.5, 1), pos=(0, -170), size=(620, 100)), image("#3A0F16E0", "UI/Sprites/Pill"),
        {"type": "CheckPoints.GUI.JumpFail", "_showDuration": 2.5}],
        "children": [label("Caption", full(), value="", size=44, bold=True, key="ui.checkpoint.tooshort")]}


def distance():
    return {"name": "DistanceProgress", "active": False, "components": [
        rect((0.5, 1), pivot=(0.5, 1), pos=(0, -410), size=(560, 90)), image("#0B1118C8", "UI/Sprites/Pill"),
        {"type": "CheckPoints.GUI.DistanceProgress", "_distance": ref("Panels/DistanceProgress/Value")}],
        "children": [label("Value", full(), value="", size=48, bold=True)]}


def progress():
    p = "Panels/Progress/"
    bar = lambda name, colour: {"name": name, "template": "UI/Theme/Slider", "components": [
        rect((0, 0), (1, 0), (0.5, 0), (0, 20), (-60, 28)), {"type": "UI.Slider", "interactable": False, "value": 0}],
        "children": [{"name": "FillArea", "children": [{"name": "Fill", "components": [{"type": "UI.Image", "color": colour}]}]},
                     {"name": "HandleArea", "active": False}]}
    return {"name": "Progress", "active": False, "components": [
        rect((0.5, 1), pivot=(0.5, 1), pos=(0, -170), size=(720, 130)), image(),
        {"type": "Progress", "_background": ref(p + "Level"), "_foreground": ref(p + "Moving"),
         "_value": ref(p + "Value"), "_delay": 0.6, "_disableDelay": 1.6}],
        "children": [label("Value", rect((0, 1), (1, 1), (0.5, 1), (0, -14), (-60, 56)), value="", size=40, bold=True),
                     bar("Level", "#1FCBA060"), bar("Moving", ACCENT)]}


def nickname():
    return {"object": {"name": "NickName", "components": [
        rect((0, 0), pivot=(0.5, 0), size=(300, 110)),
        {"type": "Nickname", "_nick": ref("Name"), "_place": ref("Place")}],
        "children": [
            node("Place", rect((0.5, 0), pivot=(0.5, 0), size=(96, 72)),
                 *text("1", 56, ACCENT, bold=True), active=False),
            label("Name", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 76), size=(300, 40)), value="", size=32, colour=TEXT, bold=True)]}}


# Windows ---------------------------------------------------------------------

def window(name, kind, fields, panel_size, children, popup_dim="#05080CC4"):
    comps = [full(), dict({"type": kind, "windowContent": ref("Content")}, **fields)]
    return {"object": {"name": name, "components": comps, "children": [
        node("Content", full(), children=[
            node("Dim", full(), image(popup_dim, None, raycast=True)),
            node("Safe", full(), {"type": "SafeArea"}, children=[
                {"name": "Panel", "template": "UI/Theme/Panel",
                 "components": [rect(size=panel_size), {"type": "UI.Image", "color": "#1A2431"}],
                 "children": children}])])]}}


def header(key):
    return label("Header", rect((0, 1), (1, 1), (0.5, 1), (0, -48), (-260, 96)), value="", size=56, bold=True, key=key)


def close():
    return icon_button("Close", "close", rect((1, 1), pivot=(1, 1), pos=(-28, -28), size=(104, 104)))


def question(name, kind, header_key, description_key, yes_key, no_key, extra=None):
    p = "Content/Safe/Panel/"
    fields = {"_header": ref(p + "Header"), "_description": ref(p + "Description"),
              "_yesButtonText": ref(p + "Yes/Label"), "_yesButton": ref(p + "Yes"),
              "_noButton": ref(p + "No"), "_closeButton": ref(p + "Close")}
    children = [header(header_key),
                label("Description", rect((0, 0), (1, 1), pos=(0, 30), size=(-160, -340)), value="", size=40, colour=MUTED, key=description_key),
                button("Yes", rect((0.5, 0), pivot=(0.5, 0), pos=(210, 56), size=(380, 112)), yes_key),
                button("No", rect((0.5, 0), pivot=(0.5, 0), pos=(-210, 56), size=(380, 112)), no_key, secondary=True),
                close()]
    if extra:
        f, c = extra
        fields.update(f)
        children += c
    return window(name, kind, fields, (1160, 620), children)


def finish_window():
    return {"object": {"name": "FinishWindow", "components": [full(), {"type": "FinishWindow", "windowContent": ref("Content")}],
            "children": [node("Content", full(), children=[
                node("Banner", rect(size=(1200, 260)), image("#0B1118E0"), children=[
                    icon("Flag", "finish", rect((0, 0.5), pivot=(0, 0.5), pos=(60, 0), size=(150, 150)), ACCENT),
                    label("Title", rect((0, 0), (1, 1), pos=(90, 0), size=(-300, 0)), value="", size=110, bold=True, key="ui.race.finish")])])]}}


RACE_WINDOWS = ["UI/Windows/ConfirmWindow", "UI/Race/PauseWindow", "UI/Race/FinishWindow",
                "UI/Race/RestartQuestionWindow", "UI/Race/ContinueRaceWindow"]


def windows_root(extra=(), sort=10):
    return {"object": {"name": "Windows", "components": [
        {"type": "UI.Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1, "sortOrder": sort},
        {"type": "WindowManager", "_container": ref(""), "windowPrefabs": RACE_WINDOWS + list(extra)}]}}


# World props -----------------------------------------------------------------

def mesh(name, shape, pos, scale, colour, emission=None, intensity=1.0, shadows=False, rot=None):
    material = {"colour": colour}
    if emission:
        material.update({"emission": emission, "emissionIntensity": intensity})
    n = {"name": name, "position": list(pos), "scale": list(scale),
         "components": [{"type": "MeshRenderer", "Mesh": "builtin/" + shape, "Material": material,
                         "CastShadows": shadows}]}
    if rot:
        n["rotation"] = list(rot)
    return n


def props():
    # The lit gate over a race waypoint: two posts and a banner.
    write("Race/Gate", {"object": {"name": "Gate", "children": [
        mesh("PostLeft", "box", (-8, 3, 0), (0.6, 6, 0.6), "#1FCBA0", "#1FCBA0", 2.5),
        mesh("PostRight", "box", (8, 3, 0), (0.6, 6, 0.6), "#1FCBA0", "#1FCBA0", 2.5),
        mesh("Banner", "box", (0, 6.3, 0), (16.6, 0.9, 0.3), "#0E3B33", "#1FCBA0", 1.2),
        mesh("Beam", "cylinder", (0, 20, 0), (1.2, 28, 1.2), "#1FCBA0", "#1FCBA0", 1.6)]}})
    # Chevron boards across the way on from a sharp turn.
    boards = []
    for i, x in enumerate((-6, -2, 2, 6)):
        boards.append(mesh(f"Board{i}", "box", (x, 1.6, 0), (3.6, 1.6, 0.2), "#F04A3A", "#F04A3A", 0.8))
        boards.append(mesh(f"Stripe{i}", "box", (x, 1.6, -0.12), (0.6, 1.7, 0.05), "#FFFFFF", "#FFFFFF", 0.6,
                           rot=(0, 0, 35)))
        boards.append(mesh(f"Leg{i}", "box", (x, 0.4, 0), (0.2, 0.8, 0.2), "#2A2F36"))
    write("Race/Chevron", {"object": {"name": "Chevron", "children": boards}})
    # Tall beacons, seen from across the city. The column starts above a car's
    # roof, so a car standing at the checkpoint, and its chase camera, are not
    # inside it.
    for kind, colour in BEACON_COLOURS.items():
        write(f"Race/Beacon{kind}", {"object": {"name": "Beacon", "children": [
            mesh("Column", "cylinder", (0, 32.5, 0), (2.2, 55, 2.2), colour, colour, 2.2),
            mesh("Halo", "cylinder", (0, 0.15, 0), (11, 0.3, 11), colour, colour, 1.4),
            mesh("Crown", "sphere", (0, 61, 0), (5, 5, 5), colour, colour, 3.0)]}})
    write("Race/AdRing", {"object": {"name": "AdRing", "children": [
        mesh("Ring", "cylinder", (0, 12, 0), (4.2, 1.2, 4.2), "#FFFFFF", "#FFFFFF", 2.0)]}})


# Challenges in the city -----------------------------------------------------

def trigger(size, centre=(0, 2, 0)):
    return [{"type": "BoxCollider", "IsTrigger": True, "Size": list(size), "Center": list(centre)},
            {"type": "Trigger", "_layers": (1 << 8)}]


def yaw_of(a, b):
    return math.degrees(math.atan2(b[0] - a[0], b[2] - a[2]))


def challenges(build):
    baked = os.path.join(build, "baked", "City")
    roads = json.load(open(os.path.join(baked, "Roads.json")))["object"]["children"][0]["children"]
    lanes = {r["name"].split(" ", 1)[1]: [c["position"] for c in r["children"]] for r in roads}
    plan = json.load(open(os.path.join(CONTENT, "City", "CityPlan.json")))
    objects = []
    ids = iter(range(1, 1000))

    def at(road, frac):
        w = lanes[road]
        i = min(len(w) - 2, int(frac * (len(w) - 1)))
        return w[i], yaw_of(w[i], w[i + 1])

    def beacon(kind):
        return {"name": "Beacon", "template": f"Race/Beacon{kind}"}

    # Races: bot races first, then time races.
    races = [
        ("BotRace", "Downtown Dash", 0.0, 1.0, 3, 600, [3, 3, 3, 3], None),
        ("BotRace", "Old Town Circuit", 0.0, 1.0, 2, 900, [3, 3, 3, 3], None),
        ("BotRace", "Harbour Sprint", 0.0, 1.0, 1, 800, [3, 3, 3, 3], None),
        ("BotRace", "Ring Run", 0.02, 0.34, 1, 1200, [3, 3, 3, 3], None),
        ("BotRace", "Ring Run", 0.52, 0.84, 1, 1500, [3, 3, 3, 3], None),
        # Time limits from the race AI in the starting car (id 3) and in the
        # fastest (id 8), bench/city-races.py timed: the Ring's first stretch
        # is easy in the starting car, the Harbour needs a better one.
        ("TimeRace", "Downtown Dash", 0.5, 0.5, 1, 400, None, 90),
        ("TimeRace", "Ring Run", 0.36, 0.5, 1, 700, None, 40),
        ("TimeRace", "Ring Run", 0.1, 0.3, 1, 800, None, 50),
        ("TimeRace", "Harbour Sprint", 0.35, 0.95, 1, 900, None, 60),
        ("TimeRace", "Ring Run", 0.86, 0.99, 1, 600, None, 32),
    ]
    colours = ["#D9383A", "#F2C14E", "#3A7BD5", "#F5F5F5"]
    for n, (kind, route, a, b, laps, reward, bots, seconds) in enumerate(races):
        data = {"_reward": reward, "_laps": laps}
        if bots:
            data["_botData"] = [{"_id": car, "_colour": colours[i]} for i, car in enumerate(bots)]
        else:
            data["_time"] = seconds
        obj = {"name": f"{kind}_{n + 1}",
               "components": trigger((12, 6, 10)) + [
                   {"type": f"CheckPoints.{kind}", "_id": next(ids), "_raceData": data,
                    "infoDescription": f"race.name.{n + 1}"},
                   {"type": "Race.CityRaceRoute", "Route": route, "From": a, "To": b}],
               "children": [beacon(kind)]}
        objects.append(obj)

    # Speed traps on long straights, easy to hard.
    speed = [("Ring North", 0.5, 60), ("Grand Avenue South", 0.4, 70), ("Ring East", 0.5, 80),
             ("Ring South East", 0.5, 90), ("Ring West", 0.5, 100), ("Canal Bridge", 0.5, 100),
             ("Meadow Road", 0.5, 130), ("Ring South West", 0.5, 150)]
    for i, (road, frac, kmh) in enumerate(speed):
        p, yaw = at(road, frac)
        objects.append({"name": f"Speed_{i + 1}", "position": p, "rotation": [0, yaw, 0],
                        "components": trigger((14, 6, 4)) + [
                            {"type": "CheckPoints.SpeedCheckPoint", "_id": next(ids),
                             "_threshold": kmh, "_reward": kmh * 3}],
                        "children": [beacon("Speed")]})

    # Jumps: the city's ramps, and two kickers of our own on open ground.
    ramps = [(r["at"], r["yaw"], r["length"], r["height"]) for r in plan["ramps"]]
    thresholds = [14, 14, 10, 12, 12, 20]
    kickers = [([130, -300], 90, 10, 1.6), ([470, -40], 0, 12, 2.2)]
    for i, (at2, yaw, length, height) in enumerate(ramps + kickers):
        rad = math.radians(yaw)
        fwd = (math.sin(rad), math.cos(rad))
        lip = [at2[0] + fwd[0] * (length / 2 + 2), 0, at2[1] + fwd[1] * (length / 2 + 2)]
        children = [beacon("Jump")]
        if i >= len(ramps):
            slope = math.degrees(math.atan2(height, length))
            # In the checkpoint's own frame: on its way in, rising to the lip.
            children.append({"name": "Kicker", "position": [0, height / 2 - 0.6, -(length / 2 + 2)],
                             "rotation": [-slope, 0, 0], "components": [
                                 {"type": "MeshRenderer", "Mesh": "builtin/box", "Material": {"colour": "#C9A227"}},
                                 {"type": "BoxCollider", "Size": [6, 1, length + 1]}],
                             "scale": [6, 1, length + 1]})
            children[-1]["components"][1]["Size"] = [1, 1, 1]
        objects.append({"name": f"Jump_{i + 1}", "position": [lip[0], 1.0, lip[2]], "rotation": [0, yaw, 0],
                        "components": trigger((8, 6, 3)) + [
                            {"type": "CheckPoints.JumpCheckPoint", "_id": next(ids),
                             "_threshold": thresholds[i], "_reward": 150 + 50 * i}],
                        "children": children})

    # Currency pick-ups along the streets.
    currency_roads = ["Park Row", "First Street", "Central Boulevard East", "Third Street",
                      "Crown Street West", "West Street 2", "Mint Street 3", "Grand Avenue 4",
                      "Glass Street 2", "Quay Street 3", "Harbour Road", "North Quay",
                      "Dock Street", "Foundry Road", "Lakeside Drive", "Hill Road",
                      "Orchard Way", "Market Street", "Bell Street", "Mill Road"]
    for i, road in enumerate(currency_roads):
        p, yaw = at(road, 0.5)
        hard = i % 5 in (1, 3)
        ads = i % 4 == 2
        kind = "Hard" if hard else "Soft"
        children = [beacon(kind)]
        if ads:
            children.append({"name": "AdRing", "template": "Race/AdRing"})
        children.append(mesh("Coin", "cylinder", (0, 1.8, 0), (2.2, 0.3, 2.2), BEACON_COLOURS[kind],
                             BEACON_COLOURS[kind], 1.8, rot=(90, 0, 0)))
        objects.append({"name": f"Currency_{i + 1}", "position": p, "rotation": [0, yaw, 0],
                        "components": trigger((8, 6, 6)) + [
                            {"type": "CheckPoints.CurrencyCheckPoint", "_id": next(ids),
                             "_currency": 2 if hard else 1, "_isForAds": ads,
                             "_adContainer": ref(f"Currency_{i + 1}/AdRing") if ads else None}],
                        "children": children})
        if not ads:
            del objects[-1]["components"][-1]["_adContainer"]

    # The traffic's rays look past the checkpoints' triggers.
    for o in objects:
        o["layer"] = "Ignore Raycast"
    # The manager owns every challenge: it hides them during a race and counts
    # the completed ones for the career.
    manager = {"type": "CheckPoints.CheckPointManager",
               "_checkPoints": [ref(o["name"]) for o in objects]}
    return {"object": {"name": "Challenges", "components": [manager], "children": objects}}


# The City scene takes the three as templates, each on a line of its own.
CITY_LINES = [
    '    { "name": "Challenges", "template": "Race/CityChallenges" },',
    '    { "name": "Hud", "template": "UI/Race/RaceHud" },',
    '    { "name": "Windows", "template": "UI/Race/DrivingWindows" }',
]


def city_scene(build):
    write("Race/CityChallenges", challenges(build))
    path = os.path.join(CONTENT, "scenes", "City.json")
    lines = [l.rstrip("\n") for l in open(path, encoding="utf-8")]
    lines = [l for l in lines if not any(l.strip().rstrip(",") == c.strip().rstrip(",") for c in CITY_LINES)]
    end = max(i for i, l in enumerate(lines) if l.strip() == "]")
    last = end - 1
    while not lines[last].strip():
        last -= 1
    if not lines[last].rstrip().endswith(","):
        lines[last] = lines[last].rstrip() + ","
    lines[end:end] = CITY_LINES
    json.loads("\n".join(lines))  # still one valid scene
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    args = parser.parse_args()
    write("UI/Race/RaceHud", race_hud())
    write("GUI/NickName", nickname())
    write("UI/Race/FinishWindow", finish_window())
    write("UI/Race/RestartQuestionWindow", question(
        "RestartQuestionWindow", "RestartQuestionWindow", "ui.race.lost.header",
        "ui.race.lost.description", "ui.race.retry", "ui.race.giveup"))
    write("UI/Race/ContinueRaceWindow", question(
        "ContinueRaceWindow", "ContinueRaceWindow", "ui.race.continue.header",
        "ui.race.continue.description", "ui.yes", "ui.no",
        extra=({"_rewardLabel": {"ref": "Content/Safe/Panel/RewardRow/Amount"}},
               [currency_row("RewardRow", "coin", SOFT, active=True, y=-170)])))
    write("UI/Race/RaceWindows", windows_root())
    write("UI/Race/DrivingWindows",
          # Above the fader, so a pause window opened while the city fades in takes its taps.
          windows_root(["UI/Garage/OptionsWindow", "UI/Garage/RateWindow"], sort=95))
    props()
    city_scene(args.build)


if __name__ == "__main__":
    main()
