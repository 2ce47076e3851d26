#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Drives the running program through the accessibility bus (AT-SPI), as a screen reader and
GNOME's and KDE's UI tests do: windows and controls are found by role and name, buttons are
pressed through their actions and fields filled through their text interfaces, never by
screen position.

  a11y_driver.py ring NAME MESSAGE
      the ring window of alarm NAME is an alert that reads out MESSAGE, with the message in
      focus; it is snoozed with its "Snooze 5 mins..." button
  a11y_driver.py add NAME DAYS TIME MESSAGE COMMAND
      in the open list, "Add..." opens the editor; the alarm becomes weekly on DAYS ("Mon,Wed")
      and its fields get NAME, TIME (hh:mm:ss), MESSAGE and COMMAND; OK adds it to the list,
      and "Close" closes the list
  a11y_driver.py label WINDOW TEXT
      the window titled WINDOW shows a label reading TEXT
  a11y_driver.py tooltip WINDOW PATTERN
      with the pointer resting on the X window WINDOW (the tray icon), the program shows a
      tool tip whose whole text matches the regular expression PATTERN
  a11y_driver.py shows-after COMMAND ROW...
      the open list is found, then COMMAND runs (through bash: another program changing the
      settings file), and within 2 s the list's rows are ROW... in order, each an alarm's name,
      with ":off" for one switched off
  a11y_driver.py switch NAME
      in the open list, the alarm NAME is switched on or off with a click on its box

Each step waits for what it needs up to a deadline; the first thing missing ends the run
with exit status 1 and a line saying what it was.
"""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi

TIMEOUT = 30
# The version comes from tools/session/driver.sh, which takes it from the build.
LIST_TITLE = "Dorvell v1.1.10"


class Missing(Exception):
    pass


def step(text):
    print("a11y: " + text, flush=True)


def poll(what, find, timeout=TIMEOUT):
    """The first true result of find(), asked again until the deadline."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            found = find()
        except Exception:  # an object that went away between two calls; ask again
            found = None
        if found:
            return found
        if time.monotonic() >= deadline:
            raise Missing(what)
        time.sleep(0.1)


def role_name(role):
    return Atspi.role_get_name(role)


def has_state(accessible, state):
    return accessible.getState().contains(state)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "dorvell":
            return app
    return None


def window(role, name):
    app = application()
    if app is None:
        return None
    for child in app:
        if (child is not None and child.getRole() == role and child.name == name and
                has_state(child, pyatspi.STATE_SHOWING)):
            return child
    return None


def wait_window(role, name):
    return poll("%s \"%s\"" % (role_name(role), name), lambda: window(role, name))


def wait_gone(role, name):
    poll("%s \"%s\" closing" % (role_name(role), name),
         lambda: window(role, name) is None)


def find(root, role, name):
    def matches(accessible):
        return (accessible is not None and accessible.getRole() == role and
                accessible.name == name and has_state(accessible, pyatspi.STATE_SHOWING))
    return poll("%s \"%s\" in \"%s\"" % (role_name(role), name, root.name),
                lambda: pyatspi.findDescendant(root, matches))


def labelled(root, label):
    """The control that the label with this text is tied to, as a screen reader finds it."""
    def target():
        text = pyatspi.findDescendant(
            root, lambda a: a is not None and a.getRole() == pyatspi.ROLE_LABEL and
            a.name == label)
        for relation in text.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR:
                return relation.getTarget(0)
        return None
    return poll("the control labelled \"%s\"" % label, target)


def act(accessible, action):
    actions = accessible.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        raise Missing("action %s of \"%s\" (it has %s)" % (action, accessible.name, names))
    actions.doAction(names.index(action))


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(names), check=True)


def fill(accessible, text):
    accessible.queryEditableText().setTextContents(text)
    poll("\"%s\" in \"%s\"" % (text, accessible.name), lambda: text_of(accessible) == text)


def ring(name, message):
    alert = wait_window(pyatspi.ROLE_ALERT, name)
    step("the ring window is an alert named \"%s\"" % name)
    if alert.description != message:
        raise Missing("the message as the alert's description (it is \"%s\")" % alert.description)
    text = find(alert, pyatspi.ROLE_TEXT, "Message")
    if text_of(text) != message:
        raise Missing("the message in its text (it is \"%s\")" % text_of(text))
    poll("the keyboard focus on the message", lambda: has_state(text, pyatspi.STATE_FOCUSED))
    step("it describes the message and opens with the message in focus")
    act(find(alert, pyatspi.ROLE_PUSH_BUTTON, "Snooze 5 mins..."), "Press")
    wait_gone(pyatspi.ROLE_ALERT, name)
    step("\"Snooze 5 mins...\" closed it")


def add(name, days, time_text, message, command):
    frame = wait_window(pyatspi.ROLE_FRAME, LIST_TITLE)
    find(frame, pyatspi.ROLE_TREE, "Alarms")
    for button in ("Edit", "Delete", "Close"):
        find(frame, pyatspi.ROLE_PUSH_BUTTON, button)
    act(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Add..."), "Press")
    step("the list's buttons found; \"Add...\" pressed")

    editor = wait_window(pyatspi.ROLE_DIALOG, "Alarm...")
    type_box = labelled(editor, "Type:")
    if type_box.getRole() != pyatspi.ROLE_COMBO_BOX or type_box.name != "Daily":
        raise Missing("the type list showing Daily (found %s \"%s\")" %
                      (type_box.getRoleName(), type_box.name))
    for button in ("Choose sound file", "Preview sound", "Clear sound file"):
        find(editor, pyatspi.ROLE_PUSH_BUTTON, button)
    find(editor, pyatspi.ROLE_TEXT, "Play sound:")
    name_field = find(editor, pyatspi.ROLE_TEXT, "Name:")
    fill(name_field, name)
    # The type is chosen with the keyboard, as a screen reader's user chooses it: Qt 5's
    # bridge has no action that picks an entry of a list.
    act(name_field, "SetFocus")
    poll("the keyboard focus on the name", lambda: has_state(name_field, pyatspi.STATE_FOCUSED))
    keys("Tab", "Down")
    poll("the type list showing Weekly (it shows \"%s\")" % type_box.name,
         lambda: type_box.name == "Weekly")
    for day in days.split(","):
        button = find(editor, pyatspi.ROLE_CHECK_BOX, day)
        act(button, "Toggle")
        poll("%s ticked" % day, lambda: has_state(button, pyatspi.STATE_CHECKED))
    fill(find(editor, pyatspi.ROLE_SPIN_BUTTON, "Run at"), time_text)
    fill(find(editor, pyatspi.ROLE_TEXT, "Show message:"), message)
    command_box = find(editor, pyatspi.ROLE_COMBO_BOX, "Run command:")
    fill(poll("the text field of the command list",
              lambda: pyatspi.findDescendant(
                  command_box, lambda a: a is not None and a.getRole() == pyatspi.ROLE_TEXT)),
         command)
    step("the editor's fields found and filled")
    act(find(editor, pyatspi.ROLE_PUSH_BUTTON, "OK"), "Press")
    wait_gone(pyatspi.ROLE_DIALOG, "Alarm...")

    tree = find(frame, pyatspi.ROLE_TREE, "Alarms")
    poll("a row \"%s\" in the list" % name,
         lambda: pyatspi.findDescendant(tree, lambda a: a is not None and a.name == name))
    step("OK added \"%s\" to the list" % name)
    act(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Close"), "Press")
    wait_gone(pyatspi.ROLE_FRAME, LIST_TITLE)
    step("\"Close\" closed the list")


def label(title, text):
    frame = wait_window(pyatspi.ROLE_FRAME, title)
    find(frame, pyatspi.ROLE_LABEL, text)
    step("\"%s\" shows \"%s\"" % (title, text))


def tooltip(window, pattern):
    def shown():
        app = application()
        for child in app or []:
            if (child is not None and child.getRole() == pyatspi.ROLE_TOOL_TIP and
                    has_state(child, pyatspi.STATE_SHOWING)):
                return child
        return None
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], check=True,
                              capture_output=True, text=True).stdout
    size = dict(line.split("=", 1) for line in geometry.split())
    x, y = int(size["WIDTH"]) // 2, int(size["HEIGHT"]) // 2
    # The pointer comes from elsewhere and rests on the icon, as a hand moves it. Qt shows a
    # tool tip once the pointer has stood still a moment after a move inside the widget; an
    # entry alone may not count as one, so the pointer moves by a pixel again for as long as
    # no tool tip shows.
    subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)
    deadline = time.monotonic() + TIMEOUT
    tip = None
    while tip is None:
        x += 1 if x % 2 == 0 else -1
        subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y)], check=True)
        try:
            tip = poll("a tool tip", shown, timeout=min(2.0, deadline - time.monotonic()))
        except Missing:
            if time.monotonic() >= deadline:
                raise
    text = tip.name
    if not re.fullmatch(pattern, text):
        raise Missing("a tool tip matching %r (it reads %r)" % (pattern, text))
    step("the tool tip reads %r" % text)


def rows(tree):
    """The list's rows as "Name", or "Name:off" for an alarm switched off."""
    table = tree.queryTable()
    result = []
    for row in range(table.nRows):
        switch = table.getAccessibleAt(row, 0)
        name = table.getAccessibleAt(row, 1).name
        result.append(name if has_state(switch, pyatspi.STATE_CHECKED) else name + ":off")
    return result


# How soon a change made in the settings file by another program shows in the open list.
SHOWN_WITHIN = 2.0


def shows_after(command, *expected):
    frame = wait_window(pyatspi.ROLE_FRAME, LIST_TITLE)
    tree = find(frame, pyatspi.ROLE_TREE, "Alarms")
    subprocess.run(["bash", "-c", command], check=True)
    changed = time.monotonic()
    expected = list(expected)
    poll("the rows %s (they are %s)" % (expected, rows(tree)), lambda: rows(tree) == expected)
    seen = time.monotonic() - changed
    if seen > SHOWN_WITHIN:
        raise Missing("the rows %s within %.1f s (they showed after %.1f s)" %
                      (expected, SHOWN_WITHIN, seen))
    step("the list showed %s %.2f s after the file changed" % (expected, seen))


def switch(name):
    frame = wait_window(pyatspi.ROLE_FRAME, LIST_TITLE)
    tree = find(frame, pyatspi.ROLE_TREE, "Alarms")
    before = rows(tree)
    names = [row.split(":")[0] for row in before]
    if name not in names:
        raise Missing("a row \"%s\" (the rows are %s)" % (name, before))
    index = names.index(name)
    # Qt's bridge offers no action on the list or its cells: the box is clicked where the
    # bridge says it is, as a person clicks it.
    box = tree.queryTable().getAccessibleAt(index, 0).queryComponent().getExtents(
        pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                    str(box.y + box.height // 2), "click", "1"], check=True)
    poll("\"%s\" switched (the rows are %s)" % (name, rows(tree)),
         lambda: rows(tree)[index] != before[index])
    step("\"%s\" switched with a click on its box" % name)


def main(argv):
    commands = {"ring": (ring, 2), "add": (add, 5), "label": (label, 2), "tooltip": (tooltip, 2),
                "shows-after": (shows_after, None), "switch": (switch, 1)}
    if (len(argv) < 2 or argv[1] not in commands or
            (commands[argv[1]][1] is not None and len(argv) - 2 != commands[argv[1]][1]) or
            (commands[argv[1]][1] is None and len(argv) < 4)):
        sys.stderr.write(__doc__)
        return 2
    try:
        commands[argv[1]][0](*argv[2:])
    except Missing as missing:
        print("a11y: missing: %s" % missing, file=sys.stderr, flush=True)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
