# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the notifications a program sent, each as one tab-separated line: the body's lines
joined with "|", its actions as key=label joined with "|" in the order of their keys.

    notifications.py last-call <dbus-monitor log> [<summary>]
        the last Notify call (with that summary) in dbus-monitor's text of the notification
        interface:
        "<summary>\t<body>\t<actions>\t<urgency>\t<resident>", the hints as dbus-monitor
        shows their values (e.g. "byte 2", "boolean true")
    notifications.py calls <dbus-monitor log>
        every Notify call in that text, in order, one a line as last-call prints it
    notifications.py mako <app name>
        the first notification of that program in makoctl's list (JSON, on standard input):
        "<id>\t<summary>\t<body>\t<actions>", the body's markup read back to text

Both fail when there is no such notification.
"""
import html
import json
import re
import sys


def _notify_calls(log):
    text = open(log, errors="replace").read()
    return [c for c in re.split(r"\n(?=method call|signal|method return|error)", text)
            if "member=Notify" in c.split("\n")[0]]


def _line(call):
    strings = re.findall(r'^   string "((?:[^"\\]|\\.)*)"', call, re.M)
    body = call.split('\n   string "', 5)[4]  # app name, icon, summary come first
    body = body[:body.index('"\n   array [')]
    actions = re.search(r'^   array \[\n(.*?)^   \]', call, re.M | re.S)
    labels = re.findall(r'string "([^"]*)"', actions.group(1)) if actions else []
    pairs = sorted(labels[i] + "=" + labels[i + 1] for i in range(0, len(labels) - 1, 2))

    def hint(key):
        m = re.search(r'string "%s"\n\s*variant\s+(\S+ \S+)' % key, call)
        return m.group(1) if m else ""

    return "\t".join([strings[2], html.unescape(body).replace("\n", "|"), "|".join(pairs),
                      hint("urgency"), hint("resident")])


def last_call(log, summary=None):
    calls = _notify_calls(log)
    if summary is not None:
        calls = [c for c in calls
                 if re.findall(r'^   string "((?:[^"\\]|\\.)*)"', c, re.M)[2:3] == [summary]]
    if not calls:
        return 1
    print(_line(calls[-1]))
    return 0


def calls(log):
    found = _notify_calls(log)
    for call in found:
        print(_line(call))
    return 0 if found else 1


def mako(app):
    for n in json.load(sys.stdin)["data"][0]:
        if n["app-name"]["data"] != app:
            continue
        actions = "|".join(k + "=" + v
                           for k, v in sorted(n.get("actions", {}).get("data", {}).items()))
        body = html.unescape(n["body"]["data"]).replace("\n", "|")
        print("\t".join([str(n["id"]["data"]), n["summary"]["data"], body, actions]))
        return 0
    return 1


if __name__ == "__main__":
    commands = {"last-call": last_call, "calls": calls, "mako": mako}
    if len(sys.argv) not in (3, 4) or sys.argv[1] not in commands:
        sys.exit(__doc__)
    sys.exit(commands[sys.argv[1]](*sys.argv[2:]))
