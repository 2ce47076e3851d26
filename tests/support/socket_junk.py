# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Talks nonsense to the single-program socket: socket_junk.py <socket>. One connection stays
open and says nothing; each of the others sends garbage, or something close to the one request
the program knows, and hangs up its sending side. Ends with an error when any of them is
answered.
"""
import os
import socket
import sys

silent = socket.socket(socket.AF_UNIX)
silent.connect(sys.argv[1])
for junk in (os.urandom(4096), b"show", b"shows\n", b"\n", b"show\nshow\n" * 100):
    s = socket.socket(socket.AF_UNIX)
    s.connect(sys.argv[1])
    s.sendall(junk)
    s.shutdown(socket.SHUT_WR)
    s.settimeout(10)
    answer = s.recv(100)
    if answer:
        sys.exit("answered %r to %r" % (answer, junk[:20]))
