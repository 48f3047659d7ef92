#!/usr/bin/env bash
# Configures a build folder from a preset of CMakePresets.json:
# scripts/configure.sh PRESET [FOLDER]. The folder defaults to the preset's
# own; ccache serves the compilers when it is installed. Extra cache
# settings come from $CMAKE_ARGS, the build type from $BUILD_TYPE.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="$1"
args=(--preset "$preset" -S "$root")
[ $# -ge 2 ] && args+=(-B "$2")
if command -v ccache >/dev/null 2>&1; then
  args+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
[ -n "${BUILD_TYPE:-}" ] && args+=(-DCMAKE_BUILD_TYPE="$BUILD_TYPE")
# shellcheck disable=SC2086
cmake "${args[@]}" ${CMAKE_ARGS:-}
