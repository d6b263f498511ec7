#!/bin/sh
# The same seed, profile and script give the same headless run: the final
# state, less the frame timings, matches across two runs.
set -e
game="$1"; script="$2"; work="$3"
run() {
    rm -rf "$work/profile"
    SDL_VIDEODRIVER=offscreen "$game" --headless --scene ProvingGround --seed 11 --now 2027-01-04T09:00:00 \
        --profile "$work/profile" --script "$script" | tail -n 1 |
        sed 's/"frame":{[^}]*}//' > "$work/$1"
}
mkdir -p "$work"
run first
run second
test -s "$work/first"
cmp "$work/first" "$work/second"
