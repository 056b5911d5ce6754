#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Configures and builds with a preset of CMakePresets.json ($BRINDLE_PRESET,
# "default": programs, tests and benchmarks in build/), into the preset's folder
# or $BRINDLE_BUILD_DIR. Extra arguments go to cmake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${BRINDLE_PRESET:-default}
jobs=${BRINDLE_JOBS:-$(nproc)}
cd "$root"
if [ -n "${BRINDLE_BUILD_DIR:-}" ]; then
  cmake --preset "$preset" -B "$BRINDLE_BUILD_DIR" "$@" >/dev/null
  cmake --build "$BRINDLE_BUILD_DIR" --parallel "$jobs"
else
  cmake --preset "$preset" "$@" >/dev/null
  cmake --build --preset "$preset" --parallel "$jobs"
fi
