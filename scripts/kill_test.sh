#!/usr/bin/env bash
# Kills the game with SIGKILL during its saves (tests/tools/save_kill.cpp) as
# often as asked, in runs of 25 kills with their own seeds, side by side.
#
#   scripts/kill_test.sh [KILLS (default 500)] [FIRST_SEED (default 1000)]
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-500}
first=${2:-1000}
preset=${PRESET:-default}
jobs=${JOBS:-$(nproc)}
per_run=25

bash scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs" --target save_kill
runs=$(((kills + per_run - 1) / per_run))
log=build/$preset/save_kill.log
status=0
seq 0 $((runs - 1)) | xargs -P "$jobs" -n 1 bash -c \
  '"build/'"$preset"'/save_kill" --kills '"$per_run"' --seed $(('"$first"' + $1))' _ >"$log" 2>&1 || status=1
echo "$(grep -c ': ok$' "$log") of $runs runs of $per_run kills held (log: $log)"
grep -v ': ok$' "$log" >&2 || true
exit $status
