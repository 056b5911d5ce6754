#!/usr/bin/env bash
# Sets up, builds and starts the game from its medium folder, with the user's own store.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
build=${BRINDLE_BUILD_DIR:-$root/build}
cd "$build/medium/Data"
exec ./Brindle2 "$@"
