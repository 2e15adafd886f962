#!/usr/bin/env bash
# The main job end to end: installs what is missing, builds yvd, starts a throw-away PostgreSQL cluster with
# the fixture's demo repository and a demo source database, writes the ODBC data sources, runs an Extract of
# the demo load table load_customer and prints the result protocol and the data file. The cluster stops when
# the script ends; the data file stays in the build folder.
#   tools/demo.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${YVD_BUILD_DIR:-$root/build}

"$root/tools/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
log="$build/demo-build.log"
echo "Building yvd in $build (log: $log)."
echo "A first build compiles about 200 units: some 35 minutes on two busy cores, a few minutes on many;"
echo "later builds compile only what changed."
# Ninja's "[done/total] ..." lines as one line that updates itself on a terminal, else every tenth of the way.
progress() {
  if [ -t 1 ]; then
    awk '/^\[[0-9]+\/[0-9]+\]/ { printf "\r\033[K%s %.70s", $1, $NF; fflush() } END { printf "\r\033[K" }'
  else
    awk '/^\[[0-9]+\/[0-9]+\]/ {
      split(substr($1, 2, length($1) - 2), n, "/")
      if (n[1] * 10 >= shown * n[2]) { printf "%s %d%%\n", $1, 100 * n[1] / n[2]; fflush(); shown++ }
    }'
  fi
}
# yvd's helper servers, which serve 32-bit data sources, are built with it.
SECONDS=0
cmake --build "$build" --target yvd 2>&1 | tee "$log" | progress \
  || { cat "$log" >&2; exit 1; }
echo "Built in $((SECONDS / 60)) min $((SECONDS % 60)) s."

echo "Starting PostgreSQL and writing the ODBC data sources ..."
source "$root/tools/test-env.sh"
output="$build/demo"
mkdir -p "$output"

# The test servers hold the demo repository and source table; here the data file goes to the demo folder.
psql -X -q -v ON_ERROR_STOP=1 -d yvdrepo -v work="$output/" <<'SQL'
UPDATE yvdmeta.qv_dbc_connect SET dc_work_dir = :'work' WHERE dc_obj_key = 2;
SQL

command=("$build/bin/yvd" --meta-dsn yvd_repo --meta-dsn-arch 64 --meta-user-name postgres --meta-password demo
  --meta-schema yvdmeta. --obj-type 8 --obj-key 0 --obj-name load_customer --action Extract --sequence 1
  --event-level 9)
rm -f "$output/zmx_load_customer_1.dat" "$output/zmx_load_customer_1.sql"
echo
echo "\$ yvd ${command[*]:1}"
echo "---- result protocol (standard output of yvd) ----"
"${command[@]}" | tr -d '\r'
echo "---- end of result protocol ----"
echo
data_file="$output/zmx_load_customer_1.dat"
if [ -f "$data_file" ]; then
  echo "Data file: $data_file"
  echo "Extract statement: $output/zmx_load_customer_1.sql"
  echo "---- data file (lines end in carriage return and line feed) ----"
  tr -d '\r' <"$data_file"
else
  echo "No data file was written: see the result protocol above." >&2
  exit 1
fi
