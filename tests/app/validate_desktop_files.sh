#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass the desktop's own
# validators. Exit 77 (skipped) where neither validator is installed.
set -uo pipefail
desktop="$1"
metainfo="$2"
ran=0
failures=0
if command -v desktop-file-validate >/dev/null; then
    ran=1
    desktop-file-validate "$desktop" || failures=$((failures + 1))
fi
if command -v appstreamcli >/dev/null; then
    ran=1
    appstreamcli validate --no-net "$metainfo" || failures=$((failures + 1))
fi
[ "$ran" -eq 1 ] || exit 77
exit "$failures"
