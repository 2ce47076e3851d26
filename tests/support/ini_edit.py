# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Changes an INI file line by line, as another program (a script, a person in an editor)
changes the settings file while the program runs: ini_edit.py [--in-place] <file> <edit>...

  +ID                 ID appended to alarm_ids in [General]
  -ID                 ID taken out of alarm_ids
  GROUP/KEY=VALUE     KEY set to VALUE in [GROUP]; the group is added at the end when missing

Every other line stays as it was. The file is written whole beside the old one and renamed
over it, as editors and sync tools save, or with --in-place overwritten where it is.
"""
import os
import sys


def section_of(lines, group):
    """The index of the group's header line and of the line after its last key line."""
    header = "[%s]" % group
    start = next((i for i, line in enumerate(lines) if line.strip() == header), None)
    if start is None:
        return None, None
    end = start + 1
    for i in range(start + 1, len(lines)):
        if lines[i].startswith("["):
            break
        if lines[i].strip():
            end = i + 1
    return start, end


def key_line(lines, start, end, key):
    for i in range(start + 1, end):
        if lines[i].split("=", 1)[0].strip() == key:
            return i
    return None


def set_value(lines, group, key, value):
    start, end = section_of(lines, group)
    if start is None:
        lines += ["", "[%s]" % group, "%s=%s" % (key, value)]
        return
    line = key_line(lines, start, end, key)
    if line is None:
        lines.insert(end, "%s=%s" % (key, value))
    else:
        lines[line] = "%s=%s" % (key, value)


def ids(lines):
    start, end = section_of(lines, "General")
    line = None if start is None else key_line(lines, start, end, "alarm_ids")
    if line is None:
        return []
    return [i.strip() for i in lines[line].split("=", 1)[1].split(",") if i.strip()]


def main(argv):
    in_place = argv[1:2] == ["--in-place"]
    if in_place:
        argv = argv[1:]
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    path = argv[1]
    # Latin-1 keeps every byte as it is; QSettings writes escaped ASCII.
    with open(path, encoding="latin-1") as file:
        lines = file.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    for edit in argv[2:]:
        if edit[0] in "+-":
            listed = [i for i in ids(lines) if i != edit[1:]]
            if edit[0] == "+":
                listed.append(edit[1:])
            set_value(lines, "General", "alarm_ids", ", ".join(listed))
        else:
            key, value = edit.split("=", 1)
            group, key = key.rsplit("/", 1)
            set_value(lines, group, key, value)
    text = "\n".join(lines) + "\n"
    if in_place:
        with open(path, "w", encoding="latin-1") as file:
            file.write(text)
        return 0
    new = path + ".new"
    with open(new, "w", encoding="latin-1") as file:
        file.write(text)
    os.rename(new, path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
