#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Brings every translations/dorvell_<language>.ts in step with the code: new texts come in
# unfinished, texts gone from the code are dropped. Then translate the new ones, for example
# with Qt Linguist (`linguist translations/dorvell_de.ts`), and mark them finished.
#
#   scripts/update-translations.sh          # every language shipped
#   scripts/update-translations.sh et       # start a new language: translations/dorvell_et.ts
#
# Not part of the build, which only compiles the .ts files (lrelease through CMake).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
files=(translations/dorvell_*.ts)
for language in "$@"; do
  [[ $language =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]] || { echo "not a language code: $language" >&2; exit 2; }
  files+=("translations/dorvell_$language.ts")
done
# No line numbers: a change of code elsewhere in a file would otherwise rewrite every .ts.
lupdate -no-obsolete -locations none src/dorvell -ts "${files[@]}"
