#!/usr/bin/env bash
# Measures, side by side on one Xvfb server, the CPU time that the bare presenting program and the
# running launcher use over the same number of seconds. Usage: measure.sh BUILD-FOLDER [SECONDS]
set -eu
build=$(cd "$1" && pwd)
seconds=${2:-10}
here=$(cd "$(dirname "$0")" && pwd)
ticks=$(getconf CLK_TCK)

cpu_ms() {  # user + system CPU of a process, in milliseconds
  awk -v t="$ticks" '{print int(($14 + $15) * 1000 / t)}' "/proc/$1/stat"
}

run() {
  export SDL_AUDIODRIVER=dummy
  folder=$(mktemp -d)
  cp -r "$build/varnholm/." "$folder/"
  "$build/bench/cpu/floor_present" $((seconds + 2)) & floor=$!
  "$folder/varnholm" & game=$!
  sleep 2
  f0=$(cpu_ms $floor); g0=$(cpu_ms $game)
  sleep "$seconds"
  f1=$(cpu_ms $floor); g1=$(cpu_ms $game)
  kill $game 2>/dev/null || true
  wait $floor 2>/dev/null || true
  wait $game 2>/dev/null || true
  rm -rf "$folder"
  awk -v f=$((f1 - f0)) -v g=$((g1 - g0)) -v s="$seconds" 'BEGIN {
    printf "floor (bare SDL2+GL, 14 ms frames): %.1f%% of one core\n", f / (s * 10)
    printf "launcher:                           %.1f%% of one core\n", g / (s * 10)
    if (f > 0) printf "ratio launcher / floor: %.2f\n", g / f }'
}

export -f run cpu_ms
export build seconds ticks
"$here/../../tests/with-xvfb.sh" bash -c run
