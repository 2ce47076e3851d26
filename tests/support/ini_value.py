# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints one value of an INI file as it stands in the file: ini_value.py <file> <group>
<key>; "<none>" where the group or the key is missing. Read by Python's own parser, not by
Qt's, so that a check does not lean on the code it checks.
"""
import configparser
import sys

parser = configparser.RawConfigParser(strict=False)
parser.read(sys.argv[1])
print(parser.get(sys.argv[2], sys.argv[3], fallback="<none>"))
