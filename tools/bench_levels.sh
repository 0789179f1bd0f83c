#!/usr/bin/env bash
# Times `skarnwell solve` on the fifty levels: on every core, on two and on one, and names the
# level with the most states. A measured command, not a test: the figures vary with the machine.
#
#     tools/bench_levels.sh [SKARNWELL_BINARY [LEVELS_FOLDER]]
#
# (default build/release/skarnwell and data/levels)
set -euo pipefail
cd "$(dirname "$0")/.."

binary=${1:-build/release/skarnwell}
root=${2:-data/levels}
if [ ! -x "$binary" ]; then
  echo "bench_levels: no $binary; build it first:" >&2
  echo "  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release" \
    "&& cmake --build build/release --target skarnwell" >&2
  exit 2
fi
mapfile -t levels < <(ls "$root"/area[1-5]/level[01][0-9].lvl 2>/dev/null)
if [ "${#levels[@]}" -eq 0 ]; then
  echo "bench_levels: no level files in $root/" >&2
  exit 2
fi
cores=$(nproc)
answers=$(mktemp)
trap 'rm -f "$answers"' EXIT

# The best of three runs, in seconds, with the process kept to the first N cores.
best_of_three() {
  local cpus=$1 jobs=$2 best=0
  for _ in 1 2 3; do
    local start took
    start=$(date +%s%N)
    taskset -c "0-$((cpus - 1))" "$binary" solve "${levels[@]}" --json --jobs "$jobs" >"$answers" || true
    took=$(($(date +%s%N) - start))
    if [ "$best" -eq 0 ] || [ "$took" -lt "$best" ]; then best=$took; fi
  done
  printf '%d.%03d' $((best / 1000000000)) $((best / 1000000 % 1000))
}

echo "solve on ${#levels[@]} levels ($binary, load $(cut -d' ' -f1 /proc/loadavg)):"
echo "  $cores cores, --jobs $cores: $(best_of_three "$cores" "$cores") s"
echo "  2 cores, --jobs 2: $(best_of_three 2 2) s"
echo "  1 core, --jobs 1: $(best_of_three 1 1) s"
python3 - "$answers" <<'PY'
import json, sys
answers = [json.loads(line) for line in open(sys.argv[1])]
largest = max(answers, key=lambda a: a["states"])
slowest = max(answers, key=lambda a: a["seconds"])
print(f"  most states: {largest['states']:,} (level {largest['level']}, {largest['file']})")
print(f"  slowest level: {slowest['seconds']:.3f} s (level {slowest['level']})")
print(f"  all states: {sum(a['states'] for a in answers):,}")
PY
