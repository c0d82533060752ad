#!/usr/bin/env bash
# Builds and runs every benchmark (each folder bench/<name>/ makes the program
# bench_<name>), shows each one's own output as it runs, keeps it in
# build-bench/results/<name>.txt and ends with one table of the main figures.
#
#   bench/run.sh                      every benchmark
#   STARTUP_RUNS=30 bench/run.sh      more start-up repetitions (default 15)
#   RELEASE_RUNS=5000 bench/run.sh    more repetitions per release (default 2000)
#   HINT_BOARDS=50 HINT_SLOW_BOARDS=5 bench/run.sh
#                                     boards per style for the hint (default 10,
#                                     and 1 at two seconds a move)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-bench"
results="$build/results"
"$here/scripts/setup.sh"

names=()
for dir in "$here"/bench/*/; do
  [ -f "$dir/CMakeLists.txt" ] && names+=("$(basename "$dir")")
done
targets=("${names[@]/#/bench_}")

jobs=$(nproc)
[ "$jobs" -le 2 ] || jobs=2
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFIZZLEBEAD_WERROR=ON \
  -DFIZZLEBEAD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
mkdir -p "$results"
failed=()
for name in "${names[@]}"; do
  program="$build/bench/$name/bench_$name"
  args=()
  case $name in
    startup) args=("${STARTUP_RUNS:-15}") ;;
    release) args=("${RELEASE_RUNS:-2000}") ;;
    # A thousand boards per style take days here; a sample takes minutes.
    hint) args=(--boards "${HINT_BOARDS:-10}" --slow-boards "${HINT_SLOW_BOARDS:-1}") ;;
  esac
  echo "== bench_$name ${args[*]}"
  if ! "$program" "${args[@]}" 2>"$results/$name.log" | tee "$results/$name.txt"; then
    failed+=("$name")
    cat "$results/$name.log" >&2
  fi
  echo
done

# The summary, read from each benchmark's own table.
startup="$results/startup.txt"
release="$results/release.txt"
engine="$results/engine.txt"
echo "== summary (platform $QT_QPA_PLATFORM, $(nproc) cores; details in $results)"
if [ -s "$startup" ]; then
  awk '
    function first(pattern, line) { return (!(pattern in seen) && line ~ pattern) ? (seen[pattern] = 1) : 0 }
    function verdict(ratio, goal) { return ratio <= goal ? "met" : "missed" }
    /^start-up to first frame/ { print; next }
    first("^fizzlebead  ", $0) { game_ms = $2; game_mib = $3 }
    first("^minimal Qt window  ", $0) { grid_ms = $4; grid_mib = $5 }
    first("^ratio  ", $0) { time_ratio = $2; mem_ratio = $3 }
    first("^fizzlebead to text window  ", $0) { text_time_ratio = $5; text_mem_ratio = $6 }
    first("^fizzlebead to menu window  ", $0) { menu_time_ratio = $5; menu_mem_ratio = $6 }
    END {
      printf "%-34s %12s %12s\n", "start-up", "time (ms)", "peak (MiB)"
      printf "%-34s %12s %12s\n", "fizzlebead", game_ms, game_mib
      printf "%-34s %12s %12s\n", "minimal Qt window", grid_ms, grid_mib
      printf "%-34s %12s %12s\n", "ratio (goals: 1.2, 1.1)", time_ratio " " verdict(time_ratio, 1.2), mem_ratio " " verdict(mem_ratio, 1.1)
      printf "%-34s %12s %12s\n", "ratio to minimal + a line of text", text_time_ratio, text_mem_ratio
      printf "%-34s %12s %12s\n", "ratio to minimal + text + menu bar", menu_time_ratio, menu_mem_ratio
    }' "$startup"
  echo
fi
if [ -s "$release" ]; then
  awk '
    BEGIN { printf "%-34s %12s %12s\n", "mouse release, drawing included", "median (us)", "p95 (us)" }
    /^(select|cancel|burst|board) / {
      n = NF; label = $1; for (i = 2; i <= n - 3; ++i) label = label " " $i
      printf "%-34s %12s %12s\n", label, $(n - 2), $(n - 1)
      if ($1 != "board" && $(n - 2) >= 2000) slow = 1
    }
    END { printf "%-34s %12s\n", "goal: every median below 2 ms", slow ? "missed" : "met" }' "$release"
  echo
fi
if [ -s "$engine" ]; then
  awk '
    BEGIN { printf "%-34s %12s %12s\n", "engine self-play", "games/s", "us/move" }
    /^[A-Za-z]+ +[0-9.]+ +[0-9.]+ +[0-9.]+$/ { printf "%-34s %12s %12s\n", $1, $2, $4 }' "$engine"
  echo
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "failed: ${failed[*]}"
  exit 1
fi
