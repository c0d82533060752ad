#!/usr/bin/env bash
# Installs what is missing, builds and starts the game in the current directory
# (the saved game "Fizzlebe.svg" lives there).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
"$here/scripts/build.sh" "$here/build" -DFIZZLEBEAD_TESTS=OFF -DFIZZLEBEAD_BENCH=OFF
exec "$here/build/fizzlebead"
