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
  "$root/scripts/configure.sh" asan "$build"
fi
cmake --build "$build" -j "$(nproc)"
cd "$root"
ctest --preset asan-core --test-dir "$build" -j "$(nproc)" "$@"
ctest --preset asan-gui --test-dir "$build" -j "$(nproc)" "$@"
