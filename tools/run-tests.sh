#!/usr/bin/env bash
# Installs what is missing, builds, starts the test servers and runs every test.
#   YVD_BUILD_DIR   build folder (default build/)
#   YVD_CMAKE_ARGS  further CMake arguments, split at blanks (CI gives -DYVD_WERROR=ON -DYVD_SANITIZE=ON ...)
# The test servers of a caller that sourced tools/test-env.sh already are used as they are.
#
# A build with -DYVD_SANITIZE=ON (AddressSanitizer and UndefinedBehaviorSanitizer) runs the same suite with
# every report (of a test, of yvd or of its helper server) written to a file of a report folder; a report
# fails the run, also where no test looks at that process.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
build=${YVD_BUILD_DIR:-$root/build}
read -r -a cmake_args <<<"${YVD_CMAKE_ARGS:-}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${cmake_args[@]}" >/dev/null

sanitize=false
grep -qx 'YVD_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" && sanitize=true
if $sanitize; then
  reports=$(mktemp -d /tmp/yvd-sanitizer.XXXXXX)
  # Test discovery during the build runs the instrumented tests too.
  export ASAN_OPTIONS="log_path=$reports/report:detect_stack_use_after_return=1:check_initialization_order=1"
  export UBSAN_OPTIONS="log_path=$reports/report:print_stacktrace=1:halt_on_error=1"
fi

cmake --build "$build" -j "$(nproc)"
[ -n "${YVD_TEST_PGPORT:-}" ] || source "$root/tools/test-env.sh"

# The tests wait on child processes, servers and sessions as much as they compute: more at once than there
# are cores keeps the cores busy.
jobs=$(($(nproc) * 2))
if ! $sanitize; then
  ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"
  exit
fi

# The ODBC driver manager and drivers keep memory in their globals; unloaded before the leak check (the
# direct back end closes the driver manager, which closes its drivers), that memory counts as leaked and
# cannot be told apart from ours. Preloaded, they stay loaded and reachable. The test that checks that the
# driver manager is unloaded runs without.
driver_dir=/usr/lib/$(gcc -print-multiarch 2>/dev/null || echo x86_64-linux-gnu)/odbc
odbc_preload="libodbc.so.2 $driver_dir/psqlodbcw.so $driver_dir/libsqlite3odbc.so"
# The test's own selection comes after the caller's arguments, since ctest takes the last -R or -E given.
unloading_test='^QvOdbcDirectBackEnd\.AMissingInstallerLibraryLeavesNothingLoaded$'
status=0
LD_PRELOAD="$odbc_preload" ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0" \
  ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@" -E "$unloading_test" || status=$?
ctest --test-dir "$build" --output-on-failure "$@" -R "$unloading_test" || status=$?
# A report file holds a finding when a sanitizer says ERROR (ASan, LSan) or runtime error (UBSan); other
# lines, such as LeakSanitizer's note on a thread that was ending, are shown but do not fail the run.
if compgen -G "$reports/report.*" >/dev/null; then
  for report in "$reports"/report.*; do
    echo "=== $report"
    cat "$report"
  done
  if grep -lE "ERROR: |runtime error: " "$reports"/report.* >/dev/null; then
    echo "run-tests: the sanitizers reported the findings above" >&2
    status=1
  fi
fi
rm -rf "$reports"
exit "$status"
