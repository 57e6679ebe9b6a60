#!/usr/bin/env bash
# Runs clang-tidy over the named files, or over the game and its tools. That takes minutes, so ./check does not.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/scripts/prepare.sh

install_missing_packages clang-tidy-16
# A folder that is never built, since clang cannot read the headers that g++ precompiles.
cmake -S . -B build/tidy -G Ninja >/dev/null
(($#)) || set -- $(find src tools -name '*.cpp')
printf '%s\n' "$@" | xargs -P "$(nproc)" -n 4 clang-tidy-16 -p build/tidy --quiet \
    --extra-arg=-Wno-unknown-warning-option --extra-arg=-fno-caret-diagnostics
