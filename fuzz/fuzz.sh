#!/usr/bin/env bash
# Fuzzes one target of the sanitizer build for a while, on a copy of its seed corpus (new inputs
# stay in the copy; the repository's corpus is never written), with its dictionary when it has
# one. Fails (exit status not 0) on a crash, a sanitizer report, a leak or an input that runs
# longer than the time-out; the input that did it is kept under the artifact folder.
#
# usage: fuzz/fuzz.sh <target> [seconds (30)] [build folder (build-asan)] [libFuzzer options...]
#   e.g. fuzz/fuzz.sh pattern_engine 3600
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
target="${1:?usage: fuzz/fuzz.sh <target> [seconds] [build folder] [libFuzzer options...]}"
seconds="${2:-30}"
build="${3:-$here/../build-asan}"
shift $(( $# < 3 ? $# : 3 ))
[ -d "$build" ] || { echo "no build folder $build" >&2; exit 2; }
build="$(cd "$build" && pwd)"

program="$build/bin/fuzz_$target"
[ -x "$program" ] || { echo "no $program: configure the sanitizer build with -DORVO_FUZZ=ON" >&2; exit 2; }

work="${FUZZ_WORK:-$build/fuzz-work}/$target"
mkdir -p "$work/corpus" "$work/artifacts"
cp -r "$here/corpus/$target/." "$work/corpus/"
options=(-max_total_time="$seconds" -timeout="${FUZZ_TIMEOUT:-10}" -rss_limit_mb=2048 -max_len=16384
         -print_final_stats=1 -artifact_prefix="$work/artifacts/")
[ -f "$here/$target.dict" ] && options+=(-dict="$here/$target.dict")

# Each target gets temporary and configuration folders of its own, as the tests do. The targets
# that read and write files run ten times faster with their temporary folder in memory.
tmp_base="$work"
[ -d /dev/shm ] && [ -w /dev/shm ] && tmp_base=/dev/shm
tmp="$(mktemp -d "$tmp_base/orvo-fuzz-$target.XXXXXX")"
trap 'rm -rf "$tmp"' EXIT
export TMPDIR="$tmp" TMP="$tmp" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" TZ=UTC
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
echo "Fuzzing $target for $seconds s (corpus copy: $work/corpus)"
cd "$work"
"$program" "${options[@]}" "$@" "$work/corpus"
