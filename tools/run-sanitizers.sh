#!/usr/bin/env bash
# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer, in a folder of its own beside
# the everyday build: tools/run-tests.sh with the sanitizer switch (see there for how reports are caught).
#   YVD_ASAN_BUILD_DIR  build folder (default build-asan/)
#   YVD_CMAKE_ARGS      further CMake arguments, split at blanks
# Extra arguments go to ctest. The test servers of a caller that sourced tools/test-env.sh are used.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
YVD_BUILD_DIR=${YVD_ASAN_BUILD_DIR:-$root/build-asan} \
  YVD_CMAKE_ARGS="-DCMAKE_BUILD_TYPE=Debug -DYVD_SANITIZE=ON ${YVD_CMAKE_ARGS:-}" \
  exec "$root/tools/run-tests.sh" "$@"
