#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs the whole test suite there: the core tests with leak
# checking, the window tests without it (Qt's own start-up allocations are
# reported as leaks).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup"
build="${ASAN_BUILD_DIR:-$root/build-asan}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-O1 -g" -DVARNOCK_SANITIZE=address,undefined \
    -DVARNOCK_BUILD_BENCHMARKS=OFF
fi
cmake --build "$build" -j "$(nproc)"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
cd "$build"
ASAN_OPTIONS="detect_leaks=1" ctest --output-on-failure -j "$(nproc)" -LE gui "$@"
ASAN_OPTIONS="detect_leaks=0" ctest --output-on-failure -j "$(nproc)" -L gui "$@"
