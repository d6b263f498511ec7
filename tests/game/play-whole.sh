#!/bin/sh
# The whole game in two starts of the program on one profile: first.txt, then
# again.txt.
#
#   play-whole.sh GAME PROFILE SCRIPTS [--phone]
game="$1"; profile="$2"; scripts="$3"; flag="$4"
rm -rf "$profile"; mkdir -p "$profile"
for part in first again; do
    log="$profile/$part.log"
    "$game" --headless $flag --seed 7 --now 2027-01-04T09:00:00 --profile "$profile" \
        --script "$scripts/$part.txt" 2> "$log"
    status=$?
    grep -v '^\[info\]' "$log" >&2
    [ $status -eq 0 ] || exit 1
done
