#!/bin/sh
# Plays set.txt, lets the game quit, starts it again on the same profile and
# plays check.txt.
#
#   set-then-check.sh GAME WORK SCRIPTS
set -e
game="$1"; work="$2"; scripts="$3"
rm -rf "$work"; mkdir -p "$work"
for run in set check; do
    SDL_VIDEODRIVER=offscreen "$game" --headless --seed 7 --now 2027-01-04T09:00:00 \
        --profile "$work/profile" --script "$scripts/$run.txt" 2> "$work/$run.log" ||
        { grep -v '^\[info\]' "$work/$run.log" | tail -20 >&2; exit 1; }
done
