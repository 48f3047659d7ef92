#!/usr/bin/env bash
# A long run of random drive programs in the maze with the pen down:
# scripts/soak.sh [TICKS] (default 1,000,000). Prints its figures; exits
# non-zero when the world ever breaks, the car sinks below the floor, speeds
# run away or memory grows.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh" >/dev/null
build="${BUILD_DIR:-$root/build}"
exec "$build/bench/simulation/soak" "${1:-1000000}" "$root/examples/maze.wls" "${2:-1}"
