#!/usr/bin/env bash
# Runs every benchmark program of a build once with repetitions in random order, each measure as
# short as the library allows, so that a benchmark that breaks when repeated or run out of its
# declared order shows: a crash, a non-zero exit or a benchmark that ends with an error fails the
# run. The figures of so short a run mean nothing.
#
#     benchmarks/repeat-all.sh [build folder] [program name pattern]
#
# ORVO_BENCH_REPEATS sets the repetitions (5 unless set; two already run every benchmark again and
# out of order), ORVO_BENCH_JOBS how many programs run side by side (1 unless set; each program
# runs on one processor).
set -uo pipefail
build="${1:-build}"
pattern="${2:-}"
repeats="${ORVO_BENCH_REPEATS:-5}"
slots="${ORVO_BENCH_JOBS:-1}"
results="$(mktemp -d)"
trap 'rm -rf "$results"' EXIT

run_one() {
  local program="$1" name log start status took size=()
  name=$(basename "$program")
  log="$build/$name.repeat.log"
  # A model of its smallest useful size where the program takes one: the run is about order and
  # repetition, not size.
  case "$name" in
    orvo_benchmark_webprogram) size=(--forms=10) ;;
  esac
  start=$(date +%s)
  QT_QPA_PLATFORM=offscreen timeout 1800 "$program" "${size[@]}" --benchmark_repetitions="$repeats" \
    --benchmark_enable_random_interleaving=true --benchmark_min_time=0.001 > "$log" 2>&1
  status=$?
  took=$(( $(date +%s) - start ))
  if [ "$status" -ne 0 ] || grep -q "ERROR OCCURRED" "$log"; then
    {
      echo "FAILED $name (status $status, ${took} s):"
      grep -E "ERROR OCCURRED|Segmentation|Abort|terminate" "$log" | sort | uniq -c | head -20
      tail -n 5 "$log"
    } > "$results/$name.failed"
  else
    echo "passed $name (${took} s)" > "$results/$name.passed"
  fi
}

for program in "$build"/bin/orvo_benchmark_*; do
  name=$(basename "$program")
  [ -x "$program" ] || continue
  [ -z "$pattern" ] || [[ "$name" == *$pattern* ]] || continue
  while [ "$(jobs -rp | wc -l)" -ge "$slots" ]; do
    wait -n || true
  done
  run_one "$program" &
done
wait
cat "$results"/*.passed 2>/dev/null
if ls "$results"/*.failed > /dev/null 2>&1; then
  cat "$results"/*.failed
  exit 1
fi
exit 0
