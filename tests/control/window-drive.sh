#!/usr/bin/env bash
# The proving ground in a real window on a virtual display: the keyboard
# drives it with real key events, a gamepad plugged in mid-run drives it, and
# with the phone profile two fingers steer and accelerate at once. A key held
# when the window loses focus lets go, and stays let go when focus returns.
#
#     window-drive.sh GAME WORK      (on an X display: xvfb-run gives one)
#
# GAME is the program, or ./play, which builds it first.
#
# The game reads its script from standard input, so each step can wait for
# the game to finish the lines before it before real events go to it.
set -euo pipefail
game="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work"

fail() {
    echo "window-drive: $*" >&2
    echo "--- game log ---" >&2
    tail -n 30 "$work/log" >&2 || true
    exit 1
}

start() {
    coproc GAME { exec "$game" --scene ProvingGround --seed 7 --size 960x540 \
        --profile "$work/profile" --script - "$@" 2>"$work/log"; }
    to=${GAME[1]}
    from=${GAME[0]}
    pid=$GAME_PID
    window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) ||
        fail "no window appeared"
}

# Plays the lines, then waits for the game to report its state after them.
play() {
    local line
    for line in "$@"; do echo "$line" >&"$to"; done
    echo state >&"$to"
    # The state is the one line of JSON; a launcher may print its own lines first.
    reply=
    while [[ $reply != "{"* ]]; do
        read -r -t 180 reply <&"$from" || fail "the game stopped after: $*"
    done
}

figure() {  # the first number under this key in the last state
    grep -o "\"$1\":[-0-9.e+]*" <<<"$reply" | head -n 1 | cut -d: -f2
}

stop() {
    eval "exec $to>&-"  # the end of the script: the game quits
    wait "$pid" || fail "the game failed"
}

focus() {
    xdotool windowfocus --sync "$1"
}

# --- keyboard ---------------------------------------------------------------
start
play "until car.grounded == true 20"
focus "$window"
xdotool keydown w
play "until car.kmh > 50 20" "expect car.input.throttle == 1"
xdotool keydown d
play "wait 0.5" "expect car.input.steer > 0.9"
xdotool keyup d
xdotool keyup w
xdotool keydown s
play "wait 0.5" "expect car.input.brake == 1" "until car.kmh < 5 15"
xdotool keyup s
play "wait 0.5" "expect car.input.brake == 0" "expect car.input.throttle == 0"
echo "keyboard: 0 to 50 km/h and back on w, d and s"

# --- focus lost with a key held ----------------------------------------------
xev -name Elsewhere -geometry 200x150+20+20 >/dev/null 2>&1 &
other_pid=$!
other=$(timeout 30 xdotool search --sync --onlyvisible --name '^Elsewhere$' | head -n 1) ||
    fail "no second window"
focus "$window"
xdotool keydown w
play "until car.kmh > 30 20" "expect car.input.throttle == 1"
focus "$other"
play "wait 0.5" "expect car.input.throttle == 0"
lost=$(figure kmh)
xdotool keyup w
focus "$window"
play "wait 2" "expect car.input.throttle == 0"
back=$(figure kmh)
echo "focus lost at ${lost%.*} km/h with w held: throttle 0 at once; ${back%.*} km/h two seconds after focus came back"
kill "$other_pid" 2>/dev/null || true
play "axis Vertical -1" "until car.kmh < 5 15" "axis Vertical 0"

# --- a gamepad plugged in mid-run ---------------------------------------------
plugged=$(figure time)
play "gamepad plug" "wait 0.5" "gamepad axis TriggerRight 1" "until car.kmh > 40 20" \
    "expect car.input.throttle > 0.99"
play "gamepad axis LeftX -1" "wait 0.5" "expect car.input.steer < -0.9" "gamepad axis LeftX 0"
play "gamepad axis TriggerRight 0" "gamepad axis TriggerLeft 1" "until car.kmh < 5 15" \
    "gamepad axis TriggerLeft 0" "gamepad button A down" "wait 0.2" \
    "expect car.input.handBrake == true" "gamepad button A up" "wait 0.2" \
    "expect car.input.handBrake == false"
play "gamepad axis TriggerRight 1" "wait 0.5" "gamepad unplug" "wait 0.5" \
    "expect car.input.throttle == 0" "expect errors == 0"
echo "gamepad: plugged in ${plugged%.*} s into the run, 0 to 40 km/h on the trigger, steered, braked; unplugged, the throttle lets go"
stop

# --- touch, on the phone profile ----------------------------------------------
start --phone
# Fingers on the accelerator (right thumb) and the right-steer button (left
# thumb) at once, as screen fractions of the 960x540 window.
play "wait 2" "touch 1 0.908 0.596" "touch 2 0.231 0.837" "wait 0.5" \
    "expect car.input.throttle == 1" "expect car.input.steer > 0.9" "until car.kmh > 25 20"
turned=$(figure yaw)
play "touch 2 up" "wait 0.5" "expect car.input.steer == 0" "expect car.input.throttle == 1" \
    "touch 1 up" "wait 0.5" "expect car.input.throttle == 0" "expect errors == 0"
echo "touch: throttle and right steer held together to 25 km/h, turned to a heading of ${turned%.*} degrees"
stop
echo "window-drive: all passed"
