#!/usr/bin/env python3
"""Writes the proving ground's small road graph: a one-way ring of roads with
a two-way cross in the middle. The cross is signalled; the four T-junctions
where the middle roads meet the ring are stop junctions that give the ring
the right of way. Right-hand traffic.

    python3 tools/layout/roadgraph.py > content/Proving/RoadGraph.json
"""
import json
import math

LANE = 2.0          # metres from the centreline to a lane's centre
ROAD = 8.0          # road width
STOP = 11.5         # distance of a lane's end from the junction centre
TRIGGER = 26.0      # side of a junction's trigger box
STEP = 4.0          # waypoint spacing on straights, metres
ARC_STEP = 3.0      # on bends
CORNER_R = 20.0     # radius of the ring's corners (centreline)
RIDE = 0.55         # height of a vehicle's origin at rest: waypoints sit there, so the
                    # on-segment test finds the vehicles on their lanes

X0, X1, XM = -380.0, -140.0, -260.0
Z0, Z1, ZM = -200.0, -40.0, -120.0

JUNCTIONS = {  # name: (position, arms as unit directions out of the junction)
    "X": ((XM, ZM), ["N", "E", "S", "W"]),
    "N": ((XM, Z1), ["E", "S", "W"]),
    "S": ((XM, Z0), ["N", "E", "W"]),
    "E": ((X1, ZM), ["N", "S", "W"]),
    "W": ((X0, ZM), ["N", "E", "S"]),
}
DIRS = {"N": (0, 1), "E": (1, 0), "S": (0, -1), "W": (-1, 0)}
OPPOSITE = {"N": "S", "S": "N", "E": "W", "W": "E"}

# Roads between junctions: (from, arm at from, to, arm at to, corners between).
ROADS = [
    ("X", "N", "N", "S", []),
    ("X", "S", "S", "N", []),
    ("X", "E", "E", "W", []),
    ("X", "W", "W", "E", []),
    ("S", "E", "E", "S", [(X1, Z0)]),
    ("E", "N", "N", "E", [(X1, Z1)]),
    ("N", "W", "W", "N", [(X0, Z1)]),
    ("W", "S", "S", "W", [(X0, Z0)]),
]


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def mul(a, k):
    return (a[0] * k, a[1] * k)


def right_of(d):
    # Left-handed, Y up, Z forward: the right of +Z is +X.
    return (d[1], -d[0])


def length(a):
    return math.hypot(a[0], a[1])


def norm(a):
    n = length(a)
    return (a[0] / n, a[1] / n)


def sample_line(a, b, step):
    n = max(1, int(round(length((b[0] - a[0], b[1] - a[1])) / step)))
    return [(a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n) for i in range(n + 1)]


def bezier(a, c, b, step):
    approx = length((c[0] - a[0], c[1] - a[1])) + length((b[0] - c[0], b[1] - c[1]))
    n = max(2, int(round(approx / step)))
    out = []
    for i in range(n + 1):
        t = i / n
        out.append(((1 - t) ** 2 * a[0] + 2 * (1 - t) * t * c[0] + t * t * b[0],
                    (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * c[1] + t * t * b[1]))
    return out


def polyline_with_corners(points, radius):
    """A lane path through corner points, each corner rounded by a quadratic arc."""
    out = [points[0]]
    for i in range(1, len(points) - 1):
        p, c, n = points[i - 1], points[i], points[i + 1]
        din = norm((c[0] - p[0], c[1] - p[1]))
        dout = norm((n[0] - c[0], n[1] - c[1]))
        a = add(c, mul(din, -radius))
        b = add(c, mul(dout, radius))
        out += sample_line(out[-1], a, STEP)[1:]
        out += bezier(a, c, b, ARC_STEP)[1:]
    out += sample_line(out[-1], points[-1], STEP)[1:]
    return out


segments = []   # {"name", "points", "next": [names]}
lane_in = {}    # (junction, arm) -> name of the lane arriving at the junction on that arm
lane_out = {}   # (junction, arm) -> name of the lane leaving the junction on that arm


def lane_end(j, arm, arriving):
    """Where a lane on this arm ends (arriving) or starts (leaving) at the junction."""
    centre = JUNCTIONS[j][0]
    d = DIRS[arm]
    travel = mul(d, -1) if arriving else d
    return add(add(centre, mul(d, STOP)), mul(right_of(travel), LANE))


for a, arm_a, b, arm_b, corners in ROADS:
    # The middle roads run both ways; the ring one way, clockwise, so that
    # joining it from a stop road is a right turn that crosses nothing.
    for forward in ((True, False) if not corners else (False,)):
        ja, aa, jb, ab = (a, arm_a, b, arm_b) if forward else (b, arm_b, a, arm_a)
        cs = corners if forward else list(reversed(corners))
        start = lane_end(ja, aa, arriving=False)
        end = lane_end(jb, ab, arriving=True)
        # Offset the corner points to this lane: the lane turns inside or outside.
        path = [start]
        centre_pts = [JUNCTIONS[ja][0]] + cs + [JUNCTIONS[jb][0]]
        for k in range(1, len(centre_pts) - 1):
            p, c, n = centre_pts[k - 1], centre_pts[k], centre_pts[k + 1]
            din = norm((c[0] - p[0], c[1] - p[1]))
            dout = norm((n[0] - c[0], n[1] - c[1]))
            off = add(mul(right_of(din), LANE), mul(right_of(dout), LANE))
            path.append(add(c, off))
        path.append(end)
        name = f"{ja}{aa}-{jb}{ab}"
        segments.append({"name": name, "points": polyline_with_corners(path, CORNER_R)})
        lane_out[(ja, aa)] = name
        lane_in[(jb, ab)] = name

# Movements through each junction: from every arriving lane to every leaving
# lane of another arm, as a curve through the junction.
movements = {}  # arriving lane -> [connector names]
def allowed(j, arm_in, arm_out):
    """Straight on and right turns, which cross no other stream of the same
    green or right of way; out of a stop road both ways, one vehicle at a time.
    Every lane can still reach every other one."""
    if arm_in == arm_out:
        return False
    travel = mul(DIRS[arm_in], -1)
    right = right_of(travel)
    turns_right = DIRS[arm_out] == (int(right[0]), int(right[1]))
    if j != "X" and arm_in == MIDDLE_ARM[j]:
        return True
    return turns_right or OPPOSITE[arm_in] == arm_out


MIDDLE_ARM = {"N": "S", "S": "N", "E": "W", "W": "E"}

for j, (centre, arms) in JUNCTIONS.items():
    for arm_in in arms:
        for arm_out in arms:
            if not allowed(j, arm_in, arm_out):
                continue
            if (j, arm_in) not in lane_in or (j, arm_out) not in lane_out:
                continue
            src = lane_in[(j, arm_in)]
            dst = lane_out[(j, arm_out)]
            a = lane_end(j, arm_in, arriving=True)
            b = lane_end(j, arm_out, arriving=False)
            travel_in = mul(DIRS[arm_in], -1)
            if OPPOSITE[arm_in] == arm_out:
                pts = sample_line(a, b, STEP)
            else:
                # The corner of the two lane lines.
                t = ((b[0] - a[0]) * DIRS[arm_out][1] - (b[1] - a[1]) * DIRS[arm_out][0]) / (
                    travel_in[0] * DIRS[arm_out][1] - travel_in[1] * DIRS[arm_out][0])
                c = add(a, mul(travel_in, t))
                pts = bezier(a, c, b, ARC_STEP)
            name = f"{j}:{arm_in}>{arm_out}"
            segments.append({"name": name, "points": pts, "next": [dst], "junction": j,
                             "from": arm_in})
            movements.setdefault(src, []).append(name)

for s in segments:
    if "next" not in s:
        s["next"] = movements[s["name"]]

index = {s["name"]: i for i, s in enumerate(segments)}


def check_connected():
    """Every segment reaches every other one: no vehicle can get trapped."""
    graph = {s["name"]: s["next"] for s in segments}
    for start in graph:
        seen, todo = {start}, [start]
        while todo:
            for n in graph[todo.pop()]:
                if n not in seen:
                    seen.add(n)
                    todo.append(n)
        assert len(seen) == len(graph), f"{start} reaches only {len(seen)} of {len(graph)}"


check_connected()


def ref(path):
    return {"ref": path}


def seg_obj_name(i):
    return f"Segment-{i}"


children = []
seg_nodes = []
for i, s in enumerate(segments):
    wps = []
    for k, (x, z) in enumerate(s["points"]):
        wps.append({"name": f"Waypoint-{k}", "position": [round(x, 3), RIDE, round(z, 3)],
                    "components": [{"type": "TrafficSimulation.Waypoint",
                                    "segment": ref(f"Segments/{seg_obj_name(i)}")}]})
    seg_nodes.append({
        "name": seg_obj_name(i),
        "components": [{
            "type": "TrafficSimulation.Segment", "id": i,
            "nextSegments": [ref(f"Segments/{seg_obj_name(index[n])}") for n in s["next"]],
            "waypoints": [ref(f"Segments/{seg_obj_name(i)}/Waypoint-{k}")
                          for k in range(len(s["points"]))]}],
        "children": wps})
children.append({"name": "Segments", "children": seg_nodes})

ASPHALT = {"colour": "#3A3D42", "gloss": 0.15}
LINE = {"colour": "#E8E4D8", "gloss": 0.1}


def box(name, centre, size, yaw, material, y=0.006):
    return {"name": name, "position": [round(centre[0], 3), y, round(centre[1], 3)],
            "rotation": [0, round(yaw, 3), 0], "scale": [round(size[0], 3), 0.01, round(size[1], 3)],
            "components": [{"type": "MeshRenderer", "Mesh": "builtin/box", "Material": material,
                            "CastShadows": False}]}


# Road surfaces: each road's centreline pieces, the junction squares, and the
# ring's rounded corners as short pieces along the corner arcs.
surfaces = []
for n, (a, arm_a, b, arm_b, corners) in enumerate(ROADS):
    pts = [add(JUNCTIONS[a][0], mul(DIRS[arm_a], ROAD / 2))] + corners + \
        [add(JUNCTIONS[b][0], mul(DIRS[arm_b], ROAD / 2))]
    line = polyline_with_corners(pts, CORNER_R)
    for k in range(len(line) - 1):
        p, q = line[k], line[k + 1]
        d = (q[0] - p[0], q[1] - p[1])
        yaw = math.degrees(math.atan2(d[0], d[1]))
        mid = mul(add(p, q), 0.5)
        surfaces.append(box(f"Road{n}-{k}", mid, (ROAD, length(d) + 0.6), yaw, ASPHALT))
        if k % 2 == 0:
            surfaces.append(box(f"Line{n}-{k}", mid, (0.15, length(d) * 0.5), yaw, LINE, 0.012))
for j, (centre, arms) in JUNCTIONS.items():
    surfaces.append(box(f"Junction{j}", centre, (ROAD, ROAD), 0, ASPHALT))
children.append({"name": "Surfaces", "children": surfaces})

# Junctions: triggers, lights at the cross, stop lines and signs at the T's.
intersections = []
junction_nodes = []
for n, (j, (centre, arms)) in enumerate(JUNCTIONS.items()):
    node = {"name": f"Junction-{j}", "position": [centre[0], 1.0, centre[1]],
            "components": [{"type": "BoxCollider", "IsTrigger": True,
                            "Size": [TRIGGER, 2.0, TRIGGER]}]}
    inter = {"type": "TrafficSimulation.Intersection", "id": n}
    arriving = {arm: index[lane_in[(j, arm)]] for arm in arms if (j, arm) in lane_in}
    signs = []
    if j == "X":
        inter["intersectionType"] = 0
        inter["lightsNbr1"] = [ref(f"Segments/{seg_obj_name(arriving[a])}") for a in ("N", "S")]
        inter["lightsNbr2"] = [ref(f"Segments/{seg_obj_name(arriving[a])}") for a in ("E", "W")]
        inter["lightsDuration"] = 12
        for arm in arms:
            group = 1 if arm in ("N", "S") else 2
            d = DIRS[arm]
            travel = mul(d, -1)
            spot = add(mul(d, STOP + 1.0), mul(right_of(travel), ROAD / 2 + 0.8))
            signs.append({
                "name": f"Signal{arm}", "position": [spot[0], -1.0, spot[1]],
                "components": [{"type": "TrafficSimulation.TrafficLight", "_groupId": group,
                                "_intersection": ref(f"Junctions/Junction-{j}"),
                                "_pointLight": ref(f"Junctions/Junction-{j}/Signal{arm}/Lamp"),
                                "_lamp": ref(f"Junctions/Junction-{j}/Signal{arm}/Lamp")}],
                "children": [
                    {"name": "Pole", "position": [0, 1.6, 0], "scale": [0.15, 3.2, 0.15],
                     "components": [{"type": "MeshRenderer", "Mesh": "builtin/cylinder",
                                     "Material": {"colour": "#2B2E33"}}]},
                    {"name": "Head", "position": [0, 3.3, 0], "scale": [0.45, 0.8, 0.45],
                     "components": [{"type": "MeshRenderer", "Mesh": "builtin/box",
                                     "Material": {"colour": "#16181B"}}]},
                    {"name": "Lamp", "position": [0, 3.3, 0], "scale": [0.5, 0.5, 0.5],
                     "components": [
                         {"type": "MeshRenderer", "Mesh": "builtin/sphere",
                          "Material": {"colour": "#202020", "emission": "#FFFFFF",
                                       "emissionIntensity": 1}},
                         {"type": "Light", "Type": 1, "Range": 12, "Intensity": 2}]}]})
    else:
        inter["intersectionType"] = 1
        # The ring's arms are the two that are not the middle road's.
        middle_arm = MIDDLE_ARM[j]
        inter["prioritySegments"] = [ref(f"Segments/{seg_obj_name(arriving[a])}")
                                     for a in arriving if a != middle_arm]
        d = DIRS[middle_arm]
        travel = mul(d, -1)
        spot = add(mul(d, STOP + 1.0), mul(right_of(travel), ROAD / 2 + 0.8))
        yaw = math.degrees(math.atan2(d[0], d[1]))
        line_at = add(mul(d, STOP - 0.6), mul(right_of(travel), LANE))
        signs.append({
            "name": "StopSign", "position": [spot[0], -1.0, spot[1]], "rotation": [0, yaw, 0],
            "children": [
                {"name": "Pole", "position": [0, 1.2, 0], "scale": [0.1, 2.4, 0.1],
                 "components": [{"type": "MeshRenderer", "Mesh": "builtin/cylinder",
                                 "Material": {"colour": "#9A9DA3", "metallic": 0.6}}]},
                {"name": "Plate", "position": [0, 2.4, 0], "rotation": [90, 0, 0],
                 "scale": [0.9, 0.05, 0.9],
                 "components": [{"type": "MeshRenderer", "Mesh": "builtin/cylinder",
                                 "Material": {"colour": "#C0272D", "gloss": 0.5}}]}]})
        signs.append(dict(box("StopLine", (line_at[0] - 0, line_at[1]), (3.6, 0.5), yaw, LINE, 0.014),
                          position=[line_at[0], -0.986, line_at[1]]))
    node["components"].append(inter)
    node["children"] = signs
    junction_nodes.append(node)
    intersections.append(ref(f"Junctions/Junction-{j}"))
children.append({"name": "Junctions", "children": junction_nodes})

# Twelve vehicles spread over the ring and the middle roads, facing along their lanes.
cars = []
colours = ["#D9A441", "#3E7CB1", "#8E3B46", "#4F8A5B", "#E2E2E2", "#2D2F33",
           "#C96F2D", "#6C5B9E", "#2E8C8C", "#B8B04A", "#A23E8C", "#5B6E7A"]
ring_lanes = [s for s in segments if "junction" not in s]
k = 0
for s in ring_lanes:
    if k >= 12:
        break
    if len(s["points"]) < 12:
        continue
    p, q = s["points"][3], s["points"][4]
    yaw = math.degrees(math.atan2(q[0] - p[0], q[1] - p[1]))
    cars.append({"name": f"Vehicle-{k}", "template": "Traffic/RoadGraphCar",
                 "position": [round(p[0], 3), RIDE, round(p[1], 3)], "rotation": [0, round(yaw, 2), 0],
                 "children": [{"name": "Body", "components": [
                     {"type": "MeshRenderer", "Material": {"colour": colours[k], "gloss": 0.8,
                                                           "reflectivity": 0.35}}]}]})
    k += 1
children.append({"name": "Vehicles", "children": cars})

root = {"object": {
    "name": "RoadGraph",
    "components": [{
        "type": "TrafficSimulation.TrafficSystem", "collisionLayers": ["Default", "My", "Traffic", "AutonomousVehicle"],
        "segDetectThresh": 0.5,
        "segments": [ref(f"Segments/{seg_obj_name(i)}") for i in range(len(segments))],
        "intersections": intersections}],
    "children": children}}
print(json.dumps(root, indent=1))
