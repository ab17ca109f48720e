#!/usr/bin/env bash
# Runs every benchmark program of a build once with repetitions in random order, each measure as
# short as the library allows, so that a benchmark that breaks when repeated or run out of its
# declared order shows: a crash, a non-zero exit or a benchmark that ends with an error fails the
# run. The figures of so short a run mean nothing.
#
#     benchmarks/repeat-all.sh [build folder] [program name pattern]
set -uo pipefail
build="${1:-build}"
pattern="${2:-}"
failed=0
for program in "$build"/bin/orvo_benchmark_*; do
  name=$(basename "$program")
  [ -x "$program" ] || continue
  [ -z "$pattern" ] || [[ "$name" == *$pattern* ]] || continue
  log="$build/$name.repeat.log"
  # A model of its smallest useful size where the program takes one: the run is about order and
  # repetition, not size.
  size=()
  case "$name" in
    orvo_benchmark_webprogram) size=(--forms=10) ;;
  esac
  start=$(date +%s)
  QT_QPA_PLATFORM=offscreen timeout 1800 "$program" "${size[@]}" --benchmark_repetitions=5 \
    --benchmark_enable_random_interleaving=true --benchmark_min_time=0.001 > "$log" 2>&1
  status=$?
  took=$(( $(date +%s) - start ))
  if [ "$status" -ne 0 ] || grep -q "ERROR OCCURRED" "$log"; then
    echo "FAILED $name (status $status, ${took} s):"
    grep -E "ERROR OCCURRED|Segmentation|Abort|terminate" "$log" | sort | uniq -c | head -20
    tail -n 5 "$log"
    failed=1
  else
    echo "passed $name (${took} s)"
  fi
done
exit "$failed"
