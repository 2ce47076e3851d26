# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a process sees of its clocks, to check a fake clock from the outside.

    clock_print.py wall        print the wall clock's time ("YYYY-mm-dd HH:MM:SS") every
                               tenth of a second, until killed
    clock_print.py monotonic   print the monotonic clock once, in seconds
"""
import select
import sys
import time

if sys.argv[1:] == ["wall"]:
    while True:
        print(time.strftime("%Y-%m-%d %H:%M:%S"), flush=True)
        # select() rather than time.sleep(): libfaketime 0.9.10 breaks the absolute
        # clock_nanosleep that Python's sleep uses.
        select.select([], [], [], 0.1)
elif sys.argv[1:] == ["monotonic"]:
    print(time.monotonic())
else:
    sys.exit(__doc__)
