#!/usr/bin/env python3
"""Zips a folder so that the same files give the same bytes: members sorted
by name, each with the time of SOURCE_DATE_EPOCH (or 1980-01-01), no owner,
and only whether it is executable kept of its mode.

usage: reproducible_zip.py FOLDER ZIP   (members named relative to FOLDER)
"""
import os
import sys
import time
import zipfile


def member_time():
    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", "315532800"))
    # A zip's times start in 1980.
    return time.gmtime(max(epoch, 315532800))[:6]


def files_under(folder):
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            yield os.path.relpath(path, folder).replace(os.sep, "/"), path


def main(folder, zip_path):
    date_time = member_time()
    with zipfile.ZipFile(zip_path, "w") as archive:
        for name, path in sorted(files_under(folder)):
            member = zipfile.ZipInfo(name, date_time)
            member.compress_type = zipfile.ZIP_DEFLATED
            member.create_system = 3  # Unix, so that the mode below is read
            mode = 0o755 if os.access(path, os.X_OK) else 0o644
            member.external_attr = (0o100000 | mode) << 16
            with open(path, "rb") as content:
                archive.writestr(member, content.read(), compresslevel=9)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    main(sys.argv[1], sys.argv[2])
