# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints the id (decimal) of the window that owns an X selection, 0 when nobody owns it:
x_selection_owner.py <selection>, e.g. _NET_SYSTEM_TRAY_S0 (the tray). Ends with 2 when the
display cannot be opened.

Xlib through ctypes: the session has no Python binding of X installed.
"""
import ctypes
import sys

x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XGetSelectionOwner.restype = ctypes.c_ulong
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
dpy = x.XOpenDisplay(None)
if not dpy:
    sys.exit(2)
print(x.XGetSelectionOwner(dpy, x.XInternAtom(dpy, sys.argv[1].encode(), 0)))
x.XCloseDisplay(dpy)
