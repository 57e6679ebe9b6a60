#!/usr/bin/env bash
# Measures how long the game takes to build again after a change to one of its files.
set -euo pipefail
cd "$(dirname "$0")/../.."
file=${1:-src/core/dialogs/dialog_manager.cpp}

cmake --build build --target quillbrook >/dev/null
touch "$file"
TIMEFORMAT="rebuild and link after a change to $file: %1R s"
time CCACHE_DISABLE=1 cmake --build build --target quillbrook >/dev/null
