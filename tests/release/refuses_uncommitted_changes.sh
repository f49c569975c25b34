#!/usr/bin/env bash
# scripts/release makes nothing from a work tree that differs from its commit
# (a changed file, a new one) and says why. Arguments: SOURCE_DIR WORK_DIR.
set -euo pipefail
source=$1
work=$2
if ! git -C "$source" rev-parse --verify -q HEAD >/dev/null 2>&1; then
    echo "the source is not a git clone: no commit to release"
    exit 77
fi
rm -rf "$work"
git clone -q --shared "$source" "$work"
cd "$work"

refused() { # WHAT
    local out
    if out=$(scripts/release 2>&1); then
        echo "scripts/release ran with $1" >&2
        exit 1
    fi
    if ! grep -q "changes that are not committed" <<<"$out"; then
        echo "scripts/release did not say why it refused $1:" >&2
        echo "$out" >&2
        exit 1
    fi
    if [ -e dist ] || [ -e build-dist ]; then
        echo "scripts/release left files behind with $1" >&2
        exit 1
    fi
}

echo >>README.md
refused "a changed file"
git checkout -q README.md
touch new-file
refused "a new file"
