#!/usr/bin/env bash
# Installs what is missing, then configures (the "default" preset: warnings
# are errors) and builds into build/ (or $BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup"
build="${BUILD_DIR:-$root/build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  "$root/scripts/configure.sh" default "$build"
fi
cmake --build "$build" -j "$(nproc)"
