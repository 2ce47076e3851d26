# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads and drives the test session's KWin through its own scripting: a script is loaded over
D-Bus, run, and what it prints is read back from KWin's log.

    kwin.py <kwin log> windows          print the normal windows and dialogs bottom to top,
                                        one a line: <focus 0|1> <x11|wayland> <pid>
                                        <visible 0|1> <title>
    kwin.py <kwin log> activate <title> activate (focus and raise) the window with that title
    kwin.py <kwin log> close <title>    ask the window with that title to close, as its title
                                        bar's button does
    kwin.py <kwin log> tray-point       print "x y", the middle of the first icon in
                                        plasmashell's system tray (application status items,
                                        such as the program's, come first)
    kwin.py <kwin log> window-point <title>
                                        print "x y", the middle of the window with that title
    kwin.py <kwin log> watch-shown <mark>
                                        from now on, print "<mark><epoch seconds> <title>" to
                                        KWin's log for every window it takes on
    kwin.py <kwin log> popup            print "x y width height" of a menu plasmashell shows
"""
import json
import os
import sys
import tempfile
import time
import uuid

import dbus

HEADER = """
function dorvellWindows() {
    return workspace.clientList().filter(function (c) { return c.normalWindow || c.dialog; })
        .sort(function (a, b) { return a.stackingOrder - b.stackingOrder; });
}
function dorvellFind(title) {
    return dorvellWindows().filter(function (c) { return c.caption === title; })[0];
}
"""

WINDOWS = """
print(MARK + JSON.stringify(dorvellWindows().map(function (c) {
    return [c === workspace.activeClient ? 1 : 0, c.windowId ? "x11" : "wayland", c.pid,
            (!c.minimized && !c.hidden) ? 1 : 0, c.caption];
})));
"""

ACTIVATE = """
var c = dorvellFind(TITLE);
if (c)
    workspace.activeClient = c;
print(MARK + JSON.stringify(!!c));
"""

WINDOW_POINT = """
var c = dorvellFind(TITLE);
print(MARK + JSON.stringify(c ? [Math.round(c.x + c.width / 2), Math.round(c.y + c.height / 2)]
                              : null));
"""

CLOSE = """
var c = dorvellFind(TITLE);
if (c)
    c.closeWindow();
print(MARK + JSON.stringify(!!c));
"""


PANEL = """
var panel = workspace.clientList().filter(function (c) {
    return c.dock && String(c.resourceClass) == "org.kde.plasmashell";
})[0];
print(MARK + JSON.stringify(panel ? [panel.x, panel.y, panel.width, panel.height] : null));
"""

POPUP = """
var popup = workspace.clientList().filter(function (c) {
    return String(c.resourceClass) == "plasmashell" && !c.dock && !c.desktopWindow &&
        !c.normalWindow && !c.hidden && c.width > 0;
})[0];
print(MARK + JSON.stringify(popup ? [popup.x, popup.y, popup.width, popup.height] : null));
"""

# Plasma's own desktop scripting: where the system tray sits in its panel.
SYSTRAY = """
panels().forEach(function (panel) {
    panel.widgets("org.kde.plasma.systemtray").forEach(function (tray) {
        print(JSON.stringify([panel.location, tray.geometry]));
    });
});
"""


def tray_point(log):
    bus = dbus.SessionBus()
    shell = dbus.Interface(bus.get_object("org.kde.plasmashell", "/PlasmaShell"),
                           "org.kde.PlasmaShell")
    trays = str(shell.evaluateScript(SYSTRAY)).strip()
    panel = run_script(log, PANEL)
    if not trays or not panel:
        return None
    location, tray = json.loads(trays.splitlines()[0])
    # The tray's icons are square cells across a horizontal panel, down a vertical one.
    side = min(tray["width"], tray["height"])
    x = panel[0] + tray["x"] + side / 2
    y = panel[1] + tray["y"] + side / 2
    return round(x), round(y)


WATCH_SHOWN = """
workspace.clientAdded.connect(function (c) {
    print(TITLE + (Date.now() / 1000).toFixed(3) + " " + c.caption);
});
print(MARK + "true");
"""


def run_script(log, body, title=None, keep=False):
    """Run the script in KWin and return what it printed after its mark, parsed; a kept script
    goes on running (and printing) until KWin ends."""
    bus = dbus.SessionBus()
    mark = "DORVELL-%s " % uuid.uuid4().hex
    source = "var MARK = %s;\nvar TITLE = %s;\n%s\n%s" % (
        json.dumps(mark), json.dumps(title), HEADER, body)
    name = "dorvell-" + uuid.uuid4().hex
    with tempfile.NamedTemporaryFile("w", suffix=".js", delete=False) as script:
        script.write(source)
    scripting = dbus.Interface(bus.get_object("org.kde.KWin", "/Scripting"),
                               "org.kde.kwin.Scripting")
    try:
        script_id = scripting.loadScript(script.name, name, signature="ss")
        dbus.Interface(bus.get_object("org.kde.KWin", "/%d" % script_id),
                       "org.kde.kwin.Script").run()
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            with open(log, errors="replace") as lines:
                for line in lines:
                    if mark in line:
                        return json.loads(line.split(mark, 1)[1])
            time.sleep(0.1)
        sys.exit("KWin did not run the script (no %r in %s)" % (mark, log))
    finally:
        if not keep:
            scripting.unloadScript(name)
        os.unlink(script.name)


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    log, command = argv[1], argv[2]
    if command == "windows":
        for focus, kind, pid, visible, title in run_script(log, WINDOWS):
            print(focus, kind, pid, visible, title)
    elif command == "activate":
        sys.exit(0 if run_script(log, ACTIVATE, argv[3]) else 1)
    elif command == "tray-point":
        point = tray_point(log)
        if not point:
            sys.exit(1)
        print(*point)
    elif command == "window-point":
        point = run_script(log, WINDOW_POINT, argv[3])
        if not point:
            sys.exit(1)
        print(*point)
    elif command == "watch-shown":
        run_script(log, WATCH_SHOWN, argv[3], keep=True)
    elif command == "popup":
        popup = run_script(log, POPUP)
        if not popup:
            sys.exit(1)
        print(*popup)
    elif command == "close":
        sys.exit(0 if run_script(log, CLOSE, argv[3]) else 1)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
