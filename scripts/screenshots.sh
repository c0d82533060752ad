#!/usr/bin/env bash
# Makes the README's pictures of the real program under a private X server
# (Xvfb, no window manager, so the windows have no frames): docs/screenshots/
# standard.png, continuous.png, highlight.png, gameover.png and zoomed.png.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
scripts/setup.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DFIZZLEBEAD_WERROR=ON >/dev/null
cmake --build "$build" -j2 --target fizzlebead fizzlebead_screenshots

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$build/tests/e2e/fizzlebead_screenshots" "$scratch"

mkdir -p docs/screenshots
for name in standard continuous highlight gameover zoomed; do
  # -strip keeps the files free of dates, so unchanged pictures stay unchanged.
  convert "$scratch/$name.ppm" -strip "docs/screenshots/$name.png"
  echo "docs/screenshots/$name.png"
done
