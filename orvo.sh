#!/usr/bin/env bash
# Installs what is missing, builds Orvo and then starts it (./orvo.sh) or runs every test
# (./orvo.sh test). Extra arguments after "test" go to ctest; after nothing, to the program.
# ./orvo.sh images refreshes the documents' pictures in docs/images/ from the tests' screenshots.
# ./orvo.sh sanitize builds with clang, AddressSanitizer and UndefinedBehaviorSanitizer and the
# fuzz targets into build-asan/ and runs every test there (extra arguments go to ctest).
set -euo pipefail
cd "$(dirname "$0")"

# Every Debian package the build and the tests need, also those a machine usually has.
PACKAGES=(g++ cmake make ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev unixodbc unixodbc-dev libsqliteodbc libsqlite3-dev)
# OpenSSL's libcrypto: the platform layer keeps passwords as salted PBKDF2 hashes with it, in the
# tool's own build and in every program generated on the platform package.
PACKAGES+=(libssl-dev)
# ICU's common library: the platform layer takes from it which characters are blank or invisible
# (the keys and names trimmed) and Unicode's normalization form C, in the tool and in every
# program generated on the platform package. Qt brings ICU too; it is listed for the headers.
PACKAGES+=(libicu-dev)
# The on-screen front end: Qt 6 Widgets, and fonts for the Latin faces and the Chinese interface.
PACKAGES+=(qt6-base-dev fonts-dejavu-core fonts-wqy-microhei)
# The browser engine that shows web page windows on screen (with its web channel for the page's
# clicks).
PACKAGES+=(qt6-webengine-dev qt6-webchannel-dev)
# The test that runs the whole program on a virtual X display, under a window manager.
PACKAGES+=(xvfb xauth openbox)
# Reading printed PDF pages back in the tests.
PACKAGES+=(poppler-utils)
# The HTML parser that checks the links of the written HTML book in the tests.
PACKAGES+=(libgumbo-dev)
# The second compiler of the generated programs: the tests build a generated desktop program and a
# generated web program with clang -Wall -Wextra -Werror too, as a designer using it would.
PACKAGES+=(clang)
# The web program's test serves a generated CGI program through Debian's Apache with mod_cgid on
# loopback, as its deployment does (a server of the test's own; the system service is not started),
# and sends its requests with curl.
PACKAGES+=(apache2 curl)
# The web program's test loads the served form in headless Chromium, which fills its boxes from
# the page and sends the form itself, as a user's browser does.
PACKAGES+=(chromium)
# The save-kill test kills a save at each of its renames and deletions with strace's fault injection.
PACKAGES+=(strace)
# LLVM's linker, which CI's two builds link with (see below).
PACKAGES+=(lld)
# What the sanitizer build needs besides: clang, its runtime libraries (the sanitizers and
# libFuzzer) and the symbolizer that puts file and line into sanitizer reports.
SANITIZER_PACKAGES=(clang libclang-rt-14-dev llvm)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
}

# Runs one step and says how long it took ("time: plain build 4:05"); where ORVO_STAGE_TIMES names
# a file, the step and its seconds are also added to it (.ci/run sums them up at its end).
# The line also gives the processor seconds (user and system) that the step's programs spent, all
# cores together: on two cores a step takes at least half of them, whatever this machine has.
timed() {
  local step="$1" start took cpu_before cpu
  shift
  start=$(date +%s)
  children_cpu
  cpu_before=$CHILDREN_CPU
  "$@"
  took=$(( $(date +%s) - start ))
  children_cpu
  cpu=$(( CHILDREN_CPU - cpu_before ))
  printf 'time: %s %d:%02d (processor %d:%02d)\n' "$step" $((took / 60)) $((took % 60)) $((cpu / 60)) $((cpu % 60))
  [ -z "${ORVO_STAGE_TIMES:-}" ] || printf '%s\t%d\t%d\n' "$step" "$took" "$cpu" >> "$ORVO_STAGE_TIMES"
}

# Sets CHILDREN_CPU to the processor seconds of every program this script has started and waited
# for so far. (It must run in this shell, not in a command substitution, whose subshell has
# children of its own.)
children_cpu() {
  local file
  file=$(mktemp)
  times > "$file"
  CHILDREN_CPU=$(awk 'NR == 2 { n = 0; for (i = 1; i <= 2; ++i) { split($i, p, /[ms]/); n += p[1] * 60 + p[2] } printf "%d\n", n }' "$file")
  rm -f "$file"
}

# CI machines may have only a few gigabytes of disk free, so there both builds keep their debug
# sections compressed (-gz when compiling and when linking; debuggers and the sanitizers' symbolizer
# read them as they are). They link with lld, which links a test program in a third of the time
# GNU ld takes (0.27 s against 0.79 s, in the sanitizer build 0.41 s against 2.05 s): some 200 links a
# run. The generated programs that the tests build keep the compiler's own linker, as a designer's.
compressed_linking=(-DCMAKE_EXE_LINKER_FLAGS="-gz -fuse-ld=lld" -DCMAKE_SHARED_LINKER_FLAGS="-gz -fuse-ld=lld"
  -DCMAKE_MODULE_LINKER_FLAGS="-gz -fuse-ld=lld")

# In CI the plain build keeps line tables only (-g1): backtraces and sanitizer-free crash reports
# still name file and line, GCC spends about 40 % less on each library source than with full
# debug information, and its objects take a fifth of the disk. A developer's build keeps -g.
build() {
  local flags=()
  if [ -n "${CI:-}" ]; then
    flags=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -gz -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -gz -DNDEBUG"
      "${compressed_linking[@]}")
  fi
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" >/dev/null
  cmake --build build
}

# The sanitizer build: one clang build serves the tests and the fuzz targets. Undefined behaviour
# ends the program at its first report; leaks are reported when a program ends.
build_sanitized() {
  local flags=()
  if [ -n "${CI:-}" ]; then
    flags=(-DCMAKE_CXX_FLAGS=-gz -DCMAKE_C_FLAGS=-gz "${compressed_linking[@]}")
  fi
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DORVO_FUZZ=ON "${flags[@]}" >/dev/null
  cmake --build build-asan
}

mode="${1:-run}"
[ $# -gt 0 ] && shift
if [ "$mode" = sanitize ]; then
  timed "sanitizer set-up" install_missing "${PACKAGES[@]}" "${SANITIZER_PACKAGES[@]}"
  timed "sanitizer build" build_sanitized
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
  jobs=$(nproc 2>/dev/null || echo 2)
  timed "sanitizer tests" ctest --test-dir build-asan --output-on-failure -j "$jobs" "$@"
  exit 0
fi
timed "set-up" install_missing "${PACKAGES[@]}"
timed "plain build" build
case "$mode" in
  test)
    jobs=$(nproc 2>/dev/null || echo 2)
    timed "plain tests" ctest --test-dir build --output-on-failure -j "$jobs" "$@"
    ;;
  images)
    # The documents' pictures: the tests that take them run, then each chosen one is copied into
    # docs/images/, no wider than 1000 pixels. The main window, the workflow, the form designer and
    # the script editor show the small shop model of app/screens/ExampleModelScreens_test.cpp.
    ctest --test-dir build --output-on-failure -R '^(test_platform_qt|test_generated_blank_names_program|test_generated_designed_form_program)$'
    mkdir -p docs/images
    while read -r from to; do
      build/bin/orvo_shrink_picture "build/screenshots/$from" "docs/images/$to"
    done <<'PICTURES'
example-main-window.png main-window.png
directory-objects.png directory-objects.png
object-form-en.png object-form.png
process-form-en.png process-form.png
example-form-designer.png form-designer.png
example-workflow.png workflow.png
example-script-editor.png script-editor.png
check-report.png model-check.png
html-book-dialog.png html-book.png
generated-program-guest-form.png generated-program.png
designed-form-typed.png first-program-typed.png
designed-form-loaded.png first-program-loaded.png
web-form-definition.png web-form-definition.png
web-form-designer.png web-form-designer.png
web-road-directory.png web-road-directory.png
PICTURES
    du -sh docs/images
    ;;
  run)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): Orvo runs headless."
    fi
    exec build/bin/orvo "$@"
    ;;
  *)
    echo "usage: ./orvo.sh [test [ctest arguments] | sanitize [ctest arguments] | run [program arguments] | images]" >&2
    exit 2
    ;;
esac
