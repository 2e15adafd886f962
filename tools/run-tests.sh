#!/usr/bin/env bash
# Installs what is missing, builds, starts the test servers and runs every test.
#   YVD_BUILD_DIR   build folder (default build/)
#   YVD_CMAKE_ARGS  further CMake arguments, split at blanks (CI gives -DYVD_WERROR=ON)
# The test servers of a caller that sourced tools/test-env.sh already are used as they are.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
build=${YVD_BUILD_DIR:-$root/build}
read -r -a cmake_args <<<"${YVD_CMAKE_ARGS:-}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${cmake_args[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"
[ -n "${YVD_TEST_PGPORT:-}" ] || source "$root/tools/test-env.sh"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
