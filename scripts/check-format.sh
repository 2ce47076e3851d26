#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that the project's own C++ files (every .cpp and .h under src/, tests/ and bench/) are
# as clang-format writes them with the project's .clang-format; names each one that is not,
# and fails. The test command runs it (ctest's source_format). To format a file:
#
#   clang-format -i <file>
#
#   scripts/check-format.sh [<source tree>]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
if ! command -v clang-format >/dev/null; then
    echo "clang-format not found: run scripts/install-deps.sh" >&2
    exit 1
fi

# Found, not listed: files come and go and move between folders.
mapfile -d '' files < <(find src tests bench -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
    sort -z)
if [[ ${#files[@]} -eq 0 ]]; then
    echo "no C++ files under $root/src, tests or bench" >&2
    exit 1
fi

# One run over them all: clang-format names each place that differs as "<file>:<line>:...".
if report=$(clang-format --dry-run -Werror "${files[@]}" 2>&1); then
    echo "${#files[@]} C++ files formatted as .clang-format says"
    exit 0
fi
echo "not formatted as .clang-format says (clang-format -i <file> formats one):" >&2
grep -oE '^[^: ]+\.(cpp|h):[0-9]+:' <<<"$report" | cut -d: -f1 | sort -u | sed 's/^/  /' >&2
# The first differences, to show what is meant (or why clang-format failed).
head -n 20 <<<"$report" >&2
exit 1
