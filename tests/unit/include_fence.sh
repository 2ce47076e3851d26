#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The fence between the layers, with the fences the build checks (include-fences.txt): the tree
# as it is passes, and a copy of it with one include added that crosses a layer fails, naming
# the file and the include; one added that keeps to its layer still passes.
#
#   include_fence.sh <cmake> <CheckIncludes.cmake> <include-fences.txt> <src/dorvell>
set -euo pipefail
cmake=$1 checker=$2 fences=$3 source=$4

failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source" "$work/tree"
log=$work/log

check() {
    "$cmake" -DROOT="$work/tree" -DFENCES="$fences" -P "$checker" >"$log" 2>&1
}

if check; then
    echo "ok: the tree keeps to its layers"
else
    echo "FAIL: the tree as it is does not pass:"
    cat "$log"
    failures=$((failures + 1))
fi

# <file> <include added> <allowed|forbidden>
cases=(
    "time/Clock.cpp Alarm.h forbidden"
    "time/WallClock.h ../Alarm.h forbidden"
    "settingsfile/SettingsFileRepair.cpp time/Clock.h forbidden"
    "Alarm.h desktop/Notice.h forbidden"
    "AlarmManager.cpp Daemon.h forbidden"
    "scripting/AlarmFormat.cpp desktop/SingleInstance.h forbidden"
    "windows/MenuPlacement.cpp desktop/Notice.h forbidden"
    "desktop/TrayToolTip.cpp wakeup/WakeUp.h forbidden"
    "wakeup/SleepDelay.cpp missed/StateFile.h forbidden"
    "missed/StateFile.cpp MainWidget.h forbidden"
    "scripting/CommandClient.cpp wakeup/WakeUp.h forbidden"
    "AlarmManager.cpp settingsfile/SettingsFile.h allowed"
    "scripting/CommandClient.cpp desktop/SingleInstance.h allowed"
    "desktop/Notice.cpp Notice.h allowed"
    "missed/RunState.cpp desktop/Notice.h allowed"
    "wakeup/WakeUp.cpp Alarm.h allowed"
)
for entry in "${cases[@]}"; do
    read -r file header expected <<<"$entry"
    cp "$work/tree/$file" "$work/saved"
    printf '#include "%s"\n' "$header" >>"$work/tree/$file"
    if check; then
        outcome=allowed
    else
        outcome=forbidden
    fi
    if [[ $outcome != "$expected" ]]; then
        echo "FAIL: $file including \"$header\" is $outcome, expected $expected:"
        cat "$log"
        failures=$((failures + 1))
    elif [[ $outcome == forbidden ]] && ! grep -qF "$file includes \"$header\"" "$log"; then
        echo "FAIL: $file including \"$header\" failed without naming it:"
        cat "$log"
        failures=$((failures + 1))
    else
        echo "ok: $file including \"$header\" is $expected"
    fi
    cp "$work/saved" "$work/tree/$file"
done

if ((failures > 0)); then
    echo "$failures failed"
    exit 1
fi
echo "all passed"
