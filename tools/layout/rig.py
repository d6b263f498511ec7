#!/usr/bin/env python3
"""Writes the player rig templates: the input, the chase camera with its
presets and pull-in, and the driving HUD with the desktop and phone sets of
on-screen controls. "Player/PlayerRig" and "Player/PlayerRigMobile" differ
in the dial's place and size; the HUD shows the set of controls that fits the
build.

    python3 tools/layout/rig.py
"""
import json
import os

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Player")
ACCENT = "#1FCBA0"
PANEL = [0.06, 0.07, 0.09, 0.62]
DIM = [1, 1, 1, 0.10]
WHITE = [1, 1, 1, 0.92]


def ref(path):
    return {"ref": path}


def rect(anchor, pivot, pos, size, stretch=False):
    if stretch:
        return {"type": "UI.RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}
    return {"type": "UI.RectTransform", "anchorMin": anchor, "anchorMax": anchor, "pivot": pivot,
            "anchoredPosition": pos, "sizeDelta": size}


def image(color, sprite=None, icon=None, raycast=False, **extra):
    c = {"type": "UI.Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if icon:
        c["icon"] = icon
    c.update(extra)
    return c


def text(value, size, align=4, style=0, color=None):
    c = {"type": "UI.Text", "text": value, "fontSize": size, "alignment": align, "fontStyle": style,
         "wrap": False, "raycastTarget": False}
    if color:
        c["color"] = color
    return c


def node(name, components, children=None, active=True):
    n = {"name": name, "components": components}
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def icon_button(name, anchor, pos, size, icon, kind="UI.Button", label=None, extra=None,
                glyph=None):
    comps = [rect(anchor, [0.5, 0.5], pos, [size, size]),
             image(PANEL, "UI/Sprites/Circle", raycast=True),
             {"type": kind, "pressedColor": [0.6, 0.6, 0.6, 1], "fadeDuration": 0.06}]
    if extra:
        comps += extra
    if glyph:  # a letter in place of an icon
        kids = [node("Icon", [rect([0.5, 0.5], [0.5, 0.5], [0, 0], [size * 0.6, size * 0.6]),
                              text(glyph, size * 0.42, 4, 1, WHITE)])]
    else:
        kids = [node("Icon", [rect([0.5, 0.5], [0.5, 0.5], [0, 6 if label else 0],
                                   [size * 0.46, size * 0.46]), image(WHITE, icon=icon)])]
    if label:
        kids.append(node("Label", [rect([0.5, 0], [0.5, 0], [0, size * 0.08], [size, size * 0.24]),
                                   text(label, size * 0.17, 4, 1, WHITE)]))
    return node(name, comps, kids)


def toggle(name, path, anchor, pos, size, icon, label):
    """An on-screen toggle: a button that steps through off and on, its ring
    lit in the accent colour while on."""
    b = icon_button(name, anchor, pos, size, icon, label=label)
    b["components"] += [
        {"type": "Skarvel.GUI.MultipleStateButton", "_button": ref(path),
         "_colourChanger": ref(path), "_states": [{}, {}]},
        {"type": "UI.ColorChanger", "_colorData": [
            {"Object": ref(path), "Colors": [PANEL, [0.12, 0.80, 0.63, 0.85]]}]}]
    return b


def recharge(name, path, anchor, pos, size, kind="ButtonWithRecharge"):
    """The boost button: the bolt while ready, the slider filling round it while it recharges."""
    b = icon_button(name, anchor, pos, size, "bolt")
    b["components"].append({"type": kind, "_button": ref(path), "_slider": ref(path + "/Charge"),
                            "_enabled": ref(path + "/On"), "_disabled": ref(path + "/Icon"),
                            "_duration": 3, "_reloadTime": 6})
    b["children"] += [
        node("Charge", [rect([0.5, 0.5], [0.5, 0.5], [0, 0], [size, size]),
                        {"type": "UI.Slider", "interactable": False, "value": 1,
                         "fillRect": ref(path + "/Charge/Fill")}],
             [node("Fill", [rect(None, None, None, None, True),
                            image([0.12, 0.80, 0.63, 0.35], "UI/Sprites/Circle")])]),
        node("On", [rect([0.5, 0.5], [0.5, 0.5], [0, 0], [size * 0.5, size * 0.5]),
                    image([1, 0.85, 0.3, 1], icon="bolt")], active=False)]
    return b


def hold(name, anchor, pos, size, icon, glyph=None):
    return icon_button(name, anchor, pos, size, icon, kind="CustomButton", glyph=glyph)


# The dial: a ring of the scale, the red zone and the launch window, the
# figures round it, the needle, and the speed, unit and gear in the middle.
D = "HUD/Safe/Dial"
DIAL = 380


def make_dial(anchor, pos, size):
    """The dial at this corner of the screen, `size` units across."""
    k = size / DIAL
    digits = [node(f"D{i}", [rect([0.5, 0.5], [0.5, 0.5], [0, 0], [60 * k, 40 * k]),
                             text(str(i), 30 * k, 4, 1, WHITE)]) for i in range(11)]
    ring = size - 40 * k
    return node("Dial", [rect(anchor, anchor, pos, [size, size])], [
        node("Back", [rect(None, None, None, None, True), image(PANEL, "UI/Sprites/Circle")]),
        node("White", [rect([0.5, 0.5], [0.5, 0.5], [0, 0], [ring, ring]),
                       image(WHITE, "UI/Sprites/Circle", imageType=2, fillMethod=2, fillOrigin=0,
                             fillClockwise=True)]),
        node("Red", [rect([0.5, 0.5], [0.5, 0.5], [0, 0], [ring, ring]),
                     image([0.95, 0.22, 0.2, 1], "UI/Sprites/Circle", imageType=2, fillMethod=2,
                           fillOrigin=0, fillClockwise=True)]),
        node("Launch", [rect([0.5, 0.5], [0.5, 0.5], [0, 0], [ring, ring]),
                        image([0.12, 0.8, 0.63, 1], "UI/Sprites/Circle", imageType=2, fillMethod=2,
                              fillOrigin=0, fillClockwise=True)], active=False),
        node("Inner", [rect([0.5, 0.5], [0.5, 0.5], [0, 0], [size - 64 * k, size - 64 * k]),
                       image([0.05, 0.06, 0.08, 0.96], "UI/Sprites/Circle")]),
        node("Digits", [rect(None, None, None, None, True), {"type": "Tovr.Tachometer",
                        "_white": ref(D + "/White"), "_red": ref(D + "/Red"),
                        "_launchRange": ref(D + "/Launch"),
                        "_digits": [ref(f"{D}/Digits/D{i}") for i in range(11)],
                        "_posFromWidthCoeff": 2.55}], digits),
        node("Arrow", [rect([0.5, 0.5], [0.5, 0.5], [0, 0], [10 * k, 10 * k])], [
            node("Needle", [rect([0.5, 0.5], [0.5, 1.0], [0, 0], [8 * k, size / 2 - 36 * k]),
                            image([1, 1, 1, 1], "UI/Sprites/Pill")])]),
        node("Hub", [rect([0.5, 0.5], [0.5, 0.5], [0, 0], [26 * k, 26 * k]),
                     image(ACCENT, "UI/Sprites/Circle")]),
        node("Speed", [rect([0.5, 0.5], [0.5, 0.5], [0, -58 * k], [240 * k, 100 * k]),
                       text("0", 88 * k, 4, 1, WHITE)]),
        node("Unit", [rect([0.5, 0.5], [0.5, 0.5], [0, -112 * k], [200 * k, 40 * k]),
                      text("km/h", 26 * k, 4, 0, [1, 1, 1, 0.6])]),
        node("Gear", [rect([0.5, 0.5], [0.5, 0.5], [0, 64 * k], [120 * k, 80 * k]),
                      text("N", 60 * k, 4, 1, WHITE)]),
    ])


# The desktop set: a row of small controls in the bottom-left corner, all
# within reach of the mouse; the dial takes the bottom-right one.
P = "HUD/Safe/PcButtons"
S = 104
PP = P + "/Panel"
pc = node("PcButtons", [rect([0, 0], [0, 0], [40, 40], [8 * (S + 16), S + 40])], [
    node("Panel", [rect(None, None, None, None, True)], [
        recharge("Boost", PP + "/Boost", [0, 0], [S / 2, S / 2 + 20], S, "BoostButton"),
        toggle("Lights", PP + "/Lights", [0, 0], [1.5 * S + 16, S / 2 + 20], S, "lightbulb", None),
        toggle("ABS", PP + "/ABS", [0, 0], [2.5 * S + 32, S / 2 + 20], S, "circle-empty", "ABS"),
        toggle("ESP", PP + "/ESP", [0, 0], [3.5 * S + 48, S / 2 + 20], S, "road", "ESP"),
        toggle("Grip", PP + "/Grip", [0, 0], [4.5 * S + 64, S / 2 + 20], S, "sliders", "GRIP"),
        toggle("Radio", PP + "/Radio", [0, 0], [5.5 * S + 80, S / 2 + 20], S, "music", None)])])
# The plain buttons both sets share: reset, repair, camera, turn signals.
shared = node("Buttons", [rect([0, 1], [0, 1], [40, -40], [5 * (S + 16), S])], [
    icon_button("Reset", [0, 0.5], [S / 2, 0], S, "refresh",
                extra=[{"type": "MultipleClickButton", "_button": ref("HUD/Safe/Buttons/Reset")}]),
    icon_button("Repair", [0, 0.5], [1.5 * S + 16, 0], S, "wrench"),
    icon_button("ChangeView", [0, 0.5], [2.5 * S + 32, 0], S, "camera"),
    icon_button("LeftTurn", [0, 0.5], [3.5 * S + 48, 0], S, "chevron-left"),
    icon_button("RightTurn", [0, 0.5], [4.5 * S + 64, 0], S, "chevron-right"),
    icon_button("Alarm", [0, 0.5], [5.5 * S + 80, 0], S, "warning"),
])

# The phone set: steering under the left thumb, pedals under the right, the
# toggles in a row below the plain buttons, so the top-right corner stays the
# minimap's at every shape of screen. A left-handed player gets the thumbs'
# controls mirrored; the two top rows stay.
M = "HUD/Safe/MobileButtons"
MP = M + "/Panel"
B = 230
T = 116
TY = -40 - S - 20 - T / 2  # the toggles' row, below the plain buttons


def TX(i):
    return 40 + T / 2 + i * (T + 16)


mobile = node("MobileButtons", [rect(None, None, None, None, True)], [
    hold("Left", [0, 0], [60 + B / 2, 60 + B / 2], B, "arrow-left"),
    hold("Right", [0, 0], [100 + 1.5 * B, 60 + B / 2], B, "arrow-right"),
    hold("Accelerator", [1, 0], [-60 - B / 2, 60 + 1.5 * B + 30], B, "arrow-up"),
    hold("Brake", [1, 0], [-60 - B / 2, 60 + B / 2], B, "arrow-down"),
    hold("HandBrake", [1, 0], [-100 - 1.5 * B, 60 + B / 2], B * 0.8, None, glyph="P"),
    node("Panel", [rect(None, None, None, None, True)], [
        recharge("Boost", MP + "/Boost", [1, 0], [-100 - 1.5 * B, 80 + 1.5 * B], T * 1.3, "BoostButton"),
        toggle("Lights", MP + "/Lights", [0, 1], [TX(0), TY], T, "lightbulb", None),
        toggle("ABS", MP + "/ABS", [0, 1], [TX(1), TY], T, "circle-empty", "ABS"),
        toggle("ESP", MP + "/ESP", [0, 1], [TX(2), TY], T, "road", "ESP"),
        toggle("Grip", MP + "/Grip", [0, 1], [TX(3), TY], T, "sliders", "GRIP"),
        toggle("Radio", MP + "/Radio", [0, 1], [TX(4), TY], T, "music", None)])])

ad = node("AdAlert", [rect([0.5, 1], [0.5, 1], [0, -40], [520, 80]), image(PANEL, "UI/Sprites/Pill")],
          [node("Text", [rect(None, None, None, None, True), text("", 34, 4, 1, WHITE)])], active=False)

def make_hud(dial):
    return node("HUD", [
    {"type": "UI.Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5,
     "sortOrder": 4},
    {"type": "Tovr.CarStateUI", "_tachometer": ref(D + "/Digits"),
     "CurrentSpeedText": ref(D + "/Speed"), "CurrentGearText": ref(D + "/Gear"),
     "MeasurementUnits": ref(D + "/Unit"), "ArrowImage": ref(D + "/Arrow/Needle"),
     "ArrowRotateTransform": ref(D + "/Arrow"), "ZeroRpmArrowAngle": -45,
     "MaxRpmArrowAngle": -315, "UpdateSpeedTime": 0.1,
     "LowRpmColor": [1, 1, 1, 1], "MediumRpmColor": [1, 0.78, 0.3, 1],
     "HighRpmColor": [1, 0.27, 0.22, 1]},
    {"type": "Tovr.MobileUI",
     "_switchablePanelMobile": ref(MP), "_switchablePanelPc": ref(PP),
     "_switchWheelsStiffnessMobile": ref(MP + "/Grip"), "_enableABSMobile": ref(MP + "/ABS"),
     "_enableESPMobile": ref(MP + "/ESP"), "_enableRadioMobile": ref(MP + "/Radio"),
     "_lightsButtonMobile": ref(MP + "/Lights"), "_enableBoostMobile": ref(MP + "/Boost"),
     "_switchWheelsStiffnessPC": ref(PP + "/Grip"), "_enableABSPC": ref(PP + "/ABS"),
     "_enableESPPC": ref(PP + "/ESP"), "_enableRadioPC": ref(PP + "/Radio"),
     "_lightsButtonPC": ref(PP + "/Lights"), "_enableBoostPC": ref(PP + "/Boost"),
     "_reset": ref("HUD/Safe/Buttons/Reset"), "_adAlert": ref("HUD/Safe/AdAlert/Text"),
     "LeftButton": ref(M + "/Left"), "RightButton": ref(M + "/Right"),
     "AccelerometerButton": ref(M + "/Accelerator"), "BrakeButton": ref(M + "/Brake"),
     "HandBrakeButton": ref(M + "/HandBrake"),
     "LeftTurnButton": ref("HUD/Safe/Buttons/LeftTurn"),
     "RightTurnButton": ref("HUD/Safe/Buttons/RightTurn"),
     "AlarmButton": ref("HUD/Safe/Buttons/Alarm"), "RepairButton": ref("HUD/Safe/Buttons/Repair"),
     "ChangeViewButton": ref("HUD/Safe/Buttons/ChangeView"),
     "mobileButtons": ref(M), "pcButtons": ref(P)},
], [node("Safe", [rect(None, None, None, None, True), {"type": "UI.SafeAreaPanel"}],
         [dial, pc, shared, mobile, ad])])


# On the desktop the dial sits in the bottom-right corner, clear of the car;
# on a phone it sits between the thumbs, smaller, below the car.
huds = {"PlayerRig": make_hud(make_dial([1, 0], [-40, 40], DIAL)),
        "PlayerRigMobile": make_hud(make_dial([0.5, 0], [0, 16], 300))}


def marker(name, pos, pitch):
    return {"name": name, "position": pos, "rotation": [pitch, 0, 0]}


def preset(name, near, far, **options):
    p = {"PresetName": name, "MinCameraLocalPosition": ref(f"CameraRig/Yaw/Pitch/{name}Near"),
         "MaxCameraLocalPosition": ref(f"CameraRig/Yaw/Pitch/{name}Far"),
         "MinTargetVehicleSize": 4, "MaxTargetVehicleSize": 7}
    p.update(options)
    return p, [marker(f"{name}Near", near[0], near[1]), marker(f"{name}Far", far[0], far[1])]


# What the chase camera may not look through: the solid world (Default, race
# obstacles, road, grass, dirt) and the other cars (Bot, Traffic,
# AutonomousVehicle), so a bus standing behind the player's car pushes the
# camera in front of it instead of swallowing it. The followed car's own
# colliders are left out by the pull-in itself.
OBSTACLE_LAYERS = 1 | (1 << 9) | (1 << 10) | (1 << 11) | (1 << 12) | (1 << 13) | (1 << 14) | (1 << 15)

presets, markers = [], []
for p, m in [
    preset("Chase", ([0, 1.55, -5.4], 9), ([0, 2.2, -7.6], 9), EnableRotation=True,
           EnableGForceOffset=True, VelocityOffset=[0, 0.004, -0.012], EnableShake=False),
    preset("Far", ([0, 2.8, -8.5], 13), ([0, 3.6, -11.5], 13), EnableRotation=True,
           ShakeCameraRadius=[0.03, 0.03], ShakeSpeed=0.4),
    preset("Hood", ([0, 1.45, 0.4], 3), ([0, 1.6, 0.6], 3), EnableRotation=True, OnlyYRotation=True,
           SetRotationSpeed=12, EnableShake=False),
]:
    presets.append(p)
    markers += m
presets.append({"PresetName": "Cockpit", "IsFirstPerson": True, "EnableRotation": True,
                "SetRotationSpeed": 14, "EnableShake": False})

camera_rig = node("CameraRig", [
    {"type": "Tovr.CameraController", "CameraPresets": presets,
     "HorizontalRotation": ref("CameraRig/Yaw"), "VerticalRotation": ref("CameraRig/Yaw/Pitch"),
     "CameraViewTransform": ref("CameraRig/Yaw/Pitch/View"),
     "CameraShakeTransform": ref("CameraRig/Yaw/Pitch/View/Shake"),
     "_distanceRaycaster": ref("CameraRig"), "_boostOffset": 1.25,
     "_boostForwardTransitionTimeCoeff": 1.0, "_boostBackTransitionTimeCoeff": 2.0},
    {"type": "Tovr.CameraDistanceRaycaster", "_target": ref("CameraRig/Yaw/Pitch/View/Shake/Camera"),
     "_startRaycastPoint": ref("CameraRig/Yaw/Pitch/CastPivot"), "_castType": 1, "_spherecastRadius": 0.25,
     "_layerMask": OBSTACLE_LAYERS},
# The pull-in casts from a metre above the car's centre, clear of the road
# that the sphere would otherwise touch at its start.
], [node("Yaw", [], [node("Pitch", [], markers + [{"name": "CastPivot", "position": [0, 1.0, 0]},
    node("View", [], [node("Shake", [], [
        {"name": "Camera", "tag": "MainCamera",
         "components": [{"type": "Camera", "FieldOfView": 62, "NearClip": 0.1, "FarClip": 1400},
                        {"type": "SoundListener"},
                        # Traffic and small props culled by distance, as the scene's camera does.
                        {"type": "OptionSettings.Quality.SetupCameraQuality", "baseDistance": 900,
                         "specialDistances": [{"layerIndex": 20, "distance": 170},
                                              {"layerIndex": 10, "distance": 260}]}]}])])])])])

for name in ("PlayerRig", "PlayerRigMobile"):
    rig = {"object": {
        "name": name,
        "components": [{"type": "Tovr.PlayerController",
                        "InitializeObjects": [ref("Input"), ref("CameraRig"), ref("HUD")]}],
        "children": [node("Input", [{"type": "Tovr.UserInput"}]), camera_rig, huds[name]]}}
    with open(os.path.join(HERE, name + ".json"), "w") as out:
        out.write(json.dumps(rig, indent=1) + "\n")
