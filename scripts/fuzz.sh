#!/usr/bin/env bash
# Fuzzes the saved-game reader for a bounded time: builds the libFuzzer target
# with clang in its own folder (build-fuzz), writes a seed corpus of saved
# games (valid files of every style, short files, a wrong version, damaged
# bytes) and runs the fuzzer on it. Exits non-zero on a crash, a hang, a
# sanitizer report or an unplayable game.
#
#   scripts/fuzz.sh                   60 seconds
#   FUZZ_SECONDS=600 scripts/fuzz.sh  longer
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
build=build-fuzz
seconds=${FUZZ_SECONDS:-60}

# The whole build is instrumented (the rules that set up a loaded game too),
# and undefined behaviour stops the run instead of only being reported.
sanitize="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFIZZLEBEAD_WERROR=ON -DFIZZLEBEAD_FUZZ=ON -DFIZZLEBEAD_BENCH=OFF \
  -DCMAKE_C_FLAGS="$sanitize" -DCMAKE_CXX_FLAGS="$sanitize" >/dev/null
jobs=$(nproc)
[ "$jobs" -le 2 ] || jobs=2
cmake --build "$build" -j "$jobs" --target saved_game_fuzz

# ---------------------------------------------------------------- the seeds
# A saved game is 296 bytes: version, window top and left (2 bytes each, high
# byte first), score (2), the board column by column (11 x 12), statistics
# per style (games 3, average 3, high score 2), option bits, current style,
# next style, guest mode, and 11 queued columns of 11 cells.
seeds="$build/seeds"
corpus="$build/corpus"
artifacts="$build/artifacts"
rm -rf "$seeds" "$artifacts"
mkdir -p "$seeds" "$corpus" "$artifacts"

# Writes the given byte values (decimal) to stdout.
put() {
  local b
  for b in "$@"; do
    # shellcheck disable=SC2059
    printf "\\$(printf %03o "$b")"
  done
}

# A saved game: saved_game STYLE NEXT SCORE TOP LEFT GUEST QUEUE(0/1) OPTIONS
saved_game() {
  local style=$1 next=$2 score=$3 top=$4 left=$5 guest=$6 queue=$7 options=$8
  local column row cell position
  put 1 $((top >> 8)) $((top & 255)) $((left >> 8)) $((left & 255)) $((score >> 8)) $((score & 255))
  for column in $(seq 1 11); do
    for row in $(seq 1 12); do
      if [ "$row" -eq 12 ] && { [ "$style" -eq 2 ] || [ "$style" -eq 4 ]; }; then
        put 0
      elif [ "$row" -le $((column % 4)) ]; then
        put 0 # columns of different heights
      else
        put $(((column * 7 + row * 3) % 5 + 1))
      fi
    done
  done
  for style_stats in 1 2 3 4; do
    put 0 0 $((style_stats * 3)) 0 $((style_stats * 2)) 16 0 $((style_stats * 40))
  done
  put "$options" "$style" "$next" "$guest"
  for position in $(seq 1 11); do
    for cell in $(seq 1 11); do
      if [ "$queue" -eq 1 ] && [ "$cell" -gt $((11 - position)) ]; then
        put $(((position + cell) % 5 + 1))
      else
        put 0
      fi
    done
  done
}

saved_game 1 1 0 0 0 0 0 15 >"$seeds/standard"
saved_game 2 2 345 120 200 0 1 15 >"$seeds/continuous"
saved_game 3 4 77 0 0 1 0 85 >"$seeds/shifter-guest"
saved_game 4 4 1234 500 900 0 1 255 >"$seeds/megashift"
saved_game 2 3 10 0 0 0 0 0 >"$seeds/continuous-empty-queue"
: >"$seeds/empty"
put 1 >"$seeds/version-only"
head -c 7 "$seeds/megashift" >"$seeds/header-only"
head -c 150 "$seeds/megashift" >"$seeds/cut-in-statistics"
head -c 200 "$seeds/continuous" >"$seeds/cut-in-queue"
{ put 2; tail -c +2 "$seeds/standard"; } >"$seeds/version-2"
{ cat "$seeds/standard"; put 9 9 9; } >"$seeds/too-long"
head -c 296 /dev/zero | tr '\0' '\377' >"$seeds/all-ff"
{ put 1; head -c 295 /dev/zero | tr '\0' '\7'; } >"$seeds/cells-out-of-range"

for seed in "$seeds"/*; do
  case $(basename "$seed") in
    standard | continuous | shifter-guest | megashift | continuous-empty-queue)
      size=$(wc -c <"$seed")
      [ "$size" -eq 296 ] || { echo "seed $seed has $size bytes, not 296" >&2; exit 1; }
      ;;
  esac
done

# ---------------------------------------------------------------- the run
log="$build/fuzz.log"
echo "== fuzzing the saved-game reader for ${seconds}s"
status=0
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$build/tests/fuzz/saved_game_fuzz" -max_total_time="$seconds" -max_len=600 -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/" \
  "$corpus" "$seeds" >"$log" 2>&1 || status=$?

grep -E '^(#[0-9]+ +DONE|Done [0-9]+ runs|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
if [ "$status" -ne 0 ] || grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|unplayable game' "$log"; then
  echo "fuzzing found a fault (exit $status); the log follows, inputs are in $artifacts" >&2
  tail -n 60 "$log" >&2
  exit 1
fi
echo "fuzzing found no fault: corpus of $(find "$corpus" -type f | wc -l) inputs in $corpus"
