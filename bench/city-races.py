#!/usr/bin/env python3
"""Plays the City's challenges in the real game, headless, through its script
interface, and prints a table for each kind:

    bots    every bot race on several seeds with the player parked at the spawn
            point, away from the routes: how many of the four bots got round,
            their resets, and how near they came to the parked car. To hold:
            every bot home, at most one reset for every ten bot runs.
    timed   every time race driven by the race AI in the player's car: the
            limit, the time taken, and the result; and once parked on the
            start, which must lose.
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
    or None when no offer came."""
    for _ in range(3):
        game.send(f"visit {ident}")
        s = game.wait_for(lambda s: "StartRace" in s["buttons"], 3, 0.25)
        if "StartRace" in s["buttons"]:
            game.send("tap StartRace")
            return game.wait_for(lambda s: phase(s) == "running", 12)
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


def timed(args, binary):
    game = Game(binary, args.seeds[0], make_profile(binary, args.car))
    ok = True
    try:
        game.send("wait 2")
        s = game.state()
        print(f"car {s['car']['id']}")
        print("  id limit(s) taken(s) result")
        races = of_kind(s, "timeRace")
        for race in races:
            if args.only and race["id"] not in args.only:
                continue
            s = start_race(game, race["id"])
            if not s:
                print(f"{race['id']:4} no offer", flush=True)
                ok = False
                continue
            go, limit = s["time"], s["race"].get("timeLeft", 0)
            game.send("autopilot on")
            s = game.wait_for(lambda s: phase(s) in ("won", "lost"), 400, 1)
            taken = s["time"] - go
            game.send("autopilot off")
            result = phase(s)
            print(f"{race['id']:4} {limit:8.0f} {taken:8.1f} {result}", flush=True)
            ok = ok and result == "won"
            button = "TakeReward" if result == "won" else "No"
            game.wait_for(lambda s: button in s["buttons"], 5)
            game.send("tap " + button)
            game.send("wait 0.5")
    finally:
        game.close()
    return ok


def parked(args, binary):
    game = Game(binary, args.seeds[0], make_profile(binary, args.car))
    try:
        game.send("wait 2")
        s = game.state()
        results = []
        for race in of_kind(s, "timeRace"):
            s = start_race(game, race["id"])
            if not s:
                results.append("no offer")
                continue
            game.send("button HandBrake down")
            s = game.wait_for(lambda s: phase(s) in ("won", "lost"), 300, 2)
            results.append(phase(s))
            game.send("button HandBrake up")
            game.wait_for(lambda s: "No" in s["buttons"], 5)
            game.send("tap No")
            game.send("wait 0.5")
        print("parked player in the time races:", results)
        return all(r == "lost" for r in results)
    finally:
        game.close()


def run_at(game, ident, back, kind):
    """Full throttle from `back` metres before the checkpoint; the best speed
    within 15 m of it, and whether it completed."""
    gate = by_id(game.state(), ident)
    yaw = math.radians(gate["yaw"])
    fwd, right = (math.sin(yaw), math.cos(yaw)), (math.cos(yaw), -math.sin(yaw))
    aside = 3.5 if kind == "speed" else 0.0  # in the lane, not on a median
    x = gate["position"][0] - fwd[0] * back + right[0] * aside
    z = gate["position"][2] - fwd[1] * back + right[1] * aside
    game.send(f"place {x} {gate['position'][1] + 0.8} {z} {gate['yaw']} 0")
    game.send("wait 1")
    game.send("axis Vertical 1")
    best, passed = 0.0, False
    where = by_id(game.state(), ident)["position"]
    for _ in range(int(back / 3 + 80)):  # a quarter second each
        game.send("wait 0.25")
        s = game.state()
        if flat(s["car"]["position"], where) < 15:
            best = max(best, s["car"]["kmh"])
        if kind == "jump" and "TakeReward" in s["buttons"]:
            game.send("tap TakeReward")
        if not by_id(s, ident)["active"]:
            passed = True
            break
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
            best, passed = run_at(game, gate["id"], args.runup, kind)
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
    elif args.kind == "timed":
        ok = timed(args, binary)
    elif args.kind == "parked":
        ok = parked(args, binary)
    else:
        ok = gates(args, binary, "speed" if args.kind == "traps" else "jump")
    print("holds" if ok else "DOES NOT HOLD")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
