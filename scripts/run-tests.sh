#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up, builds and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
# Every file says under which licence it is published.
(cd "$root" && reuse lint --quiet) || { (cd "$root" && reuse lint); exit 1; }
"$root/scripts/build.sh" -DBUILD_TESTING=ON
build=${BRINDLE_BUILD_DIR:-$root/build}
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
