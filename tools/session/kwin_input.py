# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Real input for the test session's KWin through its fake input protocol
(org_kde_kwin_fake_input), which KWin feeds to the seat as a device's events: the focused
window gets keys, the pointer picks what is under it. The protocol is spoken with libwayland-
client itself (there is no Python binding in Debian); KWin offers it only when started with
KWIN_WAYLAND_NO_PERMISSION_CHECKS=1.

    kwin_input.py key <evdev keycode>...      press and release each key in turn
    kwin_input.py click <x> <y> [<button> [<count>]]
                                              move the pointer there and click
"""
import ctypes
import sys
import time

wl = ctypes.CDLL("libwayland-client.so.0")


class Message(ctypes.Structure):
    _fields_ = [("name", ctypes.c_char_p), ("signature", ctypes.c_char_p),
                ("types", ctypes.POINTER(ctypes.c_void_p))]


class Interface(ctypes.Structure):
    _fields_ = [("name", ctypes.c_char_p), ("version", ctypes.c_int),
                ("method_count", ctypes.c_int), ("methods", ctypes.POINTER(Message)),
                ("event_count", ctypes.c_int), ("events", ctypes.POINTER(Message))]


# The requests of org_kde_kwin_fake_input version 4, in the protocol's order.
REQUESTS = [("authenticate", "ss"), ("pointer_motion", "ff"), ("button", "uu"), ("axis", "uf"),
            ("touch_down", "2uff"), ("touch_motion", "2uff"), ("touch_up", "2u"),
            ("touch_cancel", "2"), ("touch_frame", "2"), ("pointer_motion_absolute", "3ff"),
            ("keyboard_key", "4uu")]
AUTHENTICATE, BUTTON, MOTION_ABSOLUTE, KEYBOARD_KEY = 0, 2, 9, 10
VERSION = 4

_null_types = (ctypes.c_void_p * 4)()
_messages = (Message * len(REQUESTS))(
    *[Message(name.encode(), sig.encode(), _null_types) for name, sig in REQUESTS])
FAKE_INPUT = Interface(b"org_kde_kwin_fake_input", VERSION, len(REQUESTS), _messages, 0, None)

wl.wl_display_connect.restype = ctypes.c_void_p
wl.wl_display_connect.argtypes = [ctypes.c_char_p]
wl.wl_display_roundtrip.argtypes = [ctypes.c_void_p]
wl.wl_display_disconnect.argtypes = [ctypes.c_void_p]
wl.wl_proxy_marshal_flags.restype = ctypes.c_void_p
wl.wl_proxy_add_listener.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_void_p]
wl.wl_proxy_get_version.argtypes = [ctypes.c_void_p]
wl.wl_proxy_get_version.restype = ctypes.c_uint32

GLOBAL = ctypes.CFUNCTYPE(None, ctypes.c_void_p, ctypes.c_void_p, ctypes.c_uint32,
                          ctypes.c_char_p, ctypes.c_uint32)
GLOBAL_REMOVE = ctypes.CFUNCTYPE(None, ctypes.c_void_p, ctypes.c_void_p, ctypes.c_uint32)


class RegistryListener(ctypes.Structure):
    _fields_ = [("global_", GLOBAL), ("global_remove", GLOBAL_REMOVE)]


def fixed(value):
    return ctypes.c_int32(int(round(float(value) * 256)))


class FakeInput:
    def __init__(self):
        self.display = wl.wl_display_connect(None)
        if not self.display:
            sys.exit("cannot connect to the Wayland display")
        registry_interface = ctypes.c_void_p.in_dll(wl, "wl_registry_interface")
        # wl_display.get_registry (opcode 1)
        self.registry = wl.wl_proxy_marshal_flags(
            ctypes.c_void_p(self.display), ctypes.c_uint32(1),
            ctypes.byref(registry_interface), ctypes.c_uint32(1), ctypes.c_uint32(0), None)
        self.found = None

        def on_global(_data, _registry, name, interface, version):
            if interface == b"org_kde_kwin_fake_input":
                self.found = (name, min(version, VERSION))

        self.listener = RegistryListener(GLOBAL(on_global), GLOBAL_REMOVE(lambda *_: None))
        wl.wl_proxy_add_listener(self.registry, ctypes.byref(self.listener), None)
        wl.wl_display_roundtrip(self.display)
        if not self.found:
            sys.exit("KWin does not offer its fake input protocol to this client")
        name, self.version = self.found
        # wl_registry.bind (opcode 0): name, interface, version, new id
        self.proxy = wl.wl_proxy_marshal_flags(
            ctypes.c_void_p(self.registry), ctypes.c_uint32(0), ctypes.byref(FAKE_INPUT),
            ctypes.c_uint32(self.version), ctypes.c_uint32(0), ctypes.c_uint32(name),
            FAKE_INPUT.name, ctypes.c_uint32(self.version), None)
        self.request(AUTHENTICATE, ctypes.c_char_p(b"dorvell tests"),
                     ctypes.c_char_p(b"drive the program under test"))

    def request(self, opcode, *args):
        wl.wl_proxy_marshal_flags(ctypes.c_void_p(self.proxy), ctypes.c_uint32(opcode), None,
                                  ctypes.c_uint32(self.version), ctypes.c_uint32(0), *args)
        wl.wl_display_roundtrip(self.display)

    def key(self, code):
        for state in (1, 0):
            self.request(KEYBOARD_KEY, ctypes.c_uint32(code), ctypes.c_uint32(state))
            time.sleep(0.05)

    def click(self, x, y, button, count):
        code = {1: 0x110, 2: 0x112, 3: 0x111}[button]  # BTN_LEFT, BTN_MIDDLE, BTN_RIGHT
        self.request(MOTION_ABSOLUTE, fixed(x), fixed(y))
        time.sleep(0.1)
        for _ in range(count):
            for state in (1, 0):
                self.request(BUTTON, ctypes.c_uint32(code), ctypes.c_uint32(state))
            time.sleep(0.06)

    def close(self):
        wl.wl_display_roundtrip(self.display)
        wl.wl_display_disconnect(self.display)


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    device = FakeInput()
    if argv[1] == "key":
        for code in argv[2:]:
            device.key(int(code, 0))
    elif argv[1] == "click":
        device.click(argv[2], argv[3], int(argv[4]) if len(argv) > 4 else 1,
                     int(argv[5]) if len(argv) > 5 else 1)
    else:
        sys.exit(__doc__)
    device.close()


if __name__ == "__main__":
    main(sys.argv)
