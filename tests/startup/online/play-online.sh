#!/bin/sh
# Plays a script on the real program, headless, against the loopback server
# in the scenario named by the script's file name. Lines "#log: TEXT" in the
# script name texts that the program's log must hold.
set -e
game="$1"; server="$2"; script="$3"; work="$4"
scenario="$(basename "$script" .txt)"
rm -rf "$work"; mkdir -p "$work"
mkfifo "$work/hold"
"$server" "$scenario" "$work/server" < "$work/hold" &
server_pid=$!
exec 3> "$work/hold"  # the server runs until this closes
trap 'exec 3>&-; wait $server_pid' EXIT
for _ in $(seq 100); do [ -f "$work/server/root" ] && break; sleep 0.05; done
status=0
SDL_VIDEODRIVER=offscreen "$game" --headless --seed 7 --now 2027-01-04T09:00:00 \
    --profile "$work/profile" --config-root "$(cat "$work/server/root")" \
    --ca-file "$work/server/loopback-ca.pem" --script "$script" 2> "$work/log" || status=$?
grep '^#log: ' "$script" | cut -c7- | while IFS= read -r text; do
    grep -qF -- "$text" "$work/log" || { echo "the log lacks: $text" >&2; cat "$work/log" >&2; exit 1; }
done || exit 1
[ $status -eq 0 ] || cat "$work/log" >&2
exit $status
