#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The members of a D-Bus interface in introspection XML, compared.

  dbus_interface.py compatible <released.xml> <current.xml> [interface]
      Every method, signal and property of the released interface is still there, the same:
      the same arguments (types, directions, order) and the same property type and access.
      Members added since are fine; a removed or changed one fails.
  dbus_interface.py same <a.xml> <b.xml> [interface]
      The two offer exactly the same members (a live Introspect against the installed file).
  dbus_interface.py selftest <released.xml> [interface]
      `compatible` accepts the released file and an addition to it, and refuses each kind of
      incompatible change made to a copy of it.
  dbus_interface.py check <released.xml> <current.xml> [interface]
      selftest, then compatible.

A file may be "-" for the standard input. Argument names and annotations are documentation,
not part of the contract, and are not compared. The interface is io.github.dorvell.Alarms1
unless named.
"""

import copy
import sys
import xml.etree.ElementTree as ET

DEFAULT_INTERFACE = "io.github.dorvell.Alarms1"


def interface_of(root, name):
    for interface in root.iter("interface"):
        if interface.get("name") == name:
            return interface
    raise SystemExit(f"no interface {name} in the introspection XML")


def load(path, name):
    text = sys.stdin.read() if path == "-" else open(path, encoding="utf-8").read()
    return interface_of(ET.fromstring(text), name)


def members(interface):
    """kind name -> its signature, as a comparable tuple."""
    found = {}
    for method in interface.findall("method"):
        # The arguments in, in order, then the results, in order: how the two interleave in
        # the XML means nothing on the bus.
        args = [(arg.get("direction", "in"), arg.get("type")) for arg in method.findall("arg")]
        found["method " + method.get("name")] = tuple(
            [a for a in args if a[0] == "in"] + [a for a in args if a[0] == "out"])
    for signal in interface.findall("signal"):
        found["signal " + signal.get("name")] = tuple(
            ("out", arg.get("type")) for arg in signal.findall("arg"))
    for prop in interface.findall("property"):
        found["property " + prop.get("name")] = ((prop.get("access"), prop.get("type")),)
    return found


def incompatibilities(released, current):
    old, new = members(released), members(current)
    problems = []
    for key, signature in sorted(old.items()):
        if key not in new:
            problems.append(f"{key} was removed")
        elif new[key] != signature:
            problems.append(f"{key} changed from {signature} to {new[key]}")
    return problems


def differences(a, b):
    one, other = members(a), members(b)
    return [f"{key}: {one.get(key)} against {other.get(key)}"
            for key in sorted(set(one) | set(other)) if one.get(key) != other.get(key)]


def selftest(released):
    failures = []
    if incompatibilities(released, released):
        failures.append("the released interface is not compatible with itself")
    added = copy.deepcopy(released)
    ET.SubElement(added, "method", name="AddedLater")
    ET.SubElement(added, "signal", name="AddedLaterToo")
    if incompatibilities(released, added):
        failures.append("an added method and signal are refused")

    def first(tree, path):
        return tree.find(path)

    def remove(path):
        def change(tree):
            tree.remove(first(tree, path))
        return change

    def set_attr(path, attribute, value):
        def change(tree):
            first(tree, path).set(attribute, value)
        return change

    def swap_args(path):
        def change(tree):
            element = first(tree, path)
            args = element.findall("arg")
            for arg in args:
                element.remove(arg)
            for arg in reversed(args):
                element.append(arg)
        return change

    def add_arg(path):
        def change(tree):
            ET.SubElement(first(tree, path), "arg", type="s", direction="in")
        return change

    changes = {
        "a removed method": remove("method[@name='Add']"),
        "a removed signal": remove("signal[@name='AlarmAdded']"),
        "a removed property": remove("property[@name='SettingsFile']"),
        "an argument of another type": set_attr("method[@name='Snooze']/arg[2]", "type", "i"),
        "a result of another type": set_attr("method[@name='List']/arg", "type", "a{ss}"),
        "an argument turned round": set_attr("method[@name='Get']/arg[1]", "direction", "out"),
        "arguments in another order": swap_args("method[@name='Update']"),
        "an argument more": add_arg("method[@name='Remove']"),
        "a signal argument of another type": set_attr("signal[@name='Ringing']/arg", "type", "u"),
        "a property made writable": set_attr("property[@name='SettingsFile']", "access",
                                             "readwrite"),
        "a renamed method": set_attr("method[@name='Dismiss']", "name", "DismissAlarm"),
    }
    for what, change in changes.items():
        changed = copy.deepcopy(released)
        change(changed)
        if not incompatibilities(released, changed):
            failures.append(f"{what} is not caught")
    return failures


def main(argv):
    if len(argv) < 3:
        raise SystemExit(__doc__)
    command = argv[1]
    if command == "selftest":
        name = argv[3] if len(argv) > 3 else DEFAULT_INTERFACE
        problems = selftest(load(argv[2], name))
    elif command == "check":
        name = argv[4] if len(argv) > 4 else DEFAULT_INTERFACE
        released = load(argv[2], name)
        problems = selftest(released) + incompatibilities(released, load(argv[3], name))
    else:
        name = argv[4] if len(argv) > 4 else DEFAULT_INTERFACE
        a, b = load(argv[2], name), load(argv[3], name)
        if command == "compatible":
            problems = incompatibilities(a, b)
        elif command == "same":
            problems = differences(a, b)
        else:
            raise SystemExit(__doc__)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
