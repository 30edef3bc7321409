#!/usr/bin/env bash
# Installs what Varnholm needs on Debian 12 (only what is missing), builds it, and then starts the
# game or runs the tests.
#
#   ./varnholm.sh play             build and start the game
#   ./varnholm.sh test             build and run every test
#   ./varnholm.sh test-sanitized   build with AddressSanitizer + UndefinedBehaviorSanitizer and run every test
#   ./varnholm.sh test-fuzz        build the libFuzzer targets with clang and run each one briefly
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libgl-dev libgl1-mesa-dri libx11-dev
  libpng-dev libjpeg62-turbo-dev libtiff-dev libopenjp2-7-dev
  libogg-dev libvorbis-dev libcairo2-dev fonts-dejavu-core fonts-dejavu-extra
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-xkb-utils jwm tesseract-ocr clang libclang-rt-14-dev
)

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
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {  # build folder, extra cmake arguments...
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  ninja -C "$dir"
}

jobs=$(nproc)
case "${1:-}" in
  play)
    install_missing
    build build
    exec build/varnholm/varnholm
    ;;
  test)
    install_missing
    build build
    ctest --test-dir build --output-on-failure -j "$jobs"
    ;;
  test-sanitized)
    install_missing
    build build-sanitized -DVARNHOLM_SANITIZE=ON -DVARNHOLM_BENCH=OFF
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
    LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      ctest --test-dir build-sanitized --output-on-failure -j "$jobs"
    ;;
  test-fuzz)
    install_missing
    CC=clang CXX=clang++ build build-fuzz -DVARNHOLM_FUZZ=ON -DVARNHOLM_BENCH=OFF \
      -DVARNHOLM_FUZZ_SECONDS="${FUZZ_SECONDS:-20}"
    ctest --test-dir build-fuzz --output-on-failure -L fuzz -j "$jobs"
    ;;
  *)
    echo "usage: $0 play | test | test-sanitized | test-fuzz" >&2
    exit 2
    ;;
esac
