#!/bin/sh
# Buys, upgrades and paints by taps, kills the game with SIGKILL in the drive,
# starts it again on the same profile and checks that everything is there,
# then drives the upgraded car and a new game's stock car from the same start
# and expects the upgraded one to be faster after eight seconds of throttle.
#
#   kill-restart.sh GAME WORK SCRIPTS
set -e
game="$1"; work="$2"; scripts="$3"
rm -rf "$work"; mkdir -p "$work"
play() {  # PROFILE SCRIPT: the script on standard input, each answer flushed
    SDL_VIDEODRIVER=offscreen "$game" --headless --seed 7 --now 2027-01-04T09:00:00 \
        --profile "$work/$1" --script - < "$scripts/$2.txt" > "$work/$2.out" 2> "$work/$2.log"
}
fail() { echo "$1" >&2; grep -v '^\[info\]' "$work/$2.log" | tail -20 >&2; exit 1; }

# exec, so that the background job's pid is the game's own and the kill reaches it
(exec env SDL_VIDEODRIVER=offscreen "$game" --headless --seed 7 --now 2027-01-04T09:00:00 \
    --profile "$work/bought" --script - < "$scripts/buy.txt" > "$work/buy.out" 2> "$work/buy.log") &
pid=$!
for _ in $(seq 1200); do
    grep -q '^{' "$work/buy.out" 2>/dev/null && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
done
grep -q '^{' "$work/buy.out" || fail "the purchases did not reach the drive" buy
kill -9 $pid 2>/dev/null
wait $pid || true

play bought restart || fail "the restart lost something" restart
play stock stock || fail "the stock drive failed" stock
kmh() { python3 -c "import json,sys; print(json.loads(sys.stdin.readline())['car']['kmh'])" < "$work/$1.out"; }
fast=$(kmh restart); stock=$(kmh stock)
echo "upgraded car $fast km/h, stock car $stock km/h after 8 s"
python3 -c "import sys; sys.exit(0 if $fast > $stock * 1.02 else 1)" ||
    { echo "the upgraded car is not measurably faster" >&2; exit 1; }
