#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up, builds and starts the game from its medium folder, with the user's own store.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
build=${BRINDLE_BUILD_DIR:-$root/build}
cd "$build/medium/Data"
exec ./Brindle2 "$@"
