#!/usr/bin/env bash
# Sets up, builds and starts the simulator; extra arguments go to varnock-sim.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh" >&2
build="${BUILD_DIR:-$root/build}"
exec "$build/src/app/varnock-sim" "$@"
