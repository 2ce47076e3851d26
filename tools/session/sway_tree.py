# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads sway's tree of windows (the JSON of `swaymsg -t get_tree`, on standard input).

    sway_tree.py window <title> [<pid>] print the container id of a window titled exactly
                                        <title> (of that process); fails when there is none
    sway_tree.py app <app id>           print the container id of the first window of that
                                        Wayland app id; fails when there is none
    sway_tree.py field <id> <field>     print a field of the container with that id (JSON)
"""
import json
import sys


def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)


def main(command, *args):
    nodes = list(walk(json.load(sys.stdin)))
    if command == "window":
        title, pid = args[0], args[1] if len(args) > 1 else ""
        found = [n["id"] for n in nodes if n.get("name") == title and n.get("pid")
                 and (not pid or str(n["pid"]) == pid)]
    elif command == "app":
        found = [n["id"] for n in nodes if n.get("app_id") == args[0]]
    elif command == "field":
        found = [json.dumps(n.get(args[1])) for n in nodes if n["id"] == int(args[0])]
    else:
        sys.exit(__doc__)
    if not found:
        return 1
    print(found[0])
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
