#!/usr/bin/env bash
# Prepares the Wine prefix of a test run once (WINEPREFIX, made by tools/test-env.sh) and keeps a wineserver
# running in it, so that each later cmd run takes about a second. Safe to call from tests running at once.
#   wine-prefix.sh            prepare (no-op when ready)
#   wine-prefix.sh stop       end the prefix's wineserver
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX is not set}"
export WINEDEBUG=${WINEDEBUG:--all}
if [[ ${1:-} == stop ]]; then
  [[ -d $WINEPREFIX ]] && wineserver -k </dev/null >/dev/null 2>&1 || true
  exit 0
fi
command -v wine >/dev/null || { echo "wine-prefix: wine is not installed" >&2; exit 1; }
mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>"$WINEPREFIX.lock"
flock 9
# The server first, persistent and detached from the caller's streams and the lock (a test's output pipe
# must not stay open in it); it refuses to start a second time (exit code 2), which is fine. It runs in the
# prefix's folder, so that folder comes first: without it no server starts, and the first Wine program of a
# test would start one that keeps the test's standard error open until the last Wine program of any test ends.
mkdir -p "$WINEPREFIX"
server=0
wineserver -p </dev/null >/dev/null 2>&1 9>&- || server=$?
if ((server != 0 && server != 2)); then
  echo "wine-prefix: the Wine server does not start in $WINEPREFIX" >&2
  exit 1
fi
# The prefix's service processes live as long as the server and keep the streams of the program that started
# them: a server that has just started gets them from a detached wineboot, never from a test's first cmd run.
# No display: wineboot must not try to show anything.
if [[ ! -f $WINEPREFIX/.ready ]]; then
  DISPLAY= wineboot -i </dev/null >/dev/null 2>&1 9>&-
  touch "$WINEPREFIX/.ready"
elif ((server == 0)); then
  DISPLAY= wineboot </dev/null >/dev/null 2>&1 9>&-
fi
