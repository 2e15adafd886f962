#!/usr/bin/env bash
# Installs what is missing, builds, starts the test servers and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
build=${YVD_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"
source "$root/tools/test-env.sh"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
