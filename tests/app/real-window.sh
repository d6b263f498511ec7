#!/bin/sh
# One run in a real window on a virtual X server: the game opens its window,
# the X server delivers a held arrow key as a keyboard would, and the proving
# ground's test body, standing still until then, drives off under it. The
# script leaves screenshots of the window beside its answer.
set -e
game="$1"; work="$2"
rm -rf "$work"
mkdir -p "$work"
cat > "$work/drive.txt" <<SCRIPT
until car.grounded == true 20
wait 1
expect car.kmh < 1
shot $work/still.png
until car.kmh > 20 60
shot $work/window.png
state
SCRIPT
xvfb-run -a -s "-screen 0 1280x720x24" sh -c '
    game="$1"; work="$2"
    SDL_VIDEODRIVER=x11 "$game" --scene ProvingGround --size 1280x720 --seed 3 \
        --profile "$work/profile" --script "$work/drive.txt" > "$work/answer" &
    pid=$!
    window=""
    while [ -z "$window" ] && kill -0 $pid 2>/dev/null; do
        sleep 0.2
        window=$(xdotool search --name "^Skarvel$" 2>/dev/null | head -n 1)
    done
    if [ -n "$window" ]; then
        xdotool windowfocus --sync "$window"
        # The key goes down once the car stands still on the ground.
        while [ ! -s "$work/still.png" ] && kill -0 $pid 2>/dev/null; do sleep 0.1; done
        xdotool keydown Up
    fi
    status=0
    wait $pid || status=$?
    [ -z "$window" ] || xdotool keyup Up 2>/dev/null || true
    exit $status
' sh "$game" "$work"
grep -q '"kmh"' "$work/answer"
test -s "$work/window.png"
