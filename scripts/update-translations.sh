#!/usr/bin/env bash
# Brings the translation files up to date with the sources: new texts come in
# marked unfinished (the build stops until they are translated), texts no
# longer used are dropped. Adding a language: add its code to
# translations/CMakeLists.txt, then run this script with the code
# (scripts/update-translations.sh sv) to start its file.
set -euo pipefail
shopt -s nullglob
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
files=(translations/fizzlebead_*.ts)
for language in "$@"; do
  files+=("translations/fizzlebead_${language}.ts")
done
for ts in "${files[@]}"; do
  language=$(basename "$ts" .ts)
  language=${language#fizzlebead_}
  "$lupdate" -silent -no-obsolete -locations none -target-language "$language" \
    game storage ui resources/layouts -ts "$ts"
done
