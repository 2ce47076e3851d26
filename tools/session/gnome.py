# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads and drives the test session's GNOME Shell: its own view of the windows (through its
introspection, opened by the session's test extension) and real pointer input through
org.gnome.Mutter.RemoteDesktop, which enters the compositor as a device's events do.

    gnome.py eval <javascript>        print the result (JSON) of the code run in the shell
    gnome.py overview-hidden          succeed once the overview is hidden
    gnome.py close <title>            ask the window with that title to close, as its title
                                      bar's button does
    gnome.py windows                  print the normal windows and dialogs bottom to top:
                                      <focus 0|1> <x11|wayland> <pid> <visible 0|1> <title>
    gnome.py tray-point <pid>         print "x y", the middle of the AppIndicator icon of
                                      the StatusNotifierItem that process serves
    gnome.py click <x> <y> [<button> [<count>]]
                                      move the pointer there and click (count 2: a double-click)
    gnome.py click-tray <pid> [<button> [<count>]]
                                      the same on that process's AppIndicator icon
    gnome.py click-window <title>     click the middle of the window with that title
    gnome.py click-tray-menu <pid> <label>
                                      right-click the icon, click that entry of its menu
    gnome.py key <evdev keycode>...   press and release each key in turn
    gnome.py notifications            print the shell's notifications, one JSON object a line
"""
import json
import sys
import time

import dbus

SHELL = "org.gnome.Shell"


def shell_eval(bus, code):
    shell = dbus.Interface(bus.get_object(SHELL, "/org/gnome/Shell"), SHELL)
    ok, result = shell.Eval(code)
    if not ok:
        sys.exit("Eval failed: %s" % result)
    return json.loads(result) if result else None


WINDOWS = """
(function () {
    const types = [Meta.WindowType.NORMAL, Meta.WindowType.DIALOG, Meta.WindowType.MODAL_DIALOG];
    const windows = global.display.sort_windows_by_stacking(global.display.list_all_windows())
        .filter(w => types.includes(w.get_window_type()));
    return windows.map(w => [w.has_focus() ? 1 : 0,
        w.get_client_type() === Meta.WindowClientType.X11 ? "x11" : "wayland",
        w.get_pid(), (w.showing_on_its_workspace() && !w.minimized) ? 1 : 0,
        w.get_title() || ""]);
})()
"""

# The AppIndicator extension adds each item to the top bar's status area under a key made of
# the item's bus name (a unique name, or the well-known one the item registered with).
TRAY_POINT = """
(function (names) {
    for (const [key, actor] of Object.entries(Main.panel.statusArea)) {
        if (!key.startsWith("appindicator-") || !actor || !actor.mapped)
            continue;
        if (!names.some(name => key.includes(name)))
            continue;
        const [x, y] = actor.get_transformed_position();
        const [w, h] = actor.get_transformed_size();
        if (w > 0 && h > 0)
            return [Math.round(x + w / 2), Math.round(y + h / 2)];
    }
    return null;
})(%s)
"""

# The entry of the icon's open menu (drawn by the extension from the item's D-Bus menu) that
# bears that label, mnemonic marks aside.
MENU_POINT = """
(function (names, label) {
    for (const [key, actor] of Object.entries(Main.panel.statusArea)) {
        if (!key.startsWith("appindicator-") || !actor || !actor.menu || !actor.menu.isOpen)
            continue;
        if (!names.some(name => key.includes(name)))
            continue;
        for (const item of actor.menu._getMenuItems()) {
            if (!item.label || item.label.text.replace(/_/g, "") !== label || !item.mapped)
                continue;
            const [x, y] = item.get_transformed_position();
            const [w, h] = item.get_transformed_size();
            return [Math.round(x + w / 2), Math.round(y + h / 2)];
        }
    }
    return null;
})(%s, %s)
"""

WINDOW_POINT = """
(function (title) {
    const w = global.display.list_all_windows().find(w => w.get_title() === title);
    if (!w || !w.showing_on_its_workspace())
        return null;
    const r = w.get_frame_rect();
    return [Math.round(r.x + r.width / 2), Math.round(r.y + r.height / 2)];
})(%s)
"""

CLOSE = """
(function (title) {
    const w = global.display.list_all_windows().find(w => w.get_title() === title);
    if (w)
        w.delete(global.get_current_time());
    return !!w;
})(%s)
"""

NOTIFICATIONS = """
(function () {
    const list = [];
    for (const source of Main.messageTray.getSources()) {
        for (const n of source.notifications)
            list.push({source: source.title, title: n.title, body: n.bannerBodyText,
                       urgency: n.urgency, resident: n.resident,
                       actions: (n.actions || []).map(a => a.label)});
    }
    return list;
})()
"""


def item_names(bus, pid):
    dbus_iface = dbus.Interface(bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus"),
                                "org.freedesktop.DBus")
    names = []
    for name in dbus_iface.ListNames():
        if str(name).startswith("org.kde.StatusNotifierItem-%s-" % pid):
            names.append(str(name))
            names.append(str(dbus_iface.GetNameOwner(name)))
    return names


def stable_point(point_of):
    """The point once it stays put: starting a screen cast adds the shell's screen sharing
    indicator to the top bar, which moves the icons beside it."""
    last = None
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        point = point_of()
        if point and point == last:
            return point
        last = point
        time.sleep(0.3)
    sys.exit("no steady point to click (last: %r)" % (last,))


def click(bus, steps):
    """A click through a remote desktop session: Mutter feeds its events to the compositor as
    those of a virtual pointer, so they take the path a mouse's do (picking, grabs, focus).
    Absolute motion needs a screen cast stream of the monitor tied to the session (and so
    PipeWire running)."""
    desk = "org.gnome.Mutter.RemoteDesktop"
    remote = dbus.Interface(bus.get_object(desk, "/org/gnome/Mutter/RemoteDesktop"), desk)
    session_object = bus.get_object(desk, remote.CreateSession())
    session = dbus.Interface(session_object, desk + ".Session")
    session_id = session_object.Get(desk + ".Session", "SessionId",
                                    dbus_interface=dbus.PROPERTIES_IFACE)
    cast = dbus.Interface(bus.get_object("org.gnome.Mutter.ScreenCast",
                                         "/org/gnome/Mutter/ScreenCast"),
                          "org.gnome.Mutter.ScreenCast")
    cast_path = cast.CreateSession({"remote-desktop-session-id": session_id})
    cast_session = dbus.Interface(bus.get_object("org.gnome.Mutter.ScreenCast", cast_path),
                                  "org.gnome.Mutter.ScreenCast.Session")
    config = dbus.Interface(bus.get_object("org.gnome.Mutter.DisplayConfig",
                                           "/org/gnome/Mutter/DisplayConfig"),
                            "org.gnome.Mutter.DisplayConfig")
    connector = config.GetCurrentState()[1][0][0][0]
    stream = cast_session.RecordMonitor(connector, {"cursor-mode": dbus.UInt32(1)})
    session.Start()
    try:
        for point_of, button, count in steps:
            x, y = stable_point(point_of)
            code = {1: 0x110, 2: 0x112, 3: 0x111}[button]  # BTN_LEFT, BTN_MIDDLE, BTN_RIGHT
            # The first event makes the session's virtual pointer and may be lost.
            for _ in range(2):
                session.NotifyPointerMotionAbsolute(stream, float(x), float(y))
                time.sleep(0.2)
            for _ in range(count):
                session.NotifyPointerButton(code, True)
                session.NotifyPointerButton(code, False)
                time.sleep(0.06)
            time.sleep(0.2)
    finally:
        session.Stop()


def keys(bus, codes):
    """Keys typed through a remote desktop session reach the focused window as a keyboard's.
    A headless shell's seat has a keyboard only once the session's virtual one exists, which
    Mutter makes on the first key event (that event is lost), and the window's client has to
    take it up before a key reaches it: a Shift goes first."""
    desk = "org.gnome.Mutter.RemoteDesktop"
    remote = dbus.Interface(bus.get_object(desk, "/org/gnome/Mutter/RemoteDesktop"), desk)
    session = dbus.Interface(bus.get_object(desk, remote.CreateSession()), desk + ".Session")
    session.Start()
    try:
        for state in (True, False):
            session.NotifyKeyboardKeycode(dbus.UInt32(42), state)  # KEY_LEFTSHIFT
        time.sleep(1.0)
        for code in codes:
            session.NotifyKeyboardKeycode(dbus.UInt32(code), True)
            time.sleep(0.05)
            session.NotifyKeyboardKeycode(dbus.UInt32(code), False)
            time.sleep(0.05)
        time.sleep(0.2)
    finally:
        session.Stop()


def tray_point(bus, pid):
    return shell_eval(bus, TRAY_POINT % json.dumps(item_names(bus, pid)))


def menu_point(bus, pid, label):
    return shell_eval(bus, MENU_POINT % (json.dumps(item_names(bus, pid)), json.dumps(label)))


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    bus = dbus.SessionBus()
    command = argv[1]
    if command == "eval":
        print(json.dumps(shell_eval(bus, argv[2])))
    elif command == "overview-hidden":
        sys.exit(0 if shell_eval(bus, "Main.overview.visible") is False else 1)
    elif command == "windows":
        for focus, kind, pid, visible, title in shell_eval(bus, WINDOWS):
            print(focus, kind, pid, visible, title)
    elif command == "tray-point":
        point = tray_point(bus, argv[2])
        if not point:
            sys.exit(1)
        print(*point)
    elif command in ("click", "click-tray"):
        if command == "click":
            point = [int(argv[2]), int(argv[3])]
            point_of, rest = (lambda: point), argv[4:]
        else:
            point_of, rest = (lambda: tray_point(bus, argv[2])), argv[3:]
        click(bus, [(point_of, int(rest[0]) if rest else 1,
                     int(rest[1]) if len(rest) > 1 else 1)])
    elif command == "key":
        keys(bus, [int(code, 0) for code in argv[2:]])
    elif command == "close":
        sys.exit(0 if shell_eval(bus, CLOSE % json.dumps(argv[2])) else 1)
    elif command == "click-window":
        click(bus, [(lambda: shell_eval(bus, WINDOW_POINT % json.dumps(argv[2])), 1, 1)])
    elif command == "click-tray-menu":
        click(bus, [(lambda: tray_point(bus, argv[2]), 3, 1),
                    (lambda: menu_point(bus, argv[2], argv[3]), 1, 1)])
    elif command == "notifications":
        for notification in shell_eval(bus, NOTIFICATIONS):
            print(json.dumps(notification))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
