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
echo "Building yvd in $build ..."
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# yvd's helper servers, which serve 32-bit data sources, are built with it.
cmake --build "$build" --target yvd >"$build/demo-build.log" 2>&1 \
  || { cat "$build/demo-build.log" >&2; exit 1; }

echo "Starting PostgreSQL and writing the ODBC data sources ..."
source "$root/tools/test-env.sh"
output="$build/demo"
mkdir -p "$output"

"$root/tests/fixtures/repository/load-repository.sh" yvdrepo >/dev/null
psql -X -q -v ON_ERROR_STOP=1 -d yvdsource <<'SQL'
CREATE TABLE customer
(
    customer_id integer PRIMARY KEY,
    name        varchar(64),
    city        varchar(64)
);
INSERT INTO customer VALUES
    (1, 'Ann Meier', 'Zürich'),
    (2, 'Bob Smith', 'London'),
    (3, 'Chloé Martin', 'Besançon'),
    (4, NULL, 'Oslo'),
    (5, 'Dai Wen', NULL);
SQL
# The demo load table writes its data file into the demo folder, its rows in key order.
psql -X -q -v ON_ERROR_STOP=1 -d yvdrepo -v work="$output/" <<'SQL'
UPDATE yvdmeta.qv_load_tab SET lt_where_clause = 'ORDER BY customer_id' WHERE lt_obj_key = 100;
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
