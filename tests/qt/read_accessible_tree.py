"""Prints what assistive technology sees of one process over AT-SPI: each
accessible object of its application, depth first, as one JSON line with its
depth, role, name and description."""

import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def application_of(pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def walk(node, depth):
    print(json.dumps({"depth": depth, "role": node.get_role_name(), "name": node.get_name(),
                      "description": node.get_description()}, ensure_ascii=False))
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            walk(child, depth + 1)


def main():
    application = application_of(int(sys.argv[1]))
    if application is None:
        sys.exit("no application of process %s on the accessibility bus" % sys.argv[1])
    walk(application, 0)


if __name__ == "__main__":
    main()
