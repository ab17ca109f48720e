#!/usr/bin/env bash
# Times a benchmark beside its floor, the plain work it is measured against, in the same runs:
# the program runs RUNS times (5 unless -n says otherwise), each run timing both rows as medians
# of interleaved repetitions, and each run gives the ratio of the two medians by CPU time and by
# wall time. The median of the runs' ratios is the figure; the lowest and highest show the spread.
# The machine's load average is printed as each run starts.
#
#     benchmarks/ratio.sh [-n RUNS] [-r REPETITIONS] PROGRAM MEASURE FLOOR [PROGRAM ARGUMENTS]
#
# MEASURE and FLOOR are whole benchmark names as the program prints them, e.g.
#     benchmarks/ratio.sh build/bin/orvo_benchmark_patterns PatternEngineOwnTexts PlainAppends
set -euo pipefail
runs=5
repetitions=5
while getopts "n:r:" option; do
  case "$option" in
    n) runs="$OPTARG" ;;
    r) repetitions="$OPTARG" ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if [ "$#" -lt 3 ]; then
  sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
program="$1" measure="$2" floor="$3"
shift 3
# Regular-expression characters of the names are matched as themselves; a name stands for the
# benchmark of that name with or without arguments after it ("Name/1/iterations:3").
quote() { printf '%s' "$1" | sed 's/[][\.*^$()+?{}|]/\\&/g'; }
filter="^($(quote "$measure")|$(quote "$floor"))(/|\$)"
ratios="$(mktemp)"
results="$(mktemp)"
trap 'rm -f "$ratios" "$results"' EXIT
for run in $(seq 1 "$runs"); do
  load=$(cut -d' ' -f1 /proc/loadavg)
  QT_QPA_PLATFORM=offscreen "$program" "$@" --benchmark_filter="$filter" \
    --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_out="$results" --benchmark_out_format=json \
    > /dev/null 2>&1 || true
  # The medians of the two rows, from the JSON results (one field a line).
  awk -v m="$measure" -v f="$floor" -v run="$run" -v load="$load" -v out="$ratios" '
    function value(line) { sub(/^[^:]*: */, "", line); sub(/,$/, "", line); gsub(/"/, "", line); return line }
    /"run_name":/ { name = value($0) }
    /"aggregate_name":/ { aggregate = value($0) }
    /"real_time":/ { wall = value($0) }
    /"cpu_time":/ { cpu = value($0) }
    /"time_unit":/ { unit = value($0) }
    /^ *}/ {
      if (aggregate == "median") {
        if (name == m || index(name, m "/") == 1) { mw = wall; mc = cpu; munit = unit }
        if (name == f || index(name, f "/") == 1) { fw = wall; fc = cpu; funit = unit }
      }
      aggregate = ""
    }
    END {
      if (mc == "" || fc == "" || fc == 0 || fw == 0 || munit != funit) {
        print "run " run ": a row is missing, failed or in another unit" > "/dev/stderr"
        exit 1
      }
      printf "run %d, load %s: %s %.4g %s CPU (%.4g wall), %s %.4g %s CPU (%.4g wall): %.2f x by CPU, %.2f x wall\n",
             run, load, m, mc, munit, mw, f, fc, funit, fw, mc / fc, mw / fw
      printf "%.4f %.4f %.6g %.6g\n", mc / fc, mw / fw, mc, fc >> out
    }' "$results"
done
sort -n -k1,1 "$ratios" | awk -v runs="$runs" '
  { cpu[NR] = $1; measure[NR] = $3 }
  END {
    median = (NR % 2) ? cpu[(NR + 1) / 2] : (cpu[NR / 2] + cpu[NR / 2 + 1]) / 2
    printf "by CPU: median %.2f x of %d runs, spread %.2f to %.2f\n", median, NR, cpu[1], cpu[NR]
  }'
sort -n -k2,2 "$ratios" | awk '
  { wall[NR] = $2 }
  END {
    median = (NR % 2) ? wall[(NR + 1) / 2] : (wall[NR / 2] + wall[NR / 2 + 1]) / 2
    printf "by wall time: median %.2f x, spread %.2f to %.2f\n", median, wall[1], wall[NR]
  }'
