#!/usr/bin/env bash
# Fuzzes the readers of outside text (INI files, language files, the asset
# table, input scripts) for a bounded time: builds the fuzz preset with clang
# (installing it when missing) and runs the four libFuzzer targets side by
# side, each on a working corpus in build/fuzz/corpus/ seeded from
# tests/fuzz/corpus/. A crash leaves its input as build/fuzz/<target>-crash-*;
# copy it into tests/fuzz/corpus/<target>/ once fixed, so every build replays it.
#
#   scripts/fuzz.sh [SECONDS_PER_TARGET (default 60)] [TARGET ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(ini language asset_table input_script)

bash scripts/setup.sh fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${JOBS:-$(nproc)}"

pids=()
for t in "${targets[@]}"; do
  mkdir -p "build/fuzz/corpus/$t"
  build/fuzz/fuzz_$t -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="build/fuzz/$t-" "build/fuzz/corpus/$t" "tests/fuzz/corpus/$t" \
    >"build/fuzz/$t.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz_$t: $(grep -E '^Done [0-9]+ runs' "build/fuzz/$t.log" | tail -n 1)"
  else
    echo "fuzz_$t: FAILED; see build/fuzz/$t.log and build/fuzz/$t-crash-*" >&2
    status=1
  fi
done
exit $status
