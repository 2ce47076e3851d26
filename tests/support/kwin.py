"""Reads and drives the test session's KWin through its own scripting: a script is loaded over
D-Bus, run, and what it prints is read back from KWin's log.

    kwin.py <kwin log> windows          print the normal windows and dialogs bottom to top,
                                        one a line: <focus 0|1> <x11|wayland> <pid>
                                        <visible 0|1> <title>
    kwin.py <kwin log> activate <title> activate (focus and raise) the window with that title
    kwin.py <kwin log> close <title>    ask the window with that title to close, as its title
                                        bar's button does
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

CLOSE = """
var c = dorvellFind(TITLE);
if (c)
    c.closeWindow();
print(MARK + JSON.stringify(!!c));
"""


def run_script(log, body, title=None):
    """Run the script in KWin and return what it printed after its mark, parsed."""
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
    elif command == "close":
        sys.exit(0 if run_script(log, CLOSE, argv[3]) else 1)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
