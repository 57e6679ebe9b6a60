#!/usr/bin/env bash
# Prints every figure of the game's and the server's speed. They mean most on a machine that does nothing else.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/scripts/prepare.sh

build quillbrook-bench quillbrook-bench-server >/dev/null
build/quillbrook-bench
echo "server, at a load of $(cut -d ' ' -f 1 /proc/loadavg)"
build/quillbrook-bench-server
tools/bench/rebuild.sh
