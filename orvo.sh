#!/usr/bin/env bash
# Installs what is missing, builds Orvo and then starts it (./orvo.sh) or runs every test
# (./orvo.sh test). Extra arguments after "test" go to ctest; after nothing, to the program.
set -euo pipefail
cd "$(dirname "$0")"

# Every Debian package the build and the tests need, also those a machine usually has.
PACKAGES=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev unixodbc unixodbc-dev libsqliteodbc libsqlite3-dev)
# The on-screen front end: Qt 6 Widgets, and fonts for the Latin faces and the Chinese interface.
PACKAGES+=(qt6-base-dev fonts-dejavu-core fonts-wqy-microhei)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
}

build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build
}

mode="${1:-run}"
[ $# -gt 0 ] && shift
install_missing
build
case "$mode" in
  test)
    jobs=$(nproc 2>/dev/null || echo 2)
    ctest --test-dir build --output-on-failure -j "$jobs" "$@"
    ;;
  run)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): Orvo runs headless."
    fi
    exec build/bin/orvo "$@"
    ;;
  *)
    echo "usage: ./orvo.sh [test [ctest arguments] | run [program arguments]]" >&2
    exit 2
    ;;
esac
