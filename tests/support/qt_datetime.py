# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints, as "YYYY-mm-dd HH:MM:SS", the time of the first "time=@DateTime(...)" line on
standard input: a QDateTime as Qt's INI format writes it, a QVariant in a QDataStream with its
bytes escaped as \\xHH or as in C. Decoded here rather than by Qt, so that a check does not lean
on the code it checks.
"""
import datetime
import re
import struct
import sys

value = re.search(r"^time=@DateTime\((.*)\)$", sys.stdin.read(), re.M).group(1)
named = dict(zip("0abfnrtv", b"\0\a\b\f\n\r\t\v"))
data = bytearray()
for escape, char in re.findall(r"\\(x[0-9a-fA-F]+|.)|(.)", value):
    if not escape:
        data += char.encode("latin-1")
    elif escape[0] == "x" and len(escape) > 1:
        data.append(int(escape[1:], 16))
    else:
        data.append(named.get(escape, ord(escape)))
day, msecs = struct.unpack(">qI", bytes(data[5:17]))
when = datetime.datetime.fromordinal(day - 1721425) + datetime.timedelta(milliseconds=msecs)
print(when.strftime("%Y-%m-%d %H:%M:%S"))
