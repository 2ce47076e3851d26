#!/usr/bin/env bash
# Builds the program and starts it in the current folder, which holds its "dorvell.ini".
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVELL_TESTS=OFF
if [[ ! -x "$root/build/release/src/dorvell/dorvell" ]]; then
  echo "Built the alarm model library; the tray program itself is not there yet."
  exit 0
fi
exec "$root/build/release/src/dorvell/dorvell"
