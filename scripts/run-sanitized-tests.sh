#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ (or $BRINDLE_ASAN_BUILD_DIR) and runs them all. Any finding fails
# the run: undefined behaviour halts, and a leak fails the test that made it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build=${BRINDLE_ASAN_BUILD_DIR:-$root/build-asan}
BRINDLE_PRESET=asan BRINDLE_BUILD_DIR=$build "$root/scripts/build.sh"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
