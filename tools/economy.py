#!/usr/bin/env python3
"""The garage economy in figures: when a new player can afford the first
upgrade, the second car, and every car.

Reads the prices and rewards from content/ and the challenge positions from
one `state` line of the City (standard input), then plays a model player:
from the spawn it drives to the nearest challenge not yet done, does it, and
goes on; it buys the starting car's cheapest upgrade as soon as it can, then
saves for the cheapest other car. Daily gifts and tasks are claimed in the
menu. Ads are never watched unless --ads is given (then every race reward is
doubled and every currency ring with an ad is taken).

    echo state | build/app/skarvel --headless --scene City --script - \\
        | python3 tools/economy.py
"""

import argparse
import json
import math
import sys
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent / "content"

# The model player.
CITY_SPEED = 50 / 3.6  # m/s, between challenges, traffic and junctions included
ROAD_FACTOR = 1.35  # road distance over straight-line distance on the grid
RACE_SPEED = 70 / 3.6  # m/s, mean speed over a bot race
RACE_OVERHEAD = 25.0  # s: fade, countdown, finish and reward windows
TIME_RACE_SHARE = 0.9  # of the time limit that a winning run takes
TRIES = {"speed": 1.5, "jump": 2.0, "botRace": 1.5, "timeRace": 1.5}  # runs per success
ATTEMPT = {"speed": 12.0, "jump": 15.0, "currency": 0.0}  # s: run-up and the try itself
MENU_START = 60.0  # s in the menu before the first drive (the gift, a look round)
MENU_VISIT = 40.0  # s for a return to the menu to buy something (loading both ways)
DRIFT_PER_MINUTE = 60  # soft a minute of free driving once the challenges are done
PLAY_PER_DAY = 20 * 60  # s of play on each later day


def load(path):
    return json.loads((CONTENT / path).read_text())


def route_lengths():
    plan = load("City/CityPlan.json")
    junctions = plan["junctions"]
    lengths = {}
    for route in plan["routes"]:
        points = [junctions[name]["at"] for name in route["through"]]
        if route.get("loop"):
            points.append(points[0])
        lengths[route["name"]] = ROAD_FACTOR * sum(
            math.dist(a, b) for a, b in zip(points, points[1:]))
    return lengths


def challenges(state, ads):
    """Each challenge with its kind, position, duration in seconds once there,
    and soft and hard reward."""
    data = load("GameData.json")
    ad_rewards = data["advertisingSettings"]
    lengths = route_lengths()
    authored = {}
    for child in load("Race/CityChallenges.json")["object"]["children"]:
        for component in child["components"]:
            authored[child["name"]] = authored.get(child["name"], {})
            authored[child["name"]][component["type"]] = component
    by_id = {}
    for name, components in authored.items():
        for kind, component in components.items():
            if kind.startswith("CheckPoints."):
                by_id[component["_id"]] = (kind[len("CheckPoints."):], component, components)
    result = []
    for point in state["checkpoints"]:
        kind_name, component, components = by_id[point["id"]]
        x, _, z = point["position"]
        soft = hard = 0
        kind = point["kind"]
        if kind in ("speed", "jump"):
            soft = component["_reward"]
            duration = ATTEMPT[kind] * TRIES[kind]
        elif kind == "currency":
            duration = ATTEMPT[kind]
            if component.get("_isForAds"):
                if not ads:
                    continue
                amount = ad_rewards["SoftInGameAdsReward" if component["_currency"] == 1
                                    else "HardInGameAdsReward"]
                duration += 30.0
            else:
                amount = data["CheckPointRewardSoft" if component["_currency"] == 1
                              else "CheckPointRewardHard"]
            if component["_currency"] == 1:
                soft = amount
            else:
                hard = amount
        else:
            race = component["_raceData"]
            soft = race["_reward"] * (2 if ads else 1)
            if kind == "timeRace":
                run = race["_time"] * TIME_RACE_SHARE
            else:
                route = components["Race.CityRaceRoute"]
                span = route["To"] - route["From"]
                share = span if span > 0 else 1.0
                run = lengths[route["Route"]] * share * race["_laps"] / RACE_SPEED
            duration = (run + RACE_OVERHEAD) * TRIES[kind] + (30.0 if ads else 0.0)
        result.append({"id": point["id"], "kind": kind, "at": (x, z), "time": duration,
                       "soft": soft, "hard": hard})
    return result


def currency_tasks():
    """The authored tasks of earning soft currency: once the City's races are
    all won, these are the only tasks that play can still finish."""
    return [t for t in load("DailyTasksData.json")["allTasks"] if t["type"] == 4]


def task_kinds():
    kinds = {}
    for task in load("DailyTasksData.json")["allTasks"]:
        kinds.setdefault(task["type"], []).append(task)
    return kinds


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--ads", action="store_true", help="the player watches every ad offered")
    args = parser.parse_args()
    state = None
    for line in sys.stdin:
        line = line.strip()
        if line.startswith("{"):
            state = json.loads(line)
    if not state or "checkpoints" not in state:
        sys.exit("economy: no City state on standard input")

    data = load("GameData.json")
    cars = load("Cars/CarStorageNew.json")["Cars"]
    start_car = 3
    first = next(c for c in cars if c["Id"] == start_car)
    upgrade = min(l["General"]["Price"] for l in first["UpgradeLevels"][1:])
    for_sale = [c for c in cars if c["Id"] != start_car and c["General"]["IsEnabled"]
                and not c["General"]["IsOffer"]]
    soft_cars = sorted(c["General"]["Price"] for c in for_sale if c["General"]["PriceType"] == 1)
    hard_cars = sorted(c["General"]["Price"] for c in for_sale if c["General"]["PriceType"] == 2)
    gifts = data["dailyRewards"]

    spawn = (0.0, 200.0)
    plan = load("City/CityPlan.json")
    if "spawn" in plan:
        spawn = tuple(plan["spawn"]["at"])
    todo = challenges(state, args.ads)
    kinds = task_kinds()

    # Day one: the first gift, then the challenges from the nearest on.
    soft = data["StartSoftValue"] + (gifts[0]["count"] if gifts[0]["type"] == 0 else 0)
    hard = data["StartHardValue"] + (gifts[0]["count"] if gifts[0]["type"] == 1 else 0)
    clock = MENU_START
    here = spawn
    upgrade_at = car_at = None
    races = wins = 0
    earned = 0
    claimed = set()
    log = []
    while todo:
        nearest = min(todo, key=lambda c: math.dist(here, c["at"]))
        todo.remove(nearest)
        clock += ROAD_FACTOR * math.dist(here, nearest["at"]) / CITY_SPEED + nearest["time"]
        here = nearest["at"]
        soft += nearest["soft"]
        hard += nearest["hard"]
        earned += nearest["soft"]
        if nearest["kind"] in ("botRace", "timeRace"):
            races += 1
            wins += 1
        # Tasks of the first day, claimed at the next menu visit (or counted now
        # when no visit comes, which the menu visits below make rare).
        for kind, entries in kinds.items():
            if kind in claimed:
                continue
            target = min(t["maxProgress"] for t in entries)
            progress = {0: wins, 3: races, 4: earned}.get(kind, 0)
            if progress >= target:
                task = min(entries, key=lambda t: t["maxProgress"])
                claimed.add(kind)
                if task["reward"]["type"] == 0:
                    soft += task["reward"]["count"]
                else:
                    hard += task["reward"]["count"]
        if upgrade_at is None and soft >= upgrade:
            clock += MENU_VISIT
            soft -= upgrade
            upgrade_at = clock
            log.append(f"{clock / 60:5.1f} min  first upgrade ({upgrade})")
        elif upgrade_at is not None and car_at is None and soft >= soft_cars[0]:
            clock += MENU_VISIT
            soft -= soft_cars[0]
            car_at = clock
            log.append(f"{clock / 60:5.1f} min  second car ({soft_cars[0]})")
    city_done = clock
    for line in log:
        print(line)
    print(f"{city_done / 60:5.1f} min  every challenge of the City done;"
          f" {soft} soft and {hard} hard in hand")

    # Later days: the gifts in their cycle, the three tasks, and free driving.
    soft_left = sum(soft_cars) - (soft_cars[0] if car_at else 0) - soft
    hard_left = sum(hard_cars) - hard
    for drift in (DRIFT_PER_MINUTE, 0):
        day = days_to(soft_left, hard_left, gifts, drift * PLAY_PER_DAY / 60)
        print(f"day {day}   every car bought ({sum(soft_cars)} soft and {sum(hard_cars)} hard"
              f" in all), {PLAY_PER_DAY // 60} min a day, {drift} soft a minute of free driving")
    hard_day = days_to(0, hard_left, gifts, 0)
    print(f"day {hard_day}   the hard-currency car ({hard_cars[0] if hard_cars else 0} hard)"
          f" from gifts and tasks alone")
    print(f"after the City only the currency task can still be done; a gift cycle of"
          f" {len(gifts)} days is worth"
          f" {sum(g['count'] for g in gifts if g['type'] == 0)} soft and"
          f" {sum(g['count'] for g in gifts if g['type'] == 1)} hard")


def days_to(soft_left, hard_left, gifts, drive_soft):
    """The day on which the daily income has covered what is left: the gift,
    free driving, and the currency task drawn that day when the day's
    earnings reach its target (each authored entry equally likely)."""
    tasks = currency_tasks()
    day, gift_index = 1, 1
    while soft_left > 0 or hard_left > 0:
        day += 1
        gift = gifts[gift_index % len(gifts)]
        gift_index += 1
        gift_soft = gift["count"] if gift["type"] == 0 else 0
        earned = drive_soft + gift_soft
        for task in tasks:
            if task["maxProgress"] <= earned:
                share = task["reward"]["count"] / len(tasks)
                if task["reward"]["type"] == 0:
                    soft_left -= share
                else:
                    hard_left -= share
        soft_left -= earned
        hard_left -= gift["count"] if gift["type"] == 1 else 0
        if day > 3650:
            return "never"
    return day


if __name__ == "__main__":
    main()
