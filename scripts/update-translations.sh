#!/usr/bin/env bash
# Brings the translation files up to date with the sources: a new or changed
# text comes in marked unfinished in every language, a text no longer used is
# dropped, and what stays keeps its place. Until a text is translated and
# marked finished, the game shows it in English and the test
# check_translations names it (ctest --test-dir build -R check_translations).
# Adding a language: add its code to translations/CMakeLists.txt, then run
# this script with the code (scripts/update-translations.sh sv) to start its
# file.
set -euo pipefail
shopt -s nullglob
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
files=(translations/fizzlebead_*.ts)
for language in "$@"; do
  files+=("translations/fizzlebead_${language}.ts")
done
# The same folders as the test reads (FIZZLEBEAD_TRANSLATED_SOURCES in
# translations/CMakeLists.txt).
for ts in "${files[@]}"; do
  language=$(basename "$ts" .ts)
  language=${language#fizzlebead_}
  "$lupdate" -silent -no-obsolete -locations none -target-language "$language" \
    game storage ui resources/layouts -ts "$ts"
done
