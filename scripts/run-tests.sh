#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds and runs every test:
# once in a normal build and once under AddressSanitizer and
# UndefinedBehaviorSanitizer; with FIZZLEBEAD_DEBIAN13=yes, then does the
# formatting check, the normal build and its tests once more on Debian 13
# (scripts/debian13.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
scripts/setup.sh

echo "== formatting"
scripts/check-format.sh

export QT_QPA_PLATFORM=offscreen
export QT_MEDIA_BACKEND=${QT_MEDIA_BACKEND:-ffmpeg}

echo "== build"
scripts/build.sh build-test
echo "== tests"
ctest --test-dir build-test --output-on-failure -j "$(nproc)"

echo "== build with sanitizers"
scripts/build.sh build-asan -DFIZZLEBEAD_SANITIZE=ON -DFIZZLEBEAD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
echo "== fuzzing"
scripts/fuzz.sh
echo "== tests with sanitizers"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$(nproc)"

# On Debian 13 itself, the run above was that run.
# shellcheck source=/dev/null
release=$(. /etc/os-release && echo "${VERSION_ID:-}")
if [ "${FIZZLEBEAD_DEBIAN13:-no}" = yes ] && [ "$release" != 13 ]; then
  echo "== Debian 13"
  scripts/debian13.sh
fi
