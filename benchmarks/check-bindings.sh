#!/usr/bin/env bash
# A benchmark times the code the program ships: no call of the product's shared libraries, nor of
# any library they call, may bind to a function that a benchmark program defines itself. The
# benchmark programs link test helpers compiled without optimisation, whose copies of inline and
# template functions (the standard library's strings among them) would otherwise take those calls:
# the product's own calls bind inside its libraries, but the C++ library's (std::string::append
# calling _M_mutate) bound to the program's copies, and the product's calls of the C++ library ran
# the program's unoptimised code.
#
#     benchmarks/check-bindings.sh <program>...
#
# Each program starts with every symbol bound at once (LD_BIND_NOW) and only lists its benchmarks;
# the dynamic linker's report of its bindings is read for those of any other file (a product
# library, the C++ library, ...) to the program, and each such symbol that is a function of the
# program (nm: T, W or i) fails the check.
# The functions a program is meant to give the libraries are allowed: its table of embedded files
# (AfxGetEmbeddedFiles), and the ODBC calls a benchmark counts by standing in front of the driver
# manager (SQLPrepare, SQLExecute, ...). Data (the program's copies of globals, type information)
# is no call.
set -uo pipefail
failed=0
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for program in "$@"; do
  name=$(basename "$program")
  rm -f "$work"/bindings.*
  LD_BIND_NOW=1 LD_DEBUG=bindings LD_DEBUG_OUTPUT="$work/bindings" QT_QPA_PLATFORM=offscreen \
    "$program" --benchmark_list_tests=true > "$work/list.log" 2>&1
  status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAILED $name: listing its benchmarks ended with status $status"
    tail -n 5 "$work/list.log"
    failed=1
    continue
  fi
  cat "$work"/bindings.* 2>/dev/null |
    grep -v "binding file [^ ]*/$name \[[0-9]*\] to " |
    sed -n "s/.*binding file [^ ]* \[[0-9]*\] to [^ ]*\/$name \[[0-9]*\]: normal symbol \`\([^']*\)'.*/\1/p" |
    sort -u > "$work/bound.txt"
  nm -D --defined-only "$program" | awk '$2 ~ /^[TWi]$/ { print $3 }' | sed 's/@.*//' | sort -u > "$work/functions.txt"
  comm -12 "$work/bound.txt" "$work/functions.txt" | c++filt | grep -Ev '^(AfxGetEmbeddedFiles\(|SQL[A-Za-z]+$)' > "$work/calls.txt"
  if [ -s "$work/calls.txt" ]; then
    echo "FAILED $name: the libraries it loads call $(wc -l < "$work/calls.txt") of its own functions, for instance:"
    head -n 10 "$work/calls.txt" | sed 's/^/  /'
    failed=1
  else
    echo "ok $name: $(wc -l < "$work/bound.txt") symbols bound to the program, none of them a function of its own"
  fi
done
exit "$failed"
