#!/bin/sh
# Runs the command; passes when it exits with an error code of its own (not a
# crash) and writes exactly one line to standard error.
set -u
err="$(mktemp)"
"$@" 2>"$err" </dev/null >/dev/null
status=$?
lines=$(grep -c . "$err")
cat "$err" >&2
rm -f "$err"
if [ "$status" -eq 0 ] || [ "$status" -ge 128 ]; then
    echo "one-clear-line: exit status $status, wanted an error code" >&2
    exit 1
fi
if [ "$lines" -ne 1 ]; then
    echo "one-clear-line: $lines lines on standard error, wanted one" >&2
    exit 1
fi
