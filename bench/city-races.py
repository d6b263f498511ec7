#!/usr/bin/env python3
"""Plays the City's challenges in the real game, headless, through its script
interface, and prints a table for each kind:

    bots    every bot race on several seeds with the player parked at the spawn
            point, away from the routes: how many of the four bots got round,
            their resets, and how near they came to the parked car. To hold:
            every bot home, at most one reset for every ten bot runs.
    timed   every time race driven by the race AI in the player's car: the
            limit, the time taken, and the result; each must be won.
    parked  every time race with the player's car parked on its start: each
            must be lost.
    traps   every speed checkpoint taken at full throttle from a straight
            run-up: the speed through the gate and the result.
    jumps   every jump checkpoint taken at full throttle from a run-up: the
            result.

    bench/city-races.py KIND [--build build] [--car ID] [--seeds 1,2,3,4,5]

--car drives another car of the catalogue (it is put in the garage of a fresh
profile); the stock starting car is id 3. Exits 1 when a figure does not hold.
"""

import argparse
import json
import math
import os
import re
import sqlite3
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NOW = "2027-01-04T09:00:00"


class Game:
    """One headless run of the game in the City, played line by line."""

    def __init__(self, binary, seed, profile):
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen")
        self.proc = subprocess.Popen(
            [binary, "--headless", "--seed", str(seed), "--now", NOW, "--profile", profile,
             "--scene", "City", "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
            env=env)

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def state(self):
        self.send("state")
        while True:
            line = self.proc.stdout.readline()
            if not line:
                self.proc.wait()
                raise RuntimeError("the game ended: " + self.proc.stderr.read()[-3000:])
            if line.startswith("{"):
                return json.loads(line)

    def wait_for(self, test, seconds, step=0.5):
        s = self.state()
        waited = 0.0
        while not test(s) and waited < seconds:
            self.send(f"wait {step}")
            waited += step
            s = self.state()
        return s

    def close(self):
        try:
            self.proc.stdin.close()
            self.proc.wait(timeout=60)
        except (OSError, subprocess.TimeoutExpired):
            self.proc.kill()
            self.proc.wait()


def make_profile(binary, car):
    """A fresh profile; with `car`, that car owned and current."""
    profile = tempfile.mkdtemp(prefix="skarvel-races-")
    if car is None or car == 3:
        return profile
    game = Game(binary, 1, profile)
    game.send("wait 0.5")
    game.state()
    game.close()
    files = [os.path.join(d, f) for d, _, fs in os.walk(profile) for f in fs
             if f.endswith((".db", ".sqlite", ".prefs"))]
    if not files:
        raise RuntimeError("no preference store in " + profile)
    db = sqlite3.connect(files[0])
    cars = db.execute("SELECT value FROM prefs WHERE key='CIG'").fetchone()[0]
    first = cars.split(";")[0]
    record = str(car) + first[first.index("|"):]
    db.execute("INSERT OR REPLACE INTO prefs(key, value) VALUES('CIG', ?)", (cars + ";" + record,))
    db.execute("INSERT OR REPLACE INTO prefs(key, value) VALUES('CCR', ?)", (car,))
    db.commit()
    db.close()
    return profile


def flat(a, b):
    return math.dist((a[0], a[2]), (b[0], b[2]))


def of_kind(s, kind):
    return [c for c in s["checkpoints"] if c["kind"] == kind]


def by_id(s, ident):
    return next(c for c in s["checkpoints"] if c["id"] == ident)


def phase(s):
    return (s.get("race") or {}).get("phase")


def start_race(game, ident):
    """Drives into the race start and takes the offer; the state once it runs,
    or None when no offer came or the race did not start. The car is put
    before the start first, so that it drives in: one that stands in another
    race start (as after a lost race) is let go by that trigger, and its
    offer hidden, before the new one is offered."""
    for _ in range(3):
        game.send(f"visit {ident} 40")  # before it first: a start is offered on the way in
        game.send("wait 0.5")
        game.send(f"visit {ident}")
        game.send("wait 0.25")
        s = game.wait_for(lambda s: "StartRace" in s["buttons"], 3, 0.25)
        if "StartRace" in s["buttons"]:
            game.send("tap StartRace")
            s = game.wait_for(lambda s: phase(s) in ("countdown", "running"), 1, 0.25)
            if phase(s) in ("countdown", "running"):
                s = game.wait_for(lambda s: phase(s) == "running", 12)
                return s if phase(s) == "running" else None
        game.send("wait 2")  # out of the trigger for a moment, then in again
    return None


def bots(args, binary):
    rows = []
    print("race  id seed  home resets nearest(m) errors")
    for seed in args.seeds:
        game = Game(binary, seed, make_profile(binary, args.car))
        try:
            game.send("wait 2")
            s = game.state()
            spawn = s["car"]["position"]
            for race in of_kind(s, "botRace"):
                if args.only and race["id"] not in args.only:
                    continue
                s = start_race(game, race["id"])
                if not s or phase(s) != "running":
                    raise RuntimeError(f"race {race['id']} did not start")
                game.send(f"place {spawn[0]} {spawn[1] + 0.3} {spawn[2]} 0 0")
                game.send("button HandBrake down")
                nearest, start = 1e9, s["time"]
                while True:
                    game.send("wait 1")
                    s = game.state()
                    members = s["race"]["members"]
                    bots_now = [m for m in members if m["id"] != 0]
                    me = s["car"]["position"]
                    for bot in bots_now:
                        if not bot["finished"]:
                            nearest = min(nearest, flat(me, bot["position"]))
                    home = sum(1 for b in bots_now if b["finished"])
                    if home == 4 or s["time"] - start > args.limit:
                        break
                rows.append({"race": race["id"], "id": race["id"], "seed": seed,
                             "home": home, "resets": sum(b["resets"] for b in bots_now),
                             "seconds": s["time"] - start, "nearest": nearest,
                             "parked": phase(s) == "running", "errors": s["errors"]})
                r = rows[-1]
                print(f"{r['race']:4} {r['id']:3} {seed:4} {home:4}/4 {r['resets']:6} "
                      f"{nearest:10.0f} {s['errors']:6}", flush=True)
                game.send("button HandBrake up")
                game.send("tap Pause")
                game.send("tap Leave")
                game.send("wait 0.5")
        finally:
            game.close()
    runs = 4 * len(rows)
    home = sum(r["home"] for r in rows)
    resets = sum(r["resets"] for r in rows)
    print(f"bots home {home}/{runs}; resets {resets}, {resets * 10 / runs:.2f} per ten bot runs; "
          f"the parked player never finished: {all(r['parked'] for r in rows)}")
    return home == runs and resets * 10 <= runs and all(r["parked"] for r in rows)


def time_races(args, binary, parked):
    """Every time race, driven by the race AI in the player's car or with the
    car parked on the start: the limit, the time taken and the result. Driven,
    every race must be won; parked, every one lost."""
    game = Game(binary, args.seeds[0], make_profile(binary, args.car))
    want = "lost" if parked else "won"
    ok = True
    try:
        game.send("wait 2")
        s = game.state()
        print(f"car {s['car']['id']}, {'parked on the start' if parked else 'race AI'}")
        print("  id limit(s) taken(s) result")
        for race in of_kind(s, "timeRace"):
            if args.only and race["id"] not in args.only:
                continue
            s = start_race(game, race["id"])
            if not s:
                print(f"{race['id']:4} no offer", flush=True)
                ok = False
                continue
            go, limit = s["time"], s["race"].get("timeLeft", 0)
            game.send("button HandBrake down" if parked else "autopilot on")
            s = game.wait_for(lambda s: phase(s) in ("won", "lost"), limit + 60, 1)
            taken = s["time"] - go
            game.send("button HandBrake up" if parked else "autopilot off")
            result = phase(s) if phase(s) in ("won", "lost") else "unfinished"
            print(f"{race['id']:4} {limit:8.0f} {taken:8.1f} {result}", flush=True)
            ok = ok and result == want
            if result == "unfinished":
                game.send("tap Pause")
                game.send("tap Leave")
                continue
            # A win offers the doubled reward, a loss the retry question.
            button = "TakeReward" if result == "won" else "No"
            s = game.wait_for(lambda s: button in s["buttons"], 5)
            if button not in s["buttons"] and "Close" in s["buttons"]:
                game.send("tap Close")  # a window on top, as the rate-us question
                s = game.wait_for(lambda s: button in s["buttons"], 5)
            if button not in s["buttons"]:
                print(f"     no {button} button: {s['buttons']}", flush=True)
                ok = False
                continue
            game.send("tap " + button)
            game.send("wait 0.5")
    finally:
        game.close()
    return ok


def road_line(build, where, yaw):
    """The lane of the city's road that passes `where` heading `yaw`, where its
    traffic drives, as points every two metres."""
    roads = json.load(open(os.path.join(build, "baked", "City", "Roads.json")))
    roads = roads["object"]["children"][0]["children"]
    fwd = (math.sin(math.radians(yaw)), math.cos(math.radians(yaw)))
    best = None
    for road in roads:
        pts = [c["position"] for c in road["children"]]
        for i in range(len(pts) - 1):
            a, b = pts[i], pts[i + 1]
            d = (b[0] - a[0], b[2] - a[2])
            n = math.hypot(*d) or 1.0
            t = max(0.0, min(1.0, ((where[0] - a[0]) * d[0] + (where[2] - a[2]) * d[1]) / n / n))
            gap = math.dist((a[0] + d[0] * t, a[2] + d[1] * t), (where[0], where[2]))
            if best is None or gap < best[0]:
                best = (gap, pts if d[0] * fwd[0] + d[1] * fwd[1] > 0 else pts[::-1],
                        road["components"][0]["width"])
    line = []
    _, pts, aside = best
    for a, b in zip(pts, pts[1:]):
        n = max(1, int(math.dist(a, b) / 2))
        for k in range(n):
            line.append([a[j] + (b[j] - a[j]) * k / n for j in range(3)])
    line.append(pts[-1])
    out = []
    for i, p in enumerate(line):
        q = line[min(i + 1, len(line) - 1)] if i + 1 < len(line) else p
        r = line[max(i - 1, 0)]
        d = (q[0] - r[0], q[2] - r[2])
        n = math.hypot(*d) or 1.0
        out.append([p[0] + d[1] / n * aside, p[1], p[2] - d[0] / n * aside])
    return out


def run_at(game, build, ident, back, kind):
    """Full throttle from `back` metres before the checkpoint; the best speed
    within 15 m of it, and whether it completed. A speed trap is run up to
    along its road's lane, the car steered round the road's bends; a jump
    straight at its kicker."""
    gate = by_id(game.state(), ident)
    where = gate["position"]
    if kind == "speed":
        line = road_line(build, where, gate["yaw"])
        at = min(range(len(line)), key=lambda i: flat(line[i], where))
        first = max(0, at - int(back / 2))
        line = line[first:]
        start, ahead = line[0], line[min(3, len(line) - 1)]
        yaw = math.degrees(math.atan2(ahead[0] - start[0], ahead[2] - start[2]))
    else:
        yaw = gate["yaw"]
        fwd = (math.sin(math.radians(yaw)), math.cos(math.radians(yaw)))
        start = [where[0] - fwd[0] * back, where[1], where[2] - fwd[1] * back]
        line = None
    game.send(f"place {start[0]} {where[1] + 0.8} {start[2]} {yaw} 0")
    game.send("wait 1")
    game.send("axis Vertical 1")
    best, passed = 0.0, False
    for _ in range(int(back / 1.5 + 300)):  # a tenth of a second each
        game.send("wait 0.1")
        s = game.state()
        car = s["car"]
        if line:
            # Steer for a point on the lane ahead, further at speed.
            near = min(range(len(line)), key=lambda i: flat(line[i], car["position"]))
            aim = line[min(len(line) - 1, near + 5 + int(car["kmh"] / 12))]
            want = math.degrees(math.atan2(aim[0] - car["position"][0], aim[2] - car["position"][2]))
            error = (want - car["yaw"] + 180) % 360 - 180
            game.send(f"axis Horizontal {max(-1.0, min(1.0, error / 25)):.2f}")
        if flat(car["position"], where) < 15:
            best = max(best, car["kmh"])
        if kind == "jump" and "TakeReward" in s["buttons"]:
            game.send("tap TakeReward")
        if not by_id(s, ident)["active"]:
            passed = True
            break
        if line and flat(car["position"], line[-1]) < 10:
            break  # the end of the road, the gate behind
    game.send("axis Horizontal 0")
    game.send("axis Vertical 0")
    game.send("button HandBrake down")
    game.send("wait 2")
    game.send("button HandBrake up")
    return best, passed


def gates(args, binary, kind):
    game = Game(binary, args.seeds[0], make_profile(binary, args.car))
    ok = True
    try:
        game.send("wait 2")
        s = game.state()
        print(f"car {s['car']['id']}, run-up {args.runup} m")
        print("  id  kmh at gate  result")
        for gate in of_kind(s, kind):
            if args.only and gate["id"] not in args.only:
                continue
            best, passed = run_at(game, args.build, gate["id"], args.runup, kind)
            print(f"{gate['id']:4} {best:12.0f}  {'passed' if passed else 'missed'}", flush=True)
            ok = ok and passed
    finally:
        game.close()
    return ok


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("kind", choices=["bots", "timed", "parked", "traps", "jumps"])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--binary", help="the game program, by default BUILD/skarvel")
    parser.add_argument("--car", type=int)
    parser.add_argument("--seeds", default="1,2,3,4,5")
    parser.add_argument("--only", default="", help="checkpoint ids, comma-separated")
    parser.add_argument("--limit", type=float, default=400, help="game seconds per bot race")
    parser.add_argument("--runup", type=float, default=200, help="metres before a gate")
    args = parser.parse_args()
    args.seeds = [int(s) for s in args.seeds.split(",")]
    args.only = [int(i) for i in args.only.split(",") if i]
    binary = args.binary or os.path.join(args.build, "skarvel")
    if args.kind == "bots":
        ok = bots(args, binary)
    elif args.kind in ("timed", "parked"):
        ok = time_races(args, binary, args.kind == "parked")
    else:
        ok = gates(args, binary, "speed" if args.kind == "traps" else "jump")
    print("holds" if ok else "DOES NOT HOLD")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
