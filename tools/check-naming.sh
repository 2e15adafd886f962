#!/usr/bin/env bash
# Fails when a C++ source or header breaks the README's naming rule (.clang-tidy at the root).
#   tools/check-naming.sh            the files changed since the merge base with main (work tree included)
#   tools/check-naming.sh REV        the files changed since REV
#   tools/check-naming.sh --all      every unit of the build and the project headers it includes
# clang-tidy reads the compile commands of the build folder (YVD_BUILD_DIR, default build/), which is
# configured first when it has none; a changed header, or a unit compiled in a unity batch, gets the command
# of its nearest unit.
set -euo pipefail
cd "$(dirname "$0")/.."
tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
[ -n "$tidy" ] || { echo "check-naming: clang-tidy is not installed (tools/install-deps.sh)" >&2; exit 1; }

root=$(pwd)
build=${YVD_BUILD_DIR:-build}
if [ "${1:-}" = --all ]; then
  what="every unit of the build"
else
  base=${1:-}
  if [ -z "$base" ]; then
    for main in main origin/main; do
      base=$(git merge-base HEAD "$main" 2>/dev/null) && break
    done
    [ -n "$base" ] || { echo "check-naming: no branch main to compare with; name a revision or give --all" >&2; exit 1; }
  fi
  mapfile -d '' files < <(git diff -z --name-only --diff-filter=d "$base" -- '*.cpp' '*.h')
  if [ ${#files[@]} -eq 0 ]; then
    echo "check-naming: no C++ file changed since $base"
    exit 0
  fi
  what="${#files[@]} changed files"
fi

if [ ! -f "$build/compile_commands.json" ]; then
  read -r -a cmake_args <<<"${YVD_CMAKE_ARGS:-}"
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${cmake_args[@]}" >/dev/null
fi
if [ "${1:-}" = --all ]; then
  # Every unit of the build (a unity batch stands for its units) with the headers it includes from the tree.
  mapfile -t files < <(sed -n 's/^ *"file": "\(.*\.c\(pp\|xx\)\)",\?$/\1/p' "$build/compile_commands.json" | sort -u)
  header_filter="^$root/"
else
  # Each changed file on its own: a changed header as well, and no finding of a file that did not change.
  header_filter=""
fi

# A few files per clang-tidy, as many at once as there are cores, each into a file of its own; a header
# that several units include is reported once.
reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT
# The C++ units' commands only: a header beside a C unit (tests/support) would get that unit's C command.
mkdir "$reports/commands"
jq '[.[] | select(.file | endswith(".c") | not)]' "$build/compile_commands.json" >"$reports/commands/compile_commands.json"
status=0
printf '%s\0' "${files[@]}" |
  reports=$reports xargs -0 -n 4 -P "$(nproc)" sh -c '"$0" "$@" >"$(mktemp -p "$reports" tidy.XXXXXX)" 2>&1' \
    "$tidy" -p "$reports/commands" --quiet --header-filter="$header_filter" || status=$?
# A unit that clang 14 cannot compile (std::source_location, a lambda that captures a structured binding)
# is still checked as far as it parses; its errors are shown, and only naming findings fail the check.
cat "$reports"/tidy.* | grep -E '^[^ ]+:[0-9]+:[0-9]+: error: ' | sed "s|^$root/||" | sort -u >"$reports/errors" || true
findings=$(grep -c 'readability-identifier-naming' "$reports/errors" || true)
if grep -q 'clang-diagnostic-error' "$reports/errors"; then
  grep 'clang-diagnostic-error' "$reports/errors"
  echo "check-naming: clang-tidy could not compile the places above; their names were checked as far as it parsed" >&2
fi
if [ "$findings" -ne 0 ]; then
  grep 'readability-identifier-naming' "$reports/errors"
  echo "check-naming: $findings findings in $what; the README's naming rule says how to name" >&2
  exit 1
fi
if [ "$status" -ne 0 ] && ! grep -q . "$reports/errors"; then
  cat "$reports"/tidy.*
  echo "check-naming: clang-tidy failed" >&2
  exit 1
fi
echo "check-naming: $what follow the naming rule"
