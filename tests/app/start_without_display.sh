#!/usr/bin/env bash
# quillmark where no window can be opened: exit status 1 and one line on
# standard error that says why, never the toolkit's abort.
set -uo pipefail
program="$1"
failures=0

# name | environment for the program
cases=(
    "nothing set|"
    "X11 asked for, no DISPLAY|QT_QPA_PLATFORM=xcb"
    "Wayland asked for, no WAYLAND_DISPLAY|QT_QPA_PLATFORM=wayland"
    "a DISPLAY nobody serves|DISPLAY=:65000"
)

for entry in "${cases[@]}"; do
    name="${entry%%|*}"
    settings="${entry#*|}"
    env_args=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
    [ -n "$settings" ] && env_args+=("$settings")
    err="$(mktemp)"
    out="$(env "${env_args[@]}" "$program" 2>"$err")"
    status=$?
    lines="$(wc -l <"$err")"
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || [ -n "$out" ] ||
        ! grep -q '^quillmark: ' "$err"; then
        echo "FAIL $name: status $status, $lines line(s) on standard error:"
        cat "$err"
        failures=$((failures + 1))
    else
        echo "ok   $name: $(cat "$err")"
    fi
    rm -f "$err"
done
exit "$failures"
