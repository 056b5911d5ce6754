#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ (or
# $BRINDLE_FUZZ_BUILD_DIR) and runs each for $BRINDLE_FUZZ_SECONDS (60) seconds.
# Each first replays its kept corpus, fuzz/corpus/<target>, as regression
# fixtures; what it finds afterwards goes to a scratch folder, and with --keep
# the inputs that add coverage are merged into the kept corpus.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
keep=false
[ "${1:-}" = "--keep" ] && keep=true
"$root/scripts/setup.sh"
build=${BRINDLE_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${BRINDLE_FUZZ_SECONDS:-60}
targets=(decimal_fuzzer registry_value_fuzzer store_file_fuzzer card_picture_fuzzer)

(cd "$root" && cmake --preset fuzz -B "$build" -DCMAKE_CXX_COMPILER="${BRINDLE_FUZZ_CXX:-clang++}" >/dev/null)
cmake --build "$build" --parallel "${BRINDLE_JOBS:-$(nproc)}" --target "${targets[@]}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A finding is written here, where it outlives the run.
artifacts=$build/fuzz-findings
mkdir -p "$artifacts"
for target in "${targets[@]}"; do
  mkdir -p "$scratch/$target"
  echo "== $target: $seconds s"
  QT_QPA_PLATFORM=offscreen "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts/$target-" \
    "$scratch/$target" "$root/fuzz/corpus/$target" 2>"$scratch/$target.log" ||
    { tail -n 60 "$scratch/$target.log"; echo "$target: a finding is kept in $artifacts" >&2; exit 1; }
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss_mb|Done [0-9]+ runs)' "$scratch/$target.log"
  if $keep; then
    "$build/fuzz/$target" -merge=1 "$root/fuzz/corpus/$target" "$scratch/$target" 2>/dev/null
  fi
done
