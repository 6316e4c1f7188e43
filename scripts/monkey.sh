#!/usr/bin/env bash
# Plays the monkey (tests/tools/monkey.cpp) for as many frames as asked, in
# pieces of 100,000 frames over seeds, display sizes and both languages, side
# by side, under the sanitizers unless PRESET=default. A failure names its
# seed and frame; `build/<preset>/monkey --seed S --frames F --display WxH
# --lang L --trace-from F0` replays it.
#
#   scripts/monkey.sh [FRAMES (default 1000000)] [FIRST_SEED (default 1000)]
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-1000000}
first=${2:-1000}
preset=${PRESET:-asan}
jobs=${JOBS:-$(nproc)}
piece=100000

bash scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs" --target monkey
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# One piece: its seed and its screen follow from its number.
piece() {
  local screens=(1280x720:en 2400x1080:sv 1024x768:en 800x480:sv 2340x1080:en 1920x1200:sv 1280x800:en 2960x1440:sv)
  local s=${screens[$(($1 % ${#screens[@]}))]}
  "build/$PRESET/monkey" --seed $((FIRST + $1)) --frames "$PIECE" --display "${s%%:*}" --lang "${s##*:}"
}
export -f piece
export PRESET=$preset FIRST=$first PIECE=$piece
pieces=$(((frames + piece - 1) / piece))
log=build/$preset/monkey.log
status=0
seq 0 $((pieces - 1)) | xargs -P "$jobs" -n 1 bash -c 'piece "$1"' _ >"$log" 2>&1 || status=1
echo "$(grep -c ': ok$' "$log") of $pieces pieces of $piece frames played clean (log: $log)"
grep -v ': ok$' "$log" >&2 || true
exit $status
