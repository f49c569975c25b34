#!/usr/bin/env bash
# Starts VIEWER with CATALOG on its command line, as a desktop does for a
# double-clicked catalog, under a virtual X server; passes when the viewer
# tells that the catalog is in its tree. The viewer is ended either way.
#   viewer_opens_catalog.sh VIEWER CATALOG
set -euo pipefail
viewer=$1
catalog=$2
log=$(mktemp)
# The viewer keeps its learning record here, never in the user's own.
XDG_STATE_HOME=$(mktemp -d)
export XDG_STATE_HOME
trap 'rm -f "$log"; rm -rf "$XDG_STATE_HOME"' EXIT

export QT_LOGGING_RULES="lantu.opening.info=true"
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    "$1" "$2" 2>"$3" &
    viewer=$!
    for _ in $(seq 600); do
        grep -q "opened as dropped" "$3" && break
        kill -0 "$viewer" 2>/dev/null || break
        sleep 0.1
    done
    kill "$viewer" 2>/dev/null || true
    wait "$viewer" 2>/dev/null || true
' viewer_opens_catalog "$viewer" "$catalog" "$log"

if ! line=$(grep "opened as dropped" "$log"); then
    echo "$viewer did not open $catalog; it said:" >&2
    cat "$log" >&2
    exit 1
fi
echo "$line"
if [[ ! $line =~ holds\ ([0-9]+)\ items ]] || [ "${BASH_REMATCH[1]}" -eq 0 ]; then
    echo "$viewer opened $catalog, but its catalog tree stayed empty" >&2
    exit 1
fi
