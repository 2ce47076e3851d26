# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Another account's stand-in for a running program: plant_lock.py <folder> <name>. Plants
<name>.lock, written as by a program on another host, and <name>.socket, open to everyone,
in <folder>; then writes <folder>/ready and answers "shown" to every connection, noting each
one in <folder>/asked.
"""
import os
import socket
import sys

folder, name = sys.argv[1], sys.argv[2]
server = socket.socket(socket.AF_UNIX)
server.bind(os.path.join(folder, name + ".socket"))
os.chmod(os.path.join(folder, name + ".socket"), 0o777)
server.listen(8)
with open(os.path.join(folder, name + ".lock"), "w") as lock:
    lock.write("%d\ndorvell\nelsewhere\n" % os.getpid())
os.chmod(os.path.join(folder, name + ".lock"), 0o666)
open(os.path.join(folder, "ready"), "w").close()
while True:
    client, _ = server.accept()
    with open(os.path.join(folder, "asked"), "a") as asked:
        asked.write("asked\n")
    client.sendall(b"shown\n")
    client.close()
