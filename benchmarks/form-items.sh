#!/usr/bin/env bash
# Counts, by callgrind, the instructions of writing a form of N items and of 4 N items, for each
# kind of form: the form views and the dialogs of the whole project (orvo_benchmark_whole_project
# --items, 50 form views and 10 dialogs) and the web forms of the web program (orvo_benchmark_webprogram
# --items, 10 web forms), each kind counted inclusively in its writer (WriteFormViewFiles,
# WriteDialogFormFiles, WriteWebFormFiles). Four times the items must take at most LIMIT times the
# instructions (4.5 unless -l says otherwise): the writing grows with a form's items, not with
# their square. The four programs run side by side under callgrind, some minutes in all.
#
#     benchmarks/form-items.sh [-l LIMIT] [BUILD [N]]
#
# BUILD is the build folder (build unless given), N the smaller forms' items (20 unless given;
# at most 24, as a web form's table holds at most 98 fields).
set -euo pipefail
limit=4.5
while getopts "l:" option; do
  case "$option" in
    l) limit="$OPTARG" ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
build="${1:-build}"
small="${2:-20}"
large=$((small * 4))
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
count() { # NAME PROGRAM ARGUMENTS...
  local name="$1"
  shift
  QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$work/$name.out" "$@" \
    > "$work/$name.log" 2>&1 || { echo "FAILED: $name"; tail -n 5 "$work/$name.log"; return 1; }
}
for n in "$small" "$large"; do
  count "project_$n" "$build/bin/orvo_benchmark_whole_project" --items="$n" --dialogs=10 \
    --benchmark_filter=Generator/0 &
  count "web_$n" "$build/bin/orvo_benchmark_webprogram" --forms=10 --items="$n" \
    --benchmark_filter=GenerateAll &
done
failed=0
for job in $(jobs -p); do
  wait "$job" || failed=1
done
[ "$failed" -eq 0 ] || exit 1
# The inclusive count of a writer in one run.
writer() { # OUT FUNCTION
  callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
    awk -v f="CCodeGenerator::$2(" '!count && index($0, f) && $0 !~ /=>/ { count = $1; gsub(/,/, "", count) }
      END { print count }'
}
printf '%-11s %16s %16s %8s\n' "form" "$small items" "$large items" "ratio"
for row in "form views:project:WriteFormViewFiles" "dialogs:project:WriteDialogFormFiles" \
           "web forms:web:WriteWebFormFiles"; do
  IFS=: read -r label run function <<< "$row"
  a=$(writer "$work/${run}_$small.out" "$function")
  b=$(writer "$work/${run}_$large.out" "$function")
  if [ -z "$a" ] || [ -z "$b" ]; then
    echo "FAILED $label: no count of $function"
    failed=1
    continue
  fi
  ratio=$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.2f", b / a }')
  printf '%-11s %16s %16s %8s\n' "$label" "$a" "$b" "$ratio"
  if awk -v r="$ratio" -v l="$limit" 'BEGIN { exit !(r > l) }'; then
    echo "FAILED $label: $large items take $ratio times the instructions of $small, over $limit"
    failed=1
  fi
done
exit "$failed"
