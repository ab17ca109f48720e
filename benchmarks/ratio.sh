#!/usr/bin/env bash
# Times a benchmark beside its floor, the plain work it is measured against, in the same runs:
# the program runs RUNS times (5 unless -n says otherwise), each run timing both rows as medians
# of interleaved repetitions, and each run gives the ratio of the two medians by CPU time and by
# wall time. The median of the runs' ratios is the figure; the lowest and highest show the spread.
# The machine's load average is printed as each run starts.
#
#     benchmarks/ratio.sh [-n RUNS] [-r REPETITIONS] PROGRAM MEASURE FLOOR [PROGRAM ARGUMENTS]
#
# MEASURE and FLOOR are whole benchmark names as the program lists them (--benchmark_list_tests),
# arguments included; the library's own settings at their end ("/iterations:3", "/real_time",
# ...) may be left off. A name that is the start of another benchmark's name stands for itself
# alone. E.g.
#     benchmarks/ratio.sh build/bin/orvo_benchmark_patterns PatternEngineOwnTexts PlainAppends
#     benchmarks/ratio.sh build/bin/orvo_benchmark_db KeyedRead1000Matter/Layer/0 KeyedRead1000Matter/SqliteCApi/0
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
  sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
program="$1" measure="$2" floor="$3"
shift 3
# Regular-expression characters of the names are matched as themselves; after a name only the
# library's settings may follow.
quote() { printf '%s' "$1" | sed 's/[][\.*^$()+?{}|]/\\&/g'; }
settings='(/(iterations|repeats|threads|min_time|min_warmup_time):[^/]*|/real_time|/manual_time|/process_time)*'
filter="^($(quote "$measure")|$(quote "$floor"))$settings\$"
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
    # The name without the settings of the library at its end.
    function bare(name) {
      while (match(name, /\/(iterations|repeats|threads|min_time|min_warmup_time):[^\/]*$|\/(real|manual|process)_time$/))
        name = substr(name, 1, RSTART - 1)
      return name
    }
    /^ *}/ {
      if (aggregate == "median") {
        if (bare(name) == m) { mw = wall; mc = cpu; munit = unit; ++mrows }
        if (bare(name) == f) { fw = wall; fc = cpu; funit = unit; ++frows }
      }
      aggregate = ""
    }
    END {
      if (mrows != 1 || frows != 1 || fc == 0 || fw == 0 || munit != funit) {
        print "run " run ": " m " or " f " is not one row of the run, failed or is in another unit" > "/dev/stderr"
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
