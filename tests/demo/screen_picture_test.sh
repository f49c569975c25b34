#!/usr/bin/env bash
# The demo's picture of the screen shows the recommendation prompt's banner
# as the viewer draws it, not a black box:
#   screen_picture_test.sh SCREEN_PICTURE VIEWER BANNER.png
# The viewer runs on a virtual X server of its own; the screen is taken, by
# the demo's own means, until the banner is on it or a minute has passed.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A piece of the banner, and where it lies on the screen: the prompt's client
# area at (50, 50) of a screen without window frames, the banner at (-2, 0) in it.
/usr/bin/convert "$3" -background black -flatten -crop 200x100+200+60 +repage "$work/piece.png"
export QTWEBENGINE_DISABLE_SANDBOX=1
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    "$2" &
    viewer=$!
    differing=20000
    for _ in $(seq 60); do
        "$1" "$4/screen.png"
        /usr/bin/convert "$4/screen.png" -crop 200x100+248+110 +repage "$4/seen.png"
        differing=$(/usr/bin/compare -metric AE -fuzz 10% "$4/seen.png" "$4/piece.png" null: 2>&1 || true)
        # At most one pixel in twenty of the piece off, for the edges of scaling.
        [ "${differing%% *}" -le 1000 ] && break
        kill -0 "$viewer" 2>/dev/null || break
        sleep 1
    done
    kill "$viewer" 2>/dev/null || true
    wait "$viewer" 2>/dev/null || true
    echo "$differing of the banner piece'"'"'s 20000 pixels differ on the screen"
    [ "${differing%% *}" -le 1000 ]
' screen_picture_test "$1" "$2" "$3" "$work"
