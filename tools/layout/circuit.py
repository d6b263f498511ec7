#!/usr/bin/env python3
"""Writes the proving ground's circuit: a closed route for the race driver
with a long straight, fast sweepers, esses and two hairpins, its waypoints
with overtaking zones and speed limits from the bends, and the road surface
with kerbs on the outside of the bends.

    python3 tools/layout/circuit.py

It also writes the drift loop round the skid pad: an oval whose tight ends
the drift driver takes sideways.
"""
import json
import math

WIDTH = 14.0            # road width, metres
ZONE = 5.0              # overtaking room either side of the racing line
LATERAL = 7.5           # m/s^2 of cornering the limits allow
BRAKING = 6.0           # m/s^2 of braking the limits allow into a bend
TOP = 70.0              # m/s, the highest limit
SLOWEST = 9.0           # m/s, the lowest limit
SPACING = 12.0          # metres between waypoints
RIDE = 0.5              # waypoint height above the ground

# Control points of the centreline, clockwise seen from above (x east, z north).
CONTROL = [
    (192, -185), (200, -60), (200, 80), (200, 220), (208, 320),   # the main straight, north
    (240, 400), (300, 448), (362, 455),                           # fast right sweeper
    (404, 430), (412, 392), (385, 368),                           # first hairpin
    (335, 362), (300, 335), (298, 290), (330, 250),               # esses down the middle
    (380, 220), (405, 160), (400, 80), (372, 10),                 # long fast right
    (352, -60), (372, -130), (398, -190),                         # kink left
    (395, -240), (360, -262), (322, -245),                        # second hairpin
    (300, -205), (265, -205), (235, -235), (205, -262),           # the twisty end
    (178, -250), (175, -215),                                     # and a last hairpin
]


def catmull(p0, p1, p2, p3, t):
    t2, t3 = t * t, t * t * t
    return tuple(0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                        (3 * b - a - 3 * c + d) * t3) for a, b, c, d in zip(p0, p1, p2, p3))


def dense(points, per=40):
    n = len(points)
    out = []
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        for k in range(per):
            out.append(catmull(p0, p1, p2, p3, k / per))
    return out


def dist(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


def resample(line, step):
    """Points every `step` metres along the closed line."""
    out, carry = [line[0]], 0.0
    n = len(line)
    for i in range(n):
        a, b = line[i], line[(i + 1) % n]
        seg = dist(a, b)
        pos = step - carry
        while pos <= seg:
            t = pos / seg
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
            pos += step
        carry = seg - (pos - step)
    if dist(out[-1], out[0]) < step * 0.5:
        out.pop()
    return out


def radius(a, b, c):
    ab, bc, ca = dist(a, b), dist(b, c), dist(c, a)
    area2 = abs((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]))
    return 1e9 if area2 < 1e-9 else ab * bc * ca / (2 * area2)


line = dense(CONTROL)
samples = resample(line, 3.0)                     # the surface
waypoints = resample(line, SPACING)               # the route

# Nothing of the road may come near another part of it.
n = len(samples)
for i in range(n):
    for j in range(i + 30, n):
        if (n - j) + i < 30:
            continue
        assert dist(samples[i], samples[j]) > WIDTH + 6, (samples[i], samples[j])

# Limits: what the bend allows, then what braking from there allows.
m = len(waypoints)
limits = []
for i in range(m):
    r = min(radius(waypoints[i - 1], waypoints[i], waypoints[(i + 1) % m]),
            radius(waypoints[i - 2], waypoints[i], waypoints[(i + 2) % m]))
    limits.append(max(SLOWEST, min(TOP, math.sqrt(LATERAL * r))))
for _ in range(3):
    for i in reversed(range(m)):
        nxt = limits[(i + 1) % m]
        limits[i] = min(limits[i], math.sqrt(nxt * nxt + 2 * BRAKING * SPACING))

tightest = min(radius(samples[i - 2], samples[i], samples[(i + 2) % n]) for i in range(n))
length = sum(dist(samples[i], samples[(i + 1) % n]) for i in range(n))

children = []
wps = []
for i, (x, z) in enumerate(waypoints):
    wps.append({"name": f"Waypoint-{i}", "position": [round(x, 3), RIDE, round(z, 3)]})
children.append({"name": "Waypoints", "children": wps})

ASPHALT = {"colour": "#34373C", "gloss": 0.2}
KERB_RED = {"colour": "#B8322B", "gloss": 0.3}
KERB_WHITE = {"colour": "#E8E6E0", "gloss": 0.3}
LINE = {"colour": "#E8E4D8"}


def box(name, centre, size, yaw, material, y, height=0.01):
    return {"name": name, "position": [round(centre[0], 3), y, round(centre[1], 3)],
            "rotation": [0, round(yaw, 3), 0],
            "scale": [round(size[0], 3), height, round(size[1], 3)],
            "components": [{"type": "MeshRenderer", "Mesh": "builtin/box", "Material": material,
                            "CastShadows": False}]}


surfaces = []
for i in range(n):
    p, q = samples[i], samples[(i + 1) % n]
    d = (q[0] - p[0], q[1] - p[1])
    seg = math.hypot(*d)
    yaw = math.degrees(math.atan2(d[0], d[1]))
    mid = ((p[0] + q[0]) / 2, (p[1] + q[1]) / 2)
    surfaces.append(box(f"Road-{i}", mid, (WIDTH, seg + 0.4), yaw, ASPHALT, 0.007))
    # Kerbs on the outside of the bends, in red and white blocks.
    r = radius(samples[i - 2], samples[i], samples[(i + 2) % n])
    if r < 120:
        cross = (samples[(i + 2) % n][0] - samples[i - 2][0]) * (samples[i][1] - samples[i - 2][1]) - \
            (samples[(i + 2) % n][1] - samples[i - 2][1]) * (samples[i][0] - samples[i - 2][0])
        side = 1 if cross > 0 else -1  # outside of the bend
        right = (d[1] / seg, -d[0] / seg)
        at = (mid[0] + right[0] * side * (WIDTH / 2 + 0.5), mid[1] + right[1] * side * (WIDTH / 2 + 0.5))
        surfaces.append(box(f"Kerb-{i}", at, (1.0, seg + 0.05), yaw,
                            KERB_RED if i % 2 else KERB_WHITE, 0.02, 0.04))
# The start line across the straight.
surfaces.append(box("StartLine", (200, -120), (WIDTH, 1.0), 0, LINE, 0.012))
children.append({"name": "Surface", "children": surfaces})
children.append({"name": "Start", "position": [200, 0.6, -125], "rotation": [0, 0, 0]})

root = {"object": {
    "name": "Circuit",
    "components": [{
        "type": "Tovr.AIPath", "LoopedPath": True, "MaxSpeedLimit": TOP,
        "AIConfigAsset": "AI/RaceAIConfig",
        "Waypoints": [{"Point": {"ref": f"Waypoints/Waypoint-{i}"}, "OvertakeZoneLeft": ZONE,
                       "OvertakeZoneRight": ZONE, "SpeedLimit": round(limits[i], 2)}
                      for i in range(m)]}],
    "children": children}}
import os
import sys
here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Proving")
with open(os.path.join(here, "Circuit.json"), "w") as out:
    out.write(json.dumps(root, indent=1) + "\n")

# The drift loop: two straights of 50 m joined by half circles of 22 m, all
# at one limit that is too fast for the ends, round the skid pad's centre.
CX, CZ, R, HALF = 90.0, 60.0, 22.0, 25.0
loop = []
for k in range(9):                                   # up the east side
    loop.append((CX + R, CZ - HALF + 50.0 * k / 8))
for k in range(1, 12):                               # round the north end
    a = math.pi * k / 12
    loop.append((CX + R * math.cos(a), CZ + HALF + R * math.sin(a)))
for k in range(9):                                   # down the west side
    loop.append((CX - R, CZ + HALF - 50.0 * k / 8))
for k in range(1, 12):                               # round the south end
    a = math.pi + math.pi * k / 12
    loop.append((CX + R * math.cos(a), CZ - HALF + R * math.sin(a)))
drift = {"object": {
    "name": "DriftLoop",
    "components": [{
        "type": "Tovr.AIPath", "LoopedPath": True,
        "AIConfigAsset": "AI/DriftAIConfig",
        "Waypoints": [{"Point": {"ref": f"Waypoint-{i}"}, "OvertakeZoneLeft": 3,
                       "OvertakeZoneRight": 3, "SpeedLimit": 24} for i in range(len(loop))]}],
    "children": [{"name": f"Waypoint-{i}", "position": [round(x, 3), RIDE, round(z, 3)]}
                 for i, (x, z) in enumerate(loop)]}}
with open(os.path.join(here, "DriftLoop.json"), "w") as out:
    out.write(json.dumps(drift, indent=1) + "\n")
print(f"circuit: {length:.0f} m, {m} waypoints, tightest radius {tightest:.1f} m, "
      f"limits {min(limits):.1f}..{max(limits):.1f} m/s", file=sys.stderr)
