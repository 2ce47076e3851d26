# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Does to a StatusNotifierItem what a tray host does when the user clicks it, for hosts
that cannot be clicked in a headless session (swaybar has no pointer there and draws no menus).

    sni.py activate <bus name>          the primary click: Activate(x, y)
    sni.py menu <bus name>              print the labels of the item's menu, one a line
    sni.py menu-click <bus name> <label>
                                        click the menu entry with that label (mnemonic
                                        marks ignored), as a host that draws the menu does
    sni.py tooltip <bus name>           print the item's tool tip as a host shows it: its
                                        title, and its text where it has one
"""
import sys

import dbus

ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"


def item_object(bus, name):
    return bus.get_object(name, "/StatusNotifierItem")


def menu_entries(bus, name):
    item = item_object(bus, name)
    path = item.Get(ITEM, "Menu", dbus_interface=dbus.PROPERTIES_IFACE)
    menu = dbus.Interface(bus.get_object(name, path), MENU)
    menu.AboutToShow(dbus.Int32(0))
    _, layout = menu.GetLayout(dbus.Int32(0), dbus.Int32(-1), dbus.Array([], signature="s"))
    entries = []
    for child in layout[2]:
        entry_id, props = child[0], child[1]
        if props.get("visible", True) and props.get("type", "standard") != "separator":
            entries.append((int(entry_id), str(props.get("label", "")).replace("_", "")))
    return menu, entries


def main(argv):
    bus = dbus.SessionBus()
    command, name = argv[1], argv[2]
    if command == "activate":
        dbus.Interface(item_object(bus, name), ITEM).Activate(dbus.Int32(10), dbus.Int32(10))
    elif command == "menu":
        for _, label in menu_entries(bus, name)[1]:
            print(label)
    elif command == "menu-click":
        menu, entries = menu_entries(bus, name)
        matches = [entry_id for entry_id, label in entries if label == argv[3]]
        if not matches:
            sys.exit("no menu entry %r among %r" % (argv[3], [label for _, label in entries]))
        menu.Event(dbus.Int32(matches[0]), "clicked", dbus.Int32(0, variant_level=1),
                   dbus.UInt32(0))
    elif command == "tooltip":
        _, _, title, text = item_object(bus, name).Get(ITEM, "ToolTip",
                                                      dbus_interface=dbus.PROPERTIES_IFACE)
        print("\n".join(str(part) for part in (title, text) if part))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
