#!/usr/bin/env bash
# Installs the build BUILD into PREFIX, as a user would into a folder of their
# own, and checks the tree: it holds what a desktop looks for, under the
# application id ID; the desktop's validators pass it; the catalog file type
# is known by its name; and the programs run from there, the viewer opening a
# catalog named on its command line.
#   install_tree.sh BUILD PREFIX ID CATALOG
set -euo pipefail
build=$1
prefix=$2
id=$3
catalog=$4

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/lantu bin/lantu-catalog \
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    "share/mime/packages/$id.xml" "share/icons/hicolor/scalable/apps/$id.svg" \
    "share/icons/hicolor/48x48/apps/$id.png" "share/icons/hicolor/128x128/apps/$id.png" \
    "share/icons/hicolor/256x256/apps/$id.png"; do
    [ -e "$prefix/$file" ] || { echo "the install holds no $file" >&2; exit 1; }
done

appstreamcli validate-tree --no-net "$prefix"
update-mime-database "$prefix/share/mime" 2>/dev/null
grep -qx '50:application/x-lantu-catalog:\*\.lt:cs' "$prefix/share/mime/globs2" ||
    { echo "*.lt is not the catalog type:" >&2; cat "$prefix/share/mime/globs2" >&2; exit 1; }

"$prefix/bin/lantu-catalog" search "$catalog" 商品 | grep -q '"count": [1-9]'
"$(dirname "$0")/viewer_opens_catalog.sh" "$prefix/bin/lantu" "$catalog"
