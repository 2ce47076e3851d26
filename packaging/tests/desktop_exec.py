# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints the command line that a desktop entry's Exec key runs, one argument per line
(NUL-separated with -0), following the freedesktop.org desktop entry rules: the value is unescaped
as a string, then split into arguments with its double-quote rules, then %% becomes %.
Any other field code, and any reserved character outside quotes, is an error.

    python3 desktop_exec.py [-0] <file.desktop>
"""
import sys

RESERVED = set(" \t\n\"'\\><~|&;$*?#`")


def read_value(path, key):
    group = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("[") and line.endswith("]"):
                group = line[1:-1]
            elif group == "Desktop Entry" and "=" in line and not line.startswith("#"):
                name, value = line.split("=", 1)
                if name.strip() == key:
                    return value.lstrip(" ")
    raise SystemExit(f"{path}: no {key} key in [Desktop Entry]")


def unescape_string(value):
    out, i = [], 0
    escapes = {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}
    while i < len(value):
        c = value[i]
        if c == "\\":
            if i + 1 >= len(value) or value[i + 1] not in escapes:
                raise SystemExit(f"bad string escape at {i}: {value!r}")
            out.append(escapes[value[i + 1]])
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def split_exec(command):
    args, i, n = [], 0, len(command)
    while i < n:
        if command[i] == " ":
            i += 1
            continue
        arg = []
        if command[i] == '"':
            i += 1
            while True:
                if i >= n:
                    raise SystemExit(f"unterminated quote: {command!r}")
                c = command[i]
                if c == '"':
                    i += 1
                    break
                if c == "\\":
                    if i + 1 >= n or command[i + 1] not in '"`$\\':
                        raise SystemExit(f"bad escape in quoted argument: {command!r}")
                    arg.append(command[i + 1])
                    i += 2
                    continue
                arg.append(c)
                i += 1
            if i < n and command[i] != " ":
                raise SystemExit(f"quoted argument runs into text: {command!r}")
        else:
            while i < n and command[i] != " ":
                if command[i] in RESERVED:
                    raise SystemExit(f"reserved character {command[i]!r} outside quotes: {command!r}")
                arg.append(command[i])
                i += 1
        args.append(field_codes("".join(arg)))
    return args


def field_codes(arg):
    out, i = [], 0
    while i < len(arg):
        if arg[i] == "%":
            if arg[i + 1:i + 2] != "%":
                raise SystemExit(f"unexpected field code in {arg!r}")
            out.append("%")
            i += 2
        else:
            out.append(arg[i])
            i += 1
    return "".join(out)


def main():
    argv = sys.argv[1:]
    sep = "\n"
    if argv and argv[0] == "-0":
        sep, argv = "\0", argv[1:]
    if len(argv) != 1:
        raise SystemExit(__doc__)
    args = split_exec(unescape_string(read_value(argv[0], "Exec")))
    if not args:
        raise SystemExit("empty Exec")
    sys.stdout.write("".join(a + sep for a in args))


main()
